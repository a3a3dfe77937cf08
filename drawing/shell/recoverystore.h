#pragma once
// Copies of unsaved crosswords kept so that a crash or kill loses little. Each running program
// keeps its copies in a folder of its own under the store's root, named with its process id,
// and holds a lock on that folder while it runs: a folder whose lock can be taken belongs to a
// program that ended without cleaning up, and its copies are offered at the next start. A copy
// is the crossword's file bytes ("<slot>.kzt", written crash-safe) and a small UTF-8 side file
// ("<slot>.origin") naming the original and what it was on disk. The store writes only below
// its root.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/shell/originstamp.h"

namespace shell {

// A copy left by a program that is no longer running.
struct RecoveredCrossword {
    std::string folder;     // the dead program's folder
    std::string slot;       // the copy's name in it, without extension
    std::string original;   // the window's title: the original file, or "Document - N"
    bool untitled = false;  // the window had no file yet
    // The original on disk as the copy's edits found it; none when not known.
    std::optional<OriginStamp> stamp;

    std::string dataPath() const { return folder + "/" + slot + ".kzt"; }
};

// The side file of a copy (UTF-8): "original=PATH", "untitled=0|1" and the lines of the
// original's stamp, one a line.
std::string originText(const std::string& original, bool untitled,
                       const std::optional<OriginStamp>& stamp);
// The original, untitled flag and stamp of a side file's text into `copy`; what the text lacks
// stays as it was.
void readOriginText(std::string_view text, RecoveredCrossword& copy);

class RecoveryStore {
public:
    // The folder under $XDG_STATE_HOME (or ~/.local/state) the program's stores live in.
    static std::string defaultRoot();

    explicit RecoveryStore(std::string root);
    // Releases the locks and leaves the files, as a crash would: only removeOwn() cleans up.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Makes this program's folder (mode 0700 under a private root) and takes its lock.
    bool open(std::string* error = nullptr);
    const std::string& folder() const { return folder_; }

    // Writes the copy of the window numbered `slot`, with the stamp of its original: the side
    // file first, then the bytes through a temporary file, so that a crash meanwhile leaves the
    // previous copy whole.
    bool keep(int slot, std::string_view bytes, const std::string& original, bool untitled,
              const std::optional<OriginStamp>& stamp = std::nullopt, std::string* error = nullptr);
    // The window was saved or closed: its copy goes.
    void forget(int slot);
    // A clean exit: this program's folder goes with everything in it.
    void removeOwn();

    // The copies of programs that are no longer running, oldest folder first. Their folders
    // are claimed (locked) by this store, so that a program starting at the same time does
    // not offer them too.
    std::vector<RecoveredCrossword> findOrphans();
    // Removes an orphaned copy; its folder goes with the last one.
    void discard(const RecoveredCrossword& copy);

private:
    struct Claim {
        std::string folder;
        int fd;
    };

    std::string root_;
    std::string folder_;
    int lockFd_ = -1;
    std::vector<Claim> claims_;
};

}  // namespace shell
