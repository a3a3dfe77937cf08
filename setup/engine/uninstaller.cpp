#include "setup/engine/uninstaller.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/fileio.h"
#include "platform/paths.h"
#include "setup/common/systemlookups.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/filetype.h"
#include "setup/engine/fontcache.h"
#include "setup/engine/installationrecords.h"
#include "setup/engine/registrystore.h"
#include "setup/engine/thumbnailer.h"
#include "setup/engine/uninstalllog.h"
#include "setup/engine/uninstallregistration.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool inside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path.find("/../") == std::string::npos;
}

bool hasExtension(const std::string& path, const char* extension) {
    return fs::path(path).extension() == extension;
}

// Every text between <tag> and </tag> in a menu file we wrote, entities undone.
std::vector<std::string> menuElements(const std::string& file, const std::string& tag) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    std::vector<std::string> values;
    for (auto start = text.find(open); start != std::string::npos;
         start = text.find(open, start + 1)) {
        const auto end = text.find(close, start);
        if (end == std::string::npos) break;
        std::string value = text.substr(start + open.size(), end - start - open.size());
        const std::pair<const char*, char> entities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
        for (const auto& [entity, c] : entities)
            for (auto at = value.find(entity); at != std::string::npos;
                 at = value.find(entity, at + 1))
                value.replace(at, std::string(entity).size(), 1, c);
        values.push_back(value);
    }
    return values;
}

// A group is in use while an entry its menu lists is still there: another installation into
// the same group rewrote the menu with its own entries.
bool menuGroupInUse(const std::string& menuFile) {
    const auto folders = menuElements(menuFile, "AppDir");
    if (folders.empty()) return false;
    const std::string folder = platform::withTrailingSeparator(folders.front(), '/');
    for (const auto& entry : menuElements(menuFile, "Filename"))
        if (exists(folder + entry)) return true;
    return false;
}

// Some desktop entry below `applications` (another installation's) still opens crosswords.
bool crosswordTypeInUse(const std::string& applications) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(applications, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".desktop" && entryOpensCrosswords(it->path())) return true;
    return false;
}

// Folders by depth, deepest first, so that a parent is tried after its children.
void sortDeepestFirst(std::vector<std::string>& folders) {
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        const auto depth = [](const std::string& s) { return std::count(s.begin(), s.end(), '/'); };
        return depth(a) != depth(b) ? depth(a) > depth(b) : a < b;
    });
}

// The temporary file copyFile writes beside a target; the log names it before the copy, so
// that the one a killed setup left half written is known as the installation's.
constexpr const char* kCopyRemainder = ".setup-part";

class Uninstall {
public:
    Uninstall(const std::string& folder, std::function<void()> afterEachRemoval)
        : folder_(platform::canonicalPath(folder)),
          applications_(platform::canonicalPath(
              platform::withTrailingSeparator(wizard::startMenuProgramsFolder(), '/'))),
          desktopRoots_{platform::canonicalPath(platform::xdgDataHome() + "/"),
                        platform::canonicalPath(platform::xdgConfigHome() + "/"), applications_},
          home_(platform::canonicalPath(
              platform::withTrailingSeparator(platform::homeDirectory(), '/'))),
          afterEachRemoval_(std::move(afterEachRemoval)) {}

    UninstallReport run() {
        // Both sides in one form: the log names the folders as setup was given them (maybe
        // through a symbolic link), while this program's own folder comes resolved.
        std::vector<std::string> files, folders;
        std::set<std::string> seen;
        for (const auto& line : UninstallLog::read(folder_ + "UnInst.inf")) {
            const std::string path = platform::canonicalPath(line);
            if (!seen.insert(path).second) continue;
            (path.back() == '/' ? folders : files).push_back(path);
        }
        const auto type = fileTypeFiles();
        const std::set<std::string> typePaths{platform::canonicalPath(type.mimePackage),
                                              platform::canonicalPath(type.typeIcon),
                                              platform::canonicalPath(type.programIcon)};
        // A log that names nothing in this folder is another place's (or names it in another
        // form): removing its own log and program would only leave an installation no one can
        // remove. Every installation logs at least its uninstaller here.
        const auto here = [&](const std::string& path) {
            return path == folder_ || inside(path, folder_);
        };
        const bool namesThisFolder = std::any_of(files.begin(), files.end(), here) ||
                                     std::any_of(folders.begin(), folders.end(), here);
        if (!namesThisFolder) {
            report_.refused = true;
            return report_;
        }

        std::vector<std::string> menus, typeFiles;
        const std::string thumbnailer = platform::canonicalPath(thumbnailerFile());
        bool thumbnailerListed = false;
        const std::string ownProgram = folder_ + "UnInst.exe";
        bool ownProgramListed = false;
        // Desktop files first: a product folder chosen without a name (the home folder, say)
        // holds them too, and they may have been taken over by another installation.
        for (const auto& path : files) {
            const bool desktop = inDesktopRoots(path);
            if (path == ownProgram)
                ownProgramListed = true;  // goes last, so that a stopped run can be repeated
            else if (hasExtension(path, kCopyRemainder))
                continue;  // with the other remainders, below
            else if (desktop && hasExtension(path, ".desktop"))
                removeEntryIfOurs(path);
            else if (desktop && (hasExtension(path, ".menu") || hasExtension(path, ".directory")))
                menus.push_back(path);
            else if (path == thumbnailer)
                thumbnailerListed = true;  // after the registration, which knows who remains
            else if (typePaths.count(path))
                typeFiles.push_back(path);
            else if (inside(path, folder_))
                removeFile(path);
            else
                keep(path);
        }
        removeMenuGroups(menus);
        // The type and its icons are the same for every installation: they stay while another
        // installation's drawing program opens crosswords.
        const bool typeInUse = crosswordTypeInUse(applications_);
        for (const auto& path : typeFiles) {
            if (typeInUse)
                keep(path);
            else
                removeFile(path);
        }
        removeCopyRemainders(files);
        removeRegistration(folder_);
        if (thumbnailerListed) passOnThumbnailer(thumbnailer);
        // Before the folders go: without its "packages" folder update-mime-database keeps the
        // old database, which would still know the crossword type.
        if (desktopChanged_)
            refreshDesktopDatabases(platform::withoutTrailingSeparator(applications_, '/'));
        folders.insert(folders.end(), groupFolders_.begin(), groupFolders_.end());
        removeFolders(folders);
        passOnDesktopFolders(folders);
        // The fonts stay, but the cache is brought up to date again.
        refreshFontCache(fontsFolderLookup());

        // Last the program and its log: until here a stopped run can simply be started again.
        if (ownProgramListed)
            removeFile(ownProgram);
        else
            remove(ownProgram);
        remove(folder_ + "UnInst.inf");
        removeFolders(folders);  // the product folder and those above it that were made for it
        return report_;
    }

private:
    bool inDesktopRoots(const std::string& path) const {
        for (const auto& root : desktopRoots_)
            if (inside(path, root)) return true;
        return false;
    }

    // A logged folder may go when it is the product folder, lies inside it or in the desktop
    // places, or was made above it for this installation (a destination that did not exist).
    // The desktop places themselves and the folders above them count too when the log names
    // them (made for the first desktop file there, "~/.config" say), but never the home folder.
    bool folderTrusted(const std::string& folder) const {
        if (folder == folder_ || inside(folder, folder_) || inside(folder_, folder) ||
            inDesktopRoots(folder))
            return true;
        if (folder == home_ || inside(home_, folder)) return false;
        for (const auto& root : desktopRoots_)
            if (root == folder || inside(root, folder)) return true;
        return false;
    }

    void remove(const std::string& path) {
        std::error_code ec;
        fs::remove(path, ec);
        if (afterEachRemoval_) afterEachRemoval_();
    }

    void keep(const std::string& path) {
        if (exists(path)) ++report_.filesKept;
    }

    // Counts only what was there: a file a stopped run removed already is neither.
    void removeFile(const std::string& path) {
        if (!exists(path)) return;
        remove(path);
        if (exists(path)) {
            ++report_.filesKept;
            return;
        }
        ++report_.filesRemoved;
        if (!inside(path, folder_)) desktopChanged_ = true;
    }

    // Installations into one group share an entry of a name. One that another installation has
    // written over since stays with it; ours goes back to the most recent remaining
    // installation that wrote it too, or goes with the last one.
    void removeEntryIfOurs(const std::string& path) {
        if (exists(path)) {
            if (!belongsToInstallation(readDesktopEntryValue(path, "Path"), folder_)) {
                ++report_.filesKept;
                return;
            }
            const auto successor = desktopEntryOfAnotherInstallation(path, folder_);
            if (successor && platform::writeFileAtomically(path, *successor)) {
                ++report_.filesKept;
                desktopChanged_ = true;
                return;
            }
        }
        removeFile(path);
        // The group's folder goes with its last entry, also when an earlier installation of the
        // suite made it; the Programs folder itself stays.
        const std::string group = platform::directoryPart(path, '/');
        if (inside(group, applications_)) groupFolders_.push_back(group);
    }

    // A group's menu and directory files go once its folder holds no desktop entry any more;
    // a group shared with another installation keeps them.
    void removeMenuGroups(const std::vector<std::string>& files) {
        std::map<std::string, bool> groupInUse;  // by the menu's id
        for (const auto& path : files)
            if (hasExtension(path, ".menu") && exists(path))
                groupInUse[fs::path(path).stem().string()] = menuGroupInUse(path);
        for (const auto& path : files) {
            if (groupInUse[fs::path(path).stem().string()])
                keep(path);
            else
                removeFile(path);
        }
    }

    // The thumbnailer entry names one drawing program for all installations: one that another
    // installation wrote since stays; ours goes to the most recent remaining installation's
    // drawing program, or goes with the last one.
    void passOnThumbnailer(const std::string& path) {
        if (!exists(path)) return;
        const std::string named = platform::canonicalPath(thumbnailerProgram(path));
        if (!inside(named, folder_) && exists(named)) {
            ++report_.filesKept;
            return;
        }
        const std::string successor = mostRecentDrawingProgram();
        if (!successor.empty() && exists(successor) &&
            !inside(platform::canonicalPath(successor), folder_) && writeThumbnailer(successor)) {
            ++report_.filesKept;
            return;
        }
        removeFile(path);
    }

    // Desktop folders this installation made that another one still uses (the first
    // installation made "~/.config/menus" for all) go into the log of the most recent remaining
    // one, which removes them once they are empty.
    void passOnDesktopFolders(const std::vector<std::string>& folders) {
        const std::string successor = mostRecentInstallationFolder();
        if (successor.empty()) return;
        const std::string log = successor + "UnInst.inf";
        const auto logged = UninstallLog::read(log);
        UninstallLog out;
        for (const auto& folder : folders) {
            std::error_code ec;
            if (folder == folder_ || inside(folder, folder_) || inside(folder_, folder) ||
                !folderTrusted(folder) || !fs::is_directory(fs::symlink_status(folder, ec)) ||
                std::find(logged.begin(), logged.end(), folder) != logged.end())
                continue;
            if (out.isOpen() || out.open(log)) out.append(folder);
        }
    }

    // Copies a killed setup left half done: those the log names, and those beside a logged
    // target (logs of older setups name only the targets). Other "*.setup-part" files in the
    // same folders are not the installation's and stay.
    void removeCopyRemainders(const std::vector<std::string>& files) {
        std::set<std::string> remainders;
        for (const auto& path : files) {
            if (!inside(path, folder_) && !inDesktopRoots(path)) continue;
            remainders.insert(hasExtension(path, kCopyRemainder) ? path : path + kCopyRemainder);
        }
        for (const auto& path : remainders) {
            std::error_code ec;
            if (fs::is_regular_file(fs::symlink_status(path, ec))) removeFile(path);
        }
    }

    void removeFolders(std::vector<std::string> folders) {
        sortDeepestFirst(folders);
        folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
        for (const auto& folder : folders) {
            if (!folderTrusted(folder)) continue;
            std::error_code ec;
            // Only an empty folder goes: what the user put into it keeps it.
            if (fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_empty(folder, ec) &&
                !ec && fs::remove(folder, ec)) {
                ++report_.foldersRemoved;
                if (afterEachRemoval_) afterEachRemoval_();
            }
        }
    }

    std::string folder_;
    std::string applications_;
    std::vector<std::string> desktopRoots_;
    std::string home_;
    std::vector<std::string> groupFolders_;
    std::function<void()> afterEachRemoval_;
    UninstallReport report_;
    bool desktopChanged_ = false;
};

}  // namespace

UninstallReport uninstallProduct(const std::string& productFolder,
                                 std::function<void()> afterEachRemoval) {
    return Uninstall(platform::withTrailingSeparator(productFolder, '/'),
                     std::move(afterEachRemoval))
        .run();
}

}  // namespace engine
