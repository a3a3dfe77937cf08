#pragma once
// The uninstaller "UnInst.exe": removes what an installation into one product folder made,
// as its log "UnInst.inf" names it: the copied files, the desktop files (shortcuts, menu and
// directory files, the crossword file type and its icons) and the folders the installation
// created, which go when they are empty; then the registry values that point into the folder.
// Nothing the log does not name is removed, so a folder that was there before stays. The
// uninstaller itself and its log go last, so a run that was stopped can be run again.
#include <functional>
#include <string>

namespace engine {

struct UninstallReport {
    int filesRemoved = 0;  // each logged file once, however often it was installed
    int foldersRemoved = 0;
    int filesKept = 0;  // listed but not removable, outside the installation's places, or
                        // taken over by another installation
    // Nothing the log lists lies in the product folder (a log of another place): nothing at
    // all was removed, the log and the uninstaller included.
    bool refused = false;
};

// `productFolder` is the folder holding "UnInst.inf" (normally the uninstaller's own folder).
// Logged files are trusted only inside that folder and, for the desktop files, inside the
// user's data and configuration folders and the Programs folder; anything else is left alone.
// Paths are compared with their symbolic links resolved. `afterEachRemoval` (tests) is called
// after every file or folder removed.
UninstallReport uninstallProduct(const std::string& productFolder,
                                 std::function<void()> afterEachRemoval = {});

}  // namespace engine
