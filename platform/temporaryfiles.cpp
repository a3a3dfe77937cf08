#include "platform/temporaryfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kPrefix = ".crossword-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kNameBytes = 40;  // a temporaryFileName with its terminating zero
constexpr int kEntries = 64;            // writes in progress at once: one per core and more

enum EntryState : int { kFree, kFilling, kListed, kRemoving };

// Everything the signal handler reads: plain data in static storage, states as lock-free
// atomics, so that it neither allocates nor takes a lock.
struct Entry {
    std::atomic<int> state{kFree};
    int folder = -1;
    char name[kNameBytes] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
Entry entries[kEntries];

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

void removeTemporaryFilesAndStop(int signal) {
    const int savedErrno = errno;
    for (Entry& entry : entries) {
        int listed = kListed;
        if (!entry.state.compare_exchange_strong(listed, kRemoving)) continue;
        // The entry stays taken: the process ends, and nobody may fill it meanwhile.
        ::unlinkat(entry.folder, entry.name, 0);
    }
    errno = savedErrno;
    // SA_RESETHAND restored the default action: the signal, blocked while this handler runs,
    // ends the process as soon as it returns.
    ::raise(signal);
}

void installStopHandlers() {
    for (const int signal : kStopSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) continue;
        struct sigaction ours {};
        ours.sa_handler = removeTemporaryFilesAndStop;
        sigemptyset(&ours.sa_mask);
        for (const int other : kStopSignals) sigaddset(&ours.sa_mask, other);
        ours.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &ours, nullptr);
    }
}

std::optional<long> digitsAt(std::string_view text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The writer's process id when `name` is "<prefix><PID><between><N><suffix>".
std::optional<long> writerIn(std::string_view name, std::string_view prefix, char between,
                             std::string_view suffix) {
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view numbers =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto split = numbers.find(between);
    if (split == std::string_view::npos || !digitsAt(numbers.substr(split + 1)))
        return std::nullopt;
    const auto pid = digitsAt(numbers.substr(0, split));
    if (!pid || *pid <= 0) return std::nullopt;
    return pid;
}

// A process killed but not yet waited for stays listed as a zombie: it runs no more.
bool isZombie(long pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[512];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return false;
    // "PID (name) S ...": the name may hold anything, the state follows its last ')'.
    const std::string_view stat(text, static_cast<std::size_t>(n));
    const auto close = stat.rfind(')');
    return close != std::string_view::npos && close + 2 < stat.size() &&
           (stat[close + 2] == 'Z' || stat[close + 2] == 'X');
}

bool processIsGone(long pid) {
    if (pid == ::getpid()) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    return isZombie(pid);
}

// Removes `name` when it is a regular file whose lock nobody holds; the lock is held while it
// goes, so no writer can take the file meanwhile.
bool removeUnlocked(int folderFd, const char* name) {
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(folderFd, name, 0) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

std::string temporaryFileName(pid_t writer, unsigned serial) {
    return std::string(kPrefix) + std::to_string(writer) + "-" + std::to_string(serial) +
           std::string(kSuffix);
}

int rememberTemporaryFile(int folderFd, std::string_view name) {
    static std::once_flag installed;
    std::call_once(installed, installStopHandlers);
    if (name.size() >= kNameBytes) return -1;
    for (int i = 0; i < kEntries; ++i) {
        int free = kFree;
        if (!entries[i].state.compare_exchange_strong(free, kFilling)) continue;
        entries[i].folder = folderFd;
        std::memcpy(entries[i].name, name.data(), name.size());
        entries[i].name[name.size()] = '\0';
        entries[i].state.store(kListed);
        return i;
    }
    return -1;
}

void forgetTemporaryFile(int entry) {
    if (entry < 0 || entry >= kEntries) return;
    // Not when the handler has taken it: then the process is ending.
    int listed = kListed;
    entries[entry].state.compare_exchange_strong(listed, kFree);
}

int removeLeftoverTemporaryFiles(int folderFd, std::string_view targetName) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return 0;
    DIR* folder = ::fdopendir(listFd);
    if (!folder) {
        ::close(listFd);
        return 0;
    }
    const std::string olderPrefix = "." + std::string(targetName) + ".tmp";
    std::vector<std::string> ours, older;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() < 2 || name[0] != '.') continue;
        if (const auto pid = writerIn(name, kPrefix, '-', kSuffix); pid && processIsGone(*pid))
            ours.emplace_back(name);
        else if (const auto old = writerIn(name, olderPrefix, '.', ""); old && processIsGone(*old))
            older.emplace_back(name);
    }
    ::closedir(folder);
    int removed = 0;
    for (const std::string& name : ours) removed += removeUnlocked(folderFd, name.c_str());
    // Earlier writers took no lock: their process having ended is all there is to tell.
    for (const std::string& name : older) {
        struct stat st {};
        if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && ::unlinkat(folderFd, name.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace platform
