#include "drawing/shell/handover.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

namespace shell {

namespace {

// One message on the socket: "FraHolmaskMsg <wParam> <lParam>\n"; the answer "<result>\n".
QByteArray encodeMessage(int wParam) {
    return QByteArray(kHandOverMessage) + " " + QByteArray::number(wParam) + " 0\n";
}

enum class SocketOwner { Missing, Ours, Stranger };

// Who owns what stands at the socket's path (not followed when it is a link).
SocketOwner socketOwner(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return SocketOwner::Missing;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() ? SocketOwner::Ours
                                                            : SocketOwner::Stranger;
}

bool answersOn(const QString& name, int waitMs) {
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(waitMs);
}

}  // namespace

HandOverReceiver::HandOverReceiver(const HandOverNames& names)
    : server_(std::make_unique<QLocalServer>()) {
    if (names.empty()) {
        error_ = "no hand-over in a session without a display";
        return;
    }
    block_ = HandOverBlock::open(names.block, &error_);
    if (!block_) return;
    const QString name = QString::fromStdString(names.message);
    switch (socketOwner(names.message)) {
        case SocketOwner::Stranger:
            error_ = "the hand-over socket belongs to another user: " + names.message;
            return;
        case SocketOwner::Ours:
            // A socket left behind by a program that ended abnormally would block the name;
            // one that answers belongs to a running program and stays.
            if (answersOn(name, 200)) {
                error_ = "another drawing program already listens on " + names.message;
                return;
            }
            QLocalServer::removeServer(name);
            break;
        case SocketOwner::Missing:
            break;
    }
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        error_ = "cannot listen on " + names.message + ": " + server_->errorString().toStdString();
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &HandOverReceiver::readMessage);
}

HandOverReceiver::~HandOverReceiver() = default;

bool HandOverReceiver::listening() const { return server_->isListening(); }

std::string HandOverReceiver::takePath() { return block_ ? block_->takePath() : std::string(); }

void HandOverReceiver::readMessage() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Answered outside the socket's own signal: a message may open a modal box whose event
        // loop sees the sender go away, and the socket must not be deleted under its handler.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QMetaObject::invokeMethod(
                this, [this, socket] { answer(QPointer<QLocalSocket>(socket)); },
                Qt::QueuedConnection);
        });
    }
}

void HandOverReceiver::answer(QPointer<QLocalSocket> socket) {
    while (socket && socket->canReadLine()) {
        const QList<QByteArray> words = socket->readLine(256).trimmed().split(' ');
        int result = 0;
        if (words.size() >= 2 && onMessage) result = onMessage(words[1].toInt());
        // The sender may have given up or ended meanwhile; the answer is for it alone.
        if (!socket || socket->state() != QLocalSocket::ConnectedState) return;
        socket->write(QByteArray::number(result) + "\n");
        socket->flush();
    }
}

namespace {

// Sends the message and waits for its answer; false (and `error` says why) when no program
// received it or it did not answer in time.
bool sendMessage(int wParam, const HandOverNames& names, int answerWaitMs, std::string* error) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(names.message));
    if (!socket.waitForConnected(2000)) {
        *error = "the drawing program is not running";
        return false;
    }
    socket.write(encodeMessage(wParam));
    if (!socket.waitForBytesWritten(2000)) {
        *error = "the message was not delivered";
        return false;
    }
    if (!socket.waitForReadyRead(answerWaitMs)) {
        *error = "the drawing program did not answer";
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

}  // namespace

bool sendHandOver(const std::string& path, int wParam, std::string* error,
                  const HandOverNames& names, int answerWaitMs) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (names.empty()) return fail("no drawing program runs on this display");
    switch (socketOwner(names.message)) {
        case SocketOwner::Missing:
            return fail("the drawing program is not running");
        case SocketOwner::Stranger:
            return fail("the hand-over socket belongs to another user: " + names.message);
        case SocketOwner::Ours:
            break;
    }
    std::string why;
    if (wParam != 1) return sendMessage(wParam, names, answerWaitMs, &why) || fail(why);

    if (path.size() >= static_cast<std::size_t>(kHandOverBlockSize)) {
        return fail("the path does not fit the hand-over block");
    }
    const auto block = HandOverBlock::open(names.block, &why);
    if (!block) return fail(why);
    // The block stays ours from the write until the program has taken the path or it is
    // withdrawn: no other sender's path can take its place meanwhile.
    if (!block->takeTurn(kHandOverTurnWaitMs) || !block->writePath(path)) {
        return fail("the drawing program is busy with another hand-over");
    }
    const bool answered = sendMessage(1, names, answerWaitMs, &why);
    // The block says what happened, not the answer: a path still there was not taken (the
    // program is busy, or the message got lost), and withdrawing it keeps the program from
    // opening it when it handles the message later. An answer that came too late for a path
    // already taken still means the file opens.
    if (block->withdrawPath(path)) {
        return fail(answered ? "the drawing program did not take the path" : why);
    }
    return true;
}

std::optional<std::vector<HandOverFailure>> handFilesToRunningProgram(
    const std::vector<std::string>& files, const HandOverNames& names) {
    if (names.empty() || socketOwner(names.message) != SocketOwner::Ours ||
        !answersOn(QString::fromStdString(names.message), 500)) {
        return std::nullopt;
    }
    std::vector<HandOverFailure> failures;
    for (const std::string& file : files) {
        std::string error;
        if (!sendHandOver(file, 1, &error, names)) failures.push_back({file, error});
    }
    // A program that took none of them is busy: it would not answer this either.
    if (failures.size() < files.size()) sendHandOver("", 2, nullptr, names);
    return failures;
}

}  // namespace shell
