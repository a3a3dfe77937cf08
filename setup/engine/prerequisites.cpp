/*
 * Decides from the probe results which system-component installers to start at the end of setup,
 * builds each one's command line from the installer folders in the setup choices and the UI
 * language, and hands the commands in that order to the platform's process runner.
 */
#include "setup/engine/prerequisites.h"

#include "setup/engine/language.h"

namespace engine {

std::vector<Installer> installersToStart(const wizard::Probes& probes) {
    std::vector<Installer> started;
    // Without an .htm handler only the browser installer is started, and the other probes are not
    // looked at.
    if (!probes.htmHandler) return {Installer::Browser};
    bool browserStarted = false;
    if (!probes.chmHandler) {
        if (probes.windows95) {
            browserStarted = true;
            started.push_back(Installer::Browser);
        } else {
            started.push_back(Installer::HelpEngine);
        }
    }
    // On Windows 95 a missing DCOM starts the browser installer unless it is already started;
    // windows95 with a chm handler gives {Browser}, and without one {Browser, Dcom}.
    if (!probes.dcomEnabled) {
        if (!probes.windows95 || browserStarted) {
            started.push_back(Installer::Dcom);
        } else {
            started.push_back(Installer::Browser);
        }
    }
    return started;
}

InstallerCommand installerCommand(Installer installer, const wizard::SetupChoices& choices,
                                  wizard::LanguageCode uiLanguage, char sep) {
    const std::string language = byLanguage<const char*>(uiLanguage, "da", "de", "es", "en");
    switch (installer) {
        case Installer::Browser:
            // The folders are joined directly, so they must end with a separator; English and
            // ie5Folder "m/ie5/" give "m/ie5/en/ie5setup.exe".
            return {choices.ie5Folder + language + sep + "ie5setup.exe", {}};
        case Installer::HelpEngine:
            return {choices.hhUpdFolder + language + sep + "hhupd.exe", {}};
        case Installer::Dcom:
            break;
    }
    // Dcom leaves the switch and gets its program from the ie5 folder, with "/c" as its only
    // argument.
    return {choices.ie5Folder + language + sep + "Dcom95.exe", {"/c"}};
}

void startInstallers(const wizard::Probes& probes, const wizard::SetupChoices& choices,
                     wizard::LanguageCode uiLanguage) {
    for (Installer installer : installersToStart(probes))
        platform::processes().start(installerCommand(installer, choices, uiLanguage));
}

}  // namespace engine
