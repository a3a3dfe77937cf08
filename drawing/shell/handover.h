#pragma once
// The hand-over from the generator program: the block (handoverblock.h) holding a
// NUL-terminated path, and the message "FraHolmaskMsg" with a first parameter, delivered to
// the running program over a local socket. Both live per user and display (handovernames.h);
// a socket or block of another user is never used.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/shell/handoverblock.h"
#include "drawing/shell/handovernames.h"

class QLocalServer;
class QLocalSocket;

namespace shell {

// How long a sender waits for the answer. The receiver answers once it has taken the path,
// before it opens the file, so this covers a busy program, not a message box.
constexpr int kHandOverAnswerWaitMs = 3000;
// How long a sender waits for its turn while others hand their paths over: enough for a
// sender before it to give up on a stopped program, and for a row of them on a working one.
constexpr int kHandOverTurnWaitMs = 10000;

// The receiving side, alive as long as the MDI client. Opens the block (the generator may
// have made it first) and listens for messages; `error()` says why when it does not.
class HandOverReceiver : public QObject {
    Q_OBJECT
public:
    explicit HandOverReceiver(const HandOverNames& names);
    ~HandOverReceiver() override;

    // Called with the message's first parameter; its result is answered to the sender at
    // once, so it must not wait for the user (a message box): queue such work.
    std::function<int(int)> onMessage;

    // Takes the path handed over with the message being handled (HandOverBlock::takePath):
    // from then on the sender counts it as taken. "" when there is none (its sender gave up).
    std::string takePath();
    bool listening() const;
    const std::string& error() const { return error_; }

private:
    void readMessage();
    // Runs the socket's complete messages and answers each while the sender is connected.
    void answer(QPointer<QLocalSocket> socket);

    std::unique_ptr<HandOverBlock> block_;
    std::unique_ptr<QLocalServer> server_;
    std::string error_;
};

// The generator's part: writes `path` into the block (when `wParam` is 1) and sends the
// message with `wParam` to the running program, then waits up to `answerWaitMs` for its
// answer. With a path, senders take turns: the block is this sender's from the write until it
// knows whether the program took the path, and a path not taken is withdrawn, so the program
// never opens it later. False when no program received the message or took the path, it did
// not answer in time, the socket or block belongs to another user or the path does not fit the
// block; `error` says why.
bool sendHandOver(const std::string& path, int wParam, std::string* error,
                  const HandOverNames& names, int answerWaitMs = kHandOverAnswerWaitMs);

struct HandOverFailure {
    std::string file;
    std::string why;
};

// A second start with files: when a drawing program of this user and display already listens,
// hands it each file in turn (message 1), then raises it (message 2) when it took any, and
// returns the files it did not take (none: every file opens there). Nothing when none is running
// (or this session has no hand-over: no display).
std::optional<std::vector<HandOverFailure>> handFilesToRunningProgram(
    const std::vector<std::string>& files, const HandOverNames& names);

}  // namespace shell
