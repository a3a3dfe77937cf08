// The hand-over between processes: programs of different sessions (runtime folder, display)
// never reach each other, what another user owns is refused, and the receiver outlives senders
// that do not wait for their answer (one gives up, one is killed) while it shows a modal box.
#include "drawing/shell/handover.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

// Runs an event loop until `done` holds, at most `ms` milliseconds.
void runEventsUntil(const std::function<bool()>& done, int ms = 10000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A modal box as the toolkit shows one: its own event loop runs until OK is pressed, here
// once the sender is gone and its socket's end has been delivered.
class BoxPressedAfterTheSenderLeft : public platform::MessageService {
public:
    explicit BoxPressedAfterTheSenderLeft(const std::atomic_bool& senderGone)
        : senderGone_(senderGone) {}
    platform::Answer show(std::string_view, std::string_view caption, platform::Icon,
                          platform::Buttons) override {
        captions.emplace_back(caption);
        runEventsUntil([this] { return senderGone_.load(); });
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        return platform::Answer::Ok;
    }
    std::vector<std::string> captions;

private:
    const std::atomic_bool& senderGone_;
};

class HandOverSenderLeaves : public ::testing::Test {
protected:
    void SetUp() override {
        names = {temp.dir() + "/block", temp.dir() + "/msg"};
        receiver = std::make_unique<HandOverReceiver>(names);
        ASSERT_TRUE(receiver->listening());
        // Message 1 opens a file; this one is missing, so the load's box comes up.
        receiver->onMessage = [this](int wParam) {
            ++handled;
            if (wParam == 1) {
                platform::showMessage(receiver->readPath(), "Error - Cannot open",
                                      platform::Icon::Stop);
            }
            return 0;
        };
    }

    // Runs `send` on another thread, as the generator would from its own process, while this
    // thread runs the receiver's events.
    void runSender(const std::function<void()>& send) {
        senderGone = false;
        std::thread sender([&] {
            send();
            senderGone = true;
        });
        runEventsUntil([&] { return senderGone.load() && handled > 0; });
        sender.join();
        runEventsUntil([] { return false; }, 100);
    }

    platform::testing::TempFolder temp{"handover"};
    HandOverNames names;
    std::unique_ptr<HandOverReceiver> receiver;
    int handled = 0;
    std::atomic_bool senderGone = false;
    BoxPressedAfterTheSenderLeft box{senderGone};
    platform::ScopedMessageService useBox{box};
};

TEST_F(HandOverSenderLeaves, SenderGivingUpBeforeOkLeavesTheReceiverWorking) {
    bool delivered = true;
    runSender([&] { delivered = sendHandOver("/nothere.kzt", 1, nullptr, names, 50); });
    EXPECT_FALSE(delivered) << "the sender gave up waiting for the answer";
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(box.captions.size(), 1u);

    // The receiver answers the next sender as ever.
    handled = 0;
    runSender([&] { delivered = sendHandOver("", 2, nullptr, names); });
    EXPECT_TRUE(delivered);
    EXPECT_EQ(handled, 1);
}

TEST_F(HandOverSenderLeaves, SenderKilledBeforeOkLeavesTheReceiverWorking) {
    runSender([&] {
        // The message goes out, then the sender is gone at once, as when it is killed.
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(names.message));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(QByteArray(kHandOverMessage) + " 1 0\n");
        socket.waitForBytesWritten(2000);
        socket.abort();
    });
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(box.captions.size(), 1u);

    bool delivered = false;
    handled = 0;
    runSender([&] { delivered = sendHandOver("", 2, nullptr, names); });
    EXPECT_TRUE(delivered);
}

// A drawing program's receiving side in a process of its own, in the session its environment
// names: prints "ready" (or why not), then "got PATH" for each message 1 before it answers.
int runReceiver() {
    HandOverReceiver receiver(sessionHandOverNames());
    if (!receiver.listening()) {
        std::printf("no %s\n", receiver.error().c_str());
        return 1;
    }
    receiver.onMessage = [&](int wParam) {
        if (wParam == 1) std::printf("got %s\n", receiver.readPath().c_str());
        std::fflush(stdout);
        return 0;
    };
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

struct Session {
    std::string runtimeDir;
    std::string display;  // empty: none
};

void enter(const Session& session) {
    ::setenv("XDG_RUNTIME_DIR", session.runtimeDir.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    if (session.display.empty()) {
        ::unsetenv("DISPLAY");
    } else {
        ::setenv("DISPLAY", session.display.c_str(), 1);
    }
}

class TwoSessions : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir(a.runtimeDir.c_str(), 0700);
        ::mkdir(b.runtimeDir.c_str(), 0700);
        start(programA, a);
        start(programB, b);
    }
    void TearDown() override {
        for (QProcess* p : {&programA, &programB}) {
            p->kill();
            p->waitForFinished();
        }
    }
    void start(QProcess& program, const Session& session) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(session.runtimeDir));
        env.insert("DISPLAY", QString::fromStdString(session.display));
        env.remove("WAYLAND_DISPLAY");
        program.setProcessEnvironment(env);
        program.start("/proc/self/exe", {"--receiver"});
        ASSERT_TRUE(program.waitForReadyRead(10000));
        ASSERT_EQ(program.readLine().trimmed().toStdString(), "ready");
    }
    // Hands `path` over as a second start in `session` would.
    bool handOverFrom(const Session& session, const std::string& path) {
        enter(session);
        return handFilesToRunningProgram({path}, sessionHandOverNames());
    }
    // What the program printed so far (its lines come before its answers).
    static std::string received(QProcess& program) {
        program.waitForReadyRead(200);
        return program.readAllStandardOutput().toStdString();
    }

    platform::testing::TempFolder temp{"handover-sessions"};
    // Two users' runtime folders (both ours here), each with its own display.
    Session a{temp.dir() + "/run-a", ":1"};
    Session b{temp.dir() + "/run-b", "wayland-2"};
    QProcess programA, programB;
};

TEST_F(TwoSessions, EachSessionReachesOnlyItsOwnProgram) {
    ASSERT_TRUE(handOverFrom(a, "/cw/a.kzt"));
    ASSERT_TRUE(handOverFrom(b, "/cw/b.kzt"));
    // Each program printed its message before it answered, so nothing more is on its way.
    EXPECT_EQ(received(programA), "got /cw/a.kzt\n");
    EXPECT_EQ(received(programB), "got /cw/b.kzt\n");

    // A's folder on another display, and no display at all: no program to hand to, so the
    // second start would open its own.
    EXPECT_FALSE(handOverFrom({a.runtimeDir, ":7"}, "/cw/c.kzt"));
    EXPECT_FALSE(handOverFrom({a.runtimeDir, ""}, "/cw/c.kzt"));
    std::string error;
    EXPECT_FALSE(sendHandOver("/cw/c.kzt", 1, &error, sessionHandOverNames()));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(handOverFrom(a, "/cw/d.kzt"));
    EXPECT_EQ(received(programA), "got /cw/d.kzt\n");
    EXPECT_EQ(received(programB), "");
}

// Names in the session's folder; the display goes into them as a file-name part.
TEST(HandOverNamesTest, PerDisplayInTheRuntimeFolder) {
    platform::testing::TempFolder temp{"handover-names"};
    const std::string run = temp.dir() + "/run";
    ::mkdir(run.c_str(), 0700);
    enter({run, "host/x:10.0"});
    EXPECT_EQ(displayTag(), "host_x_10.0");
    const HandOverNames names = sessionHandOverNames();
    EXPECT_EQ(names.block, run + "/FraHolmaskMappingId-host_x_10.0");
    EXPECT_EQ(names.message, run + "/FraHolmaskMsg-host_x_10.0");

    // A runtime folder others may enter is not used: a private one under the state folder is.
    ::chmod(run.c_str(), 0777);
    ::setenv("XDG_STATE_HOME", (temp.dir() + "/state").c_str(), 1);
    EXPECT_EQ(sessionHandOverNames().message,
              temp.dir() + "/state/Trelmo/run/FraHolmaskMsg-host_x_10.0");
    struct stat st {};
    ASSERT_EQ(::stat((temp.dir() + "/state/Trelmo/run").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A socket or block that another user put at our names is neither used nor removed.
TEST(HandOverStranger, SocketAndBlockOfAnotherUserAreRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
    platform::testing::TempFolder temp{"handover-stranger"};
    const HandOverNames names{temp.dir() + "/block", temp.dir() + "/msg"};
    QLocalServer theirs;
    ASSERT_TRUE(theirs.listen(QString::fromStdString(names.message)));
    ASSERT_EQ(::chown(names.message.c_str(), 65534, 65534), 0);

    std::string error;
    EXPECT_FALSE(sendHandOver("", 2, &error, names));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
    EXPECT_FALSE(handFilesToRunningProgram({"/cw/a.kzt"}, names));
    HandOverReceiver receiver(names);
    EXPECT_FALSE(receiver.listening());
    EXPECT_NE(receiver.error().find("another user"), std::string::npos) << receiver.error();
    EXPECT_TRUE(theirs.isListening());
    struct stat st {};
    EXPECT_EQ(::lstat(names.message.c_str(), &st), 0) << "their socket stays";

    const std::string block = temp.dir() + "/their-block";
    std::ofstream(block) << "/their/path";
    ASSERT_EQ(::chown(block.c_str(), 65534, 65534), 0);
    EXPECT_EQ(HandOverBlock::open(block, &error), nullptr);
    ::symlink(block.c_str(), (temp.dir() + "/link").c_str());
    EXPECT_EQ(HandOverBlock::open(temp.dir() + "/link", &error), nullptr);
}

}  // namespace
}  // namespace shell

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::string(argv[1]) == "--receiver") return shell::runReceiver();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
