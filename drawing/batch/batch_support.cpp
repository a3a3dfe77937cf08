#include "batch_support.h"

#include "drawing/document/kztfile.h"
#include "drawing/render/qt/fontsubstitutes.h"
#include "drawing/render/settingsfile.h"

namespace batch {

BatchView newBatchView() {
    BatchView made{render::readSettingsFile("."), {}};
    made.view = render::newCrosswordView(made.settings);
    return made;
}

std::optional<BatchView> loadBatchView(const std::string& in) {
    BatchView made = newBatchView();
    if (document::Load(made.view.doc, in) != document::LoadResult::Loaded) return std::nullopt;
    return made;
}

std::unique_ptr<QGuiApplication> makeApplication() {
    // A caller that runs the toolkit already (a test) keeps its own application.
    if (QGuiApplication::instance()) return nullptr;
    // Fonts need a platform; a headless run has none unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "Trelmo";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    render::installFontSubstitutes();
    return app;
}

}  // namespace batch
