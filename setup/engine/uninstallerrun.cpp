/*
 * Picks the product folder, checks that it holds UnInst.inf, runs uninstallProduct on its absolute
 * path and reports the counts or the refusal through the platform message service, returning the
 * process exit code; refusals carry the Stop icon under the UnInst caption.
 */
#include "setup/engine/uninstallerrun.h"

#include <filesystem>

#include "platform/messages.h"
#include "setup/common/pathtext.h"
#include "setup/engine/uninstaller.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCaption = "UnInst";

void refuse(const std::string& text) {
    platform::showMessage(text, kCaption, platform::Icon::Stop);
}

}  // namespace

std::string runningProgramFolder() {
    std::error_code ec;
    // /proc/self/exe links to the running executable, so its parent is the program's folder; any
    // read error gives an empty string, which runUninstaller answers with exit code 2.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

int runUninstaller(const std::vector<std::string>& args, const std::string& ownFolder) {
    // A first command-line word overrides the program's own folder; any further words are ignored.
    const std::string folder = args.empty() ? ownFolder : args.front();
    if (folder.empty()) {
        refuse("Cannot find the folder of the installation.");
        return 2;
    }
    // The folder is shown in the message's 1252 text; it is used as the file system names it.
    const std::string shown = wizard::messageText(folder);
    std::error_code ec;
    if (!fs::exists(fs::path(folder) / "UnInst.inf", ec)) {
        refuse("There is no \"UnInst.inf\" in " + shown + ".");
        return 2;
    }
    const auto report = uninstallProduct(fs::absolute(folder, ec).string());
    if (report.refused) {
        refuse("Nothing that \"UnInst.inf\" lists lies in " + shown + ". Nothing was removed.");
        return 1;
    }
    std::string result = "Removed " + std::to_string(report.filesRemoved) + " files and " +
                         std::to_string(report.foldersRemoved) + " folders";
    if (report.filesKept) result += ", kept " + std::to_string(report.filesKept);
    platform::showMessage(result + ".", kCaption, platform::Icon::Information);
    return 0;
}

}  // namespace engine
