#include "drawing/shell/handoverblock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace shell {

namespace {

// Holds the block's file lock while one side reads or writes it.
class BlockLock {
public:
    explicit BlockLock(int fd) : fd_(fd) {
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~BlockLock() { ::flock(fd_, LOCK_UN); }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::unique_ptr<HandOverBlock> HandOverBlock::open(const std::string& path, std::string* error) {
    auto fail = [&](const char* why) -> std::unique_ptr<HandOverBlock> {
        if (error) *error = std::string(why) + " " + path;
        return nullptr;
    };
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot open the hand-over block");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return fail("the hand-over block is not ours:");
    }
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

std::string HandOverBlock::readPath() const {
    BlockLock lock(fd_);
    return std::string(data_, strnlen(data_, kHandOverBlockSize));
}

bool HandOverBlock::writePath(const std::string& path) {
    if (path.size() >= static_cast<std::size_t>(kHandOverBlockSize)) return false;
    BlockLock lock(fd_);
    std::memset(data_, 0, kHandOverBlockSize);
    std::memcpy(data_, path.data(), path.size());
    return true;
}

}  // namespace shell
