#pragma once
// The hand-over block: a file of 2000 bytes in the user's private runtime folder, mapped
// shared by both programs. The sender writes a NUL-terminated path at its start; the receiver
// reads it while it handles the message. A block owned by another user is refused.
#include <memory>
#include <string>

namespace shell {

constexpr int kHandOverBlockSize = 2000;

class HandOverBlock {
public:
    // Opens the block at `path`, making it (mode 0600, zeroed) when the other side has not
    // yet; null when it cannot be had or is no plain file of ours (`error` says why).
    static std::unique_ptr<HandOverBlock> open(const std::string& path, std::string* error);
    ~HandOverBlock();
    HandOverBlock(const HandOverBlock&) = delete;
    HandOverBlock& operator=(const HandOverBlock&) = delete;

    // The path at the block's start, up to its NUL (or the block's end).
    std::string readPath() const;
    // Writes `path` and its NUL; false when it does not fit.
    bool writePath(const std::string& path);

private:
    HandOverBlock(int fd, char* data) : fd_(fd), data_(data) {}

    int fd_;
    char* data_;
};

}  // namespace shell
