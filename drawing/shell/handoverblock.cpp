/*
 * Shares a 2000-byte mapped file through which one program hands a path to another, guarded by two
 * byte-range locks that never overlap. `open` makes or checks the file and maps it. `writePath`,
 * `takePath` and `withdrawPath` each hold the bytes' lock through a `BytesLock` for one read or
 * write. `takeTurn` and `endTurn` hold the one-byte turn lock apart from it. A sender calls
 * `takeTurn`, `writePath`, sends its message, then `withdrawPath`; the receiver calls `takePath`.
 */
#include "drawing/shell/handoverblock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

namespace shell {

namespace {

// At offset 2000, this byte lies outside the range [0, 2000) that `BytesLock` takes, so holding
// the turn never blocks a read or write of the path.
constexpr off_t kTurnByte = kHandOverBlockSize;  // past the block: its size stays 2000

bool setLock(int fd, off_t start, off_t length, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    // F_OFD_SETLK does not wait: a conflicting lock fails at once, and only an interrupted call is
    // retried.
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Polled rather than waited for in the system, so that a side stopped while it holds the
// lock keeps the other waiting no longer than `waitMs`.
bool lockRange(int fd, off_t start, off_t length, int waitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // With 5 ms between tries, a wait of 1000 ms makes about 200 attempts before giving up.
    while (!setLock(fd, start, length, F_WRLCK)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The block's bytes, held for one read or write of them.
class BytesLock {
public:
    // `held_` records whether the lock was taken, so the destructor releases only a lock this
    // object holds.
    BytesLock(int fd, int waitMs) : fd_(fd), held_(lockRange(fd, 0, kHandOverBlockSize, waitMs)) {}
    ~BytesLock() {
        if (held_) setLock(fd_, 0, kHandOverBlockSize, F_UNLCK);
    }
    BytesLock(const BytesLock&) = delete;
    BytesLock& operator=(const BytesLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_;
};

}  // namespace

std::unique_ptr<HandOverBlock> HandOverBlock::open(const std::string& path, std::string* error) {
    auto fail = [&](const char* why) -> std::unique_ptr<HandOverBlock> {
        if (error) *error = std::string(why) + " " + path;
        return nullptr;
    };
    // O_NOFOLLOW refuses a symbolic link at the path; O_CREAT makes a missing file with mode 0600.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot open the hand-over block");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return fail("the hand-over block is not ours:");
    }
    // A new file has size 0; ftruncate zero-fills it to 2000 bytes, the length mapped below.
    if (st.st_size < kHandOverBlockSize && ::ftruncate(fd, kHandOverBlockSize) != 0) {
        ::close(fd);
        return fail("cannot size the hand-over block");
    }
    void* data = ::mmap(nullptr, kHandOverBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        ::close(fd);
        return fail("cannot map the hand-over block");
    }
    return std::unique_ptr<HandOverBlock>(new HandOverBlock(fd, static_cast<char*>(data)));
}

HandOverBlock::~HandOverBlock() {
    ::munmap(data_, kHandOverBlockSize);
    ::close(fd_);
}

std::string HandOverBlock::takePath(int waitMs) {
    const BytesLock lock(fd_, waitMs);
    if (!lock.held()) return {};
    // strnlen stops at 2000, so a block with no NUL still gives at most 2000 characters.
    std::string path(data_, strnlen(data_, kHandOverBlockSize));
    std::memset(data_, 0, kHandOverBlockSize);
    return path;
}

bool HandOverBlock::takeTurn(int waitMs) {
    // A second call while the turn is held returns true without locking again.
    if (!turn_) turn_ = lockRange(fd_, kTurnByte, 1, waitMs);
    return turn_;
}

void HandOverBlock::endTurn() {
    if (turn_) setLock(fd_, kTurnByte, 1, F_UNLCK);
    turn_ = false;
}

bool HandOverBlock::writePath(const std::string& path, int waitMs) {
    // Keeps at least one zero byte as terminator: a 1999-character path fits, a 2000-character one
    // is refused.
    if (path.size() >= static_cast<std::size_t>(kHandOverBlockSize)) return false;
    const BytesLock lock(fd_, waitMs);
    if (!lock.held()) return false;
    std::memset(data_, 0, kHandOverBlockSize);
    std::memcpy(data_, path.data(), path.size());
    return true;
}

bool HandOverBlock::withdrawPath(const std::string& path, int waitMs) {
    const BytesLock lock(fd_, waitMs);
    if (!lock.held()) return false;
    if (std::string_view(data_, strnlen(data_, kHandOverBlockSize)) != path) return false;
    std::memset(data_, 0, kHandOverBlockSize);
    return true;
}

}  // namespace shell
