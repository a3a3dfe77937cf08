/*
 * Gives the wizard this machine's answers: '/' paths, free space turned from bytes into megabytes,
 * and the folders, subfolder lists and probes from the shared system lookups, asked afresh on each
 * call.
 */
#include "setup/wizard/core/wizardsystem.h"

#include <unistd.h>

#include <climits>

#include "setup/common/systemlookups.h"

namespace wizard {

namespace {

class LinuxWizardSystem : public WizardSystem {
public:
    char separator() const override { return '/'; }
    std::int32_t freeSpaceMb(const SetupChoices& choices) const override {
        return megabytesOf(freeBytesAt(choices.destinationBase));
    }
    Probes probes() const override { return systemProbes(); }
    std::string programFilesFolder() const override { return wizard::programFilesFolder(); }
    std::string startMenuProgramsFolder() const override {
        return wizard::startMenuProgramsFolder();
    }
    std::vector<std::string> subfolders(const std::string& folder) const override {
        return listSubfolders(folder);
    }
    std::string currentDirectory() const override {
        // When getcwd fails, relative paths are resolved against the root instead.
        char buffer[PATH_MAX];
        return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
    }
};

}  // namespace

const WizardSystem& systemWizardSystem() {
    // Built on first use and kept until the program ends, so it outlives any wizard.
    static const LinuxWizardSystem system;
    return system;
}

}  // namespace wizard
