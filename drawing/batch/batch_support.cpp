#include "batch_support.h"

#include "drawing/document/kztfile.h"
#include "drawing/render/qt/fontsubstitutes.h"
#include "drawing/render/settingsfile.h"

namespace batch {

BatchView NewBatchView() {
    BatchView made{render::ReadSettingsFile("."), {}};
    made.view = render::NewCrosswordView(made.settings);
    return made;
}

std::optional<BatchView> LoadBatchView(const std::string& in) {
    BatchView made = NewBatchView();
    if (document::Load(made.view.doc, in) != document::LoadResult::Loaded) return std::nullopt;
    return made;
}

std::unique_ptr<QGuiApplication> MakeApplication() {
    // A caller that runs the toolkit already (a test) keeps its own application.
    if (QGuiApplication::instance()) return nullptr;
    // Fonts need a platform; a headless run has none unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "Trelmo";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    render::InstallFontSubstitutes();
    return app;
}

}  // namespace batch
