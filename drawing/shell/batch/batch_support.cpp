#include "batch_support.h"

#include "drawing/render/drawsettings_ini.h"
#include "drawing/render/qt/fontsubstitutes.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace shell {

render::DrawSettings LoadSettings() {
    render::DrawSettings settings;
    const auto path = platform::findFileNoCase(".", "Trelmo.ini");
    if (!path) return settings;
    platform::Profile profile;
    if (profile.load(*path)) render::ReadDrawSettings(profile, settings);
    return settings;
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

}  // namespace shell
