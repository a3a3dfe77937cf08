#pragma once
// The hand-over block: a file of 2000 bytes in the user's private runtime folder, mapped
// shared by both programs. The sender writes a NUL-terminated path at its start; the receiver
// takes it (reads it and empties the block) while it handles the message. A block owned by
// another user is refused.
//
// Two locks on the file keep a path from being lost or opened twice, each an open-file lock on
// a byte range (so two openings in one process exclude each other as two processes do):
// - the block's bytes, held for each read or write of them;
// - the senders' turn, one byte past the block's end (the file keeps its 2000 bytes), held by
//   one sender from writing its path until it knows whether the path was taken.
// Whether the path was taken is settled under the first lock: the receiver empties the block
// as it takes the path, and a sender that gives up withdraws it (empties the block) only while
// it is still there. So either the receiver opens the file or the sender reports the failure,
// never both.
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

    // Receiver: the path at the block's start, up to its NUL (or the block's end), leaving the
    // block empty. "" when there is none, or when a sender held the bytes for longer than
    // `waitMs` (it is writing or withdrawing, so nothing is there for this message).
    std::string takePath(int waitMs = 1000);

    // Sender: waits up to `waitMs` for the senders' turn; false when another sender kept it.
    // The turn is held until `endTurn` or the block is closed (also when the sender dies).
    bool takeTurn(int waitMs);
    void endTurn();
    // Writes `path` and its NUL; false when it does not fit or the receiver held the bytes
    // for longer than `waitMs`.
    bool writePath(const std::string& path, int waitMs = 1000);
    // After the message: true when `path` is still in the block, which is then emptied, so a
    // receiver that handles the message later finds nothing to open; false when the receiver
    // has taken it (or holds the bytes for longer than `waitMs`, as only a receiver taking the
    // path does while the turn is ours).
    bool withdrawPath(const std::string& path, int waitMs = 1000);

private:
    HandOverBlock(int fd, char* data) : fd_(fd), data_(data) {}

    int fd_;
    char* data_;
    bool turn_ = false;
};

}  // namespace shell
