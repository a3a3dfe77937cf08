/*
 * Keeps crash copies of open crosswords on disk, one folder per running program, and finds the
 * copies of programs that ended without cleaning up. A folder counts as live while some process
 * holds an exclusive flock on its lock file. open() creates and locks this program's folder;
 * keep() and forget() write and remove a slot's pair of files in it; removeOwn() deletes it on a
 * clean exit. findOrphans() claims other folders whose lock can be taken and holds those locks in
 * claims_ until discard() removes a folder's last copy or the store is destroyed. keep(), forget()
 * and removeOwn() do nothing useful until open() has succeeded.
 */
#include "drawing/shell/recoverystore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/fileio.h"
#include "platform/paths.h"

namespace shell {

namespace {

// The lock file's name inside each program folder. An orphan folder without it is never claimed,
// because findOrphans opens it without O_CREAT.
constexpr const char* kLockName = "lock";
constexpr const char* kDataExtension = ".kzt";
constexpr const char* kOriginExtension = ".origin";

// Opens `folder`'s lock file and takes the lock without waiting; -1 when another process
// holds it (or there is no lock file to take).
int takeLock(const std::string& folder, bool create) {
    const std::string path = folder + "/" + kLockName;
    // O_NOFOLLOW refuses a lock file that is a symlink, and O_CLOEXEC keeps the locked descriptor
    // out of child processes.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Returns a folder's names in byte order, skipping every name that starts with a dot: '.', '..'
// and the hidden .new- folders still being set up. A folder that cannot be opened gives an empty
// list.
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool endsWith(const std::string& text, std::string_view end) {
    // The text must be strictly longer than the ending, so a bare '.kzt' does not count; for
    // '3.kzt' the last four characters are compared.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void removeFolder(const std::string& folder) {
    // Errors are swallowed, so a folder that is already gone or only partly removable is left as
    // it is.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

// Example: original 'a.kzt', untitled, no stamp gives "original=a.kzt\nuntitled=1\n"; a stamp's
// lines follow the untitled line.
std::string originText(const std::string& original, bool untitled,
                       const std::optional<OriginStamp>& stamp) {
    return "original=" + original + "\nuntitled=" + (untitled ? "1" : "0") + "\n" +
           (stamp ? stampLines(*stamp) : std::string());
}

void readOriginText(std::string_view text, RecoveredCrossword& copy) {
    copy.stamp = readStamp(text);
    for (std::string_view rest = text; !rest.empty();) {
        // find gives npos on a last line without a newline; min turns that into the rest's length,
        // and the prefix removal is clamped the same way so the loop ends.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A later 'original=' line overrides an earlier one; untitled is only ever set true here,
        // so 'untitled=0' leaves the copy's value as it was.
        if (line.substr(0, 9) == "original=") copy.original = std::string(line.substr(9));
        if (line == "untitled=1") copy.untitled = true;
    }
}

std::string RecoveryStore::defaultRoot() { return platform::xdgStateHome() + "/Trelmo/recovery"; }

RecoveryStore::RecoveryStore(std::string root) : root_(std::move(root)) {}

// Closing the descriptors releases the flocks but leaves the folders, so unless removeOwn() ran,
// this program's copies are orphans at the next start.
RecoveryStore::~RecoveryStore() {
    if (lockFd_ >= 0) ::close(lockFd_);
    for (const Claim& claim : claims_) ::close(claim.fd);
}

bool RecoveryStore::open(std::string* error) {
    // A second call keeps the same folder and lock.
    if (lockFd_ >= 0) return true;
    if (!platform::makePrivateFolder(root_, error)) return false;
    // Made under a hidden name and locked before it gets its real one, so that no other
    // program ever sees it unlocked and takes it for a dead one's.
    std::string pattern = root_ + "/.new-XXXXXX";
    // mkdtemp fills in the six X's in place, so pattern then holds the hidden folder's real path.
    if (!::mkdtemp(pattern.data())) {
        if (error) *error = "cannot create a folder in " + root_ + ": " + std::strerror(errno);
        return false;
    }
    const int fd = takeLock(pattern, true);
    // The visible name is the process id plus the same six characters, e.g. '4711-a1B2c3' for
    // '.new-a1B2c3'.
    const std::string named =
        root_ + "/" + std::to_string(::getpid()) + "-" + pattern.substr(pattern.size() - 6);
    // On any failure the hidden folder is removed again and the store stays closed, so open() can
    // be tried again.
    if (fd < 0 || ::rename(pattern.c_str(), named.c_str()) != 0) {
        if (error) *error = "cannot set up " + named + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        removeFolder(pattern);
        return false;
    }
    lockFd_ = fd;
    folder_ = named;
    return true;
}

bool RecoveryStore::keep(int slot, std::string_view bytes, const std::string& original,
                         bool untitled, const std::optional<OriginStamp>& stamp,
                         std::string* error) {
    if (lockFd_ < 0) {
        if (error) *error = "the recovery folder is not open";
        return false;
    }
    // The && skips the data write once the side file fails, leaving the previous copy's bytes as
    // they were.
    const std::string base = folder_ + "/" + std::to_string(slot);
    return platform::writeFileAtomically(base + kOriginExtension,
                                         originText(original, untitled, stamp), error) &&
           platform::writeFileAtomically(base + kDataExtension, bytes, error);
}

void RecoveryStore::forget(int slot) {
    if (lockFd_ < 0) return;
    // The data file goes first: a crash between the two unlinks leaves only a side file, which
    // findOrphans ignores because it lists only .kzt files.
    const std::string base = folder_ + "/" + std::to_string(slot);
    ::unlink((base + kDataExtension).c_str());
    ::unlink((base + kOriginExtension).c_str());
}

void RecoveryStore::removeOwn() {
    if (lockFd_ < 0) return;
    // The folder is removed while its lock is still held, so no other program can claim it
    // half-deleted.
    removeFolder(folder_);
    ::close(lockFd_);
    lockFd_ = -1;
    folder_.clear();
}

std::vector<RecoveredCrossword> RecoveryStore::findOrphans() {
    std::vector<RecoveredCrossword> found;
    for (const std::string& name : entries(root_)) {
        const std::string folder = root_ + "/" + name;
        if (folder == folder_) continue;
        // A folder claimed by an earlier call is listed again without a second lock, so calling
        // findOrphans twice offers the same copies.
        const bool claimed = std::any_of(claims_.begin(), claims_.end(),
                                         [&](const Claim& c) { return c.folder == folder; });
        if (!claimed) {
            struct stat st {};
            // lstat does not follow links, so a symlink or plain file in the root is skipped
            // rather than locked or removed.
            if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
            const int fd = takeLock(folder, false);
            if (fd < 0) continue;  // its program is running
            claims_.push_back({folder, fd});
        }
        bool any = false;
        for (const std::string& file : entries(folder)) {
            if (!endsWith(file, kDataExtension)) continue;
            // The slot is the file name without its four-character '.kzt' ending, e.g. '3.kzt'
            // gives '3'. Without a readable side file, the copy keeps an empty original, untitled
            // false and no stamp.
            RecoveredCrossword copy{folder, file.substr(0, file.size() - 4), {}, false, {}};
            const auto origin =
                platform::readWholeFile(folder + "/" + copy.slot + kOriginExtension);
            if (origin) readOriginText(*origin, copy);
            found.push_back(std::move(copy));
            any = true;
        }
        // An empty slot makes discard skip the unlinks and only check the folder, which is claimed
        // by now and so gets removed.
        if (!any) discard({folder, {}, {}, false, {}});  // nothing left to offer
    }
    return found;
}

void RecoveryStore::discard(const RecoveredCrossword& copy) {
    if (!copy.slot.empty()) {
        ::unlink(copy.dataPath().c_str());
        ::unlink((copy.folder + "/" + copy.slot + kOriginExtension).c_str());
    }
    for (const std::string& file : entries(copy.folder)) {
        if (endsWith(file, kDataExtension)) return;  // more to offer
    }
    const auto claim = std::find_if(claims_.begin(), claims_.end(),
                                    [&](const Claim& c) { return c.folder == copy.folder; });
    if (claim == claims_.end()) return;  // not ours to remove
    // Removed while still locked; then the lock is released and the claim dropped.
    removeFolder(copy.folder);
    ::close(claim->fd);
    claims_.erase(claim);
}

}  // namespace shell
