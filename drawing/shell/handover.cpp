#include "drawing/shell/handover.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>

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

std::string HandOverReceiver::readPath() { return block_ ? block_->readPath() : std::string(); }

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
    if (wParam == 1) {
        if (path.size() >= static_cast<std::size_t>(kHandOverBlockSize)) {
            return fail("the path does not fit the hand-over block");
        }
        std::string why;
        const auto block = HandOverBlock::open(names.block, &why);
        if (!block) return fail(why);
        block->writePath(path);
    }
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(names.message));
    if (!socket.waitForConnected(2000)) return fail("the drawing program is not running");
    socket.write(encodeMessage(wParam));
    if (!socket.waitForBytesWritten(2000)) return fail("the message was not delivered");
    // The answer tells that the program has taken the path while the block was still ours.
    if (!socket.waitForReadyRead(answerWaitMs)) return fail("the drawing program did not answer");
    socket.disconnectFromServer();
    return true;
}

bool handFilesToRunningProgram(const std::vector<std::string>& files, const HandOverNames& names) {
    if (names.empty() || socketOwner(names.message) != SocketOwner::Ours ||
        !answersOn(QString::fromStdString(names.message), 500)) {
        return false;
    }
    for (const std::string& file : files) {
        std::string error;
        if (!sendHandOver(file, 1, &error, names)) {
            std::fprintf(stderr, "Trelmo: %s: hand-over failed: %s\n", file.c_str(), error.c_str());
        }
    }
    sendHandOver("", 2, nullptr, names);
    return true;
}

}  // namespace shell
