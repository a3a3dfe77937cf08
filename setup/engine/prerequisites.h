#pragma once
// Finish on the completion page: the installers of missing system components, started from
// the medium without waiting for them.
#include <string>
#include <vector>

#include "platform/process.h"
#include "setup/common/neededspace.h"
#include "setup/common/setupchoices.h"

namespace engine {

enum class Installer { Browser, HelpEngine, Dcom };

// The installers Finish starts for these probe results, in order.
std::vector<Installer> installersToStart(const wizard::Probes& probes);

// The installer's command line: folder (ie5Folder or hhUpdFolder) + language folder + program,
// with "/c" as the DCOM installer's argument.
using InstallerCommand = platform::Command;
InstallerCommand installerCommand(Installer installer, const wizard::SetupChoices& choices,
                                  wizard::LanguageCode uiLanguage, char sep = '/');

// The Finish procedure: starts the installers the probes call for through the platform's
// process runner, without waiting; a missing installer or a failed start is skipped silently.
void startInstallers(const wizard::Probes& probes, const wizard::SetupChoices& choices,
                     wizard::LanguageCode uiLanguage = wizard::UiLanguage);

}  // namespace engine
