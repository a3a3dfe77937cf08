// The hand-over between processes: programs of different sessions (runtime folder, display)
// never reach each other, what another user owns is refused, and the receiver outlives senders
// that do not wait for their answer (one gives up, one is killed) while it shows a modal box.
// Real senders (`Trelmo FILE`, `--handover`) against a receiving program: many at once, one
// that gives up on a stopped program, paths through links, and no display at all.
#include "drawing/shell/handover.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "drawing/shell/displaycheck.h"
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
    platform::Answer show(std::string_view text, std::string_view caption, platform::Icon,
                          platform::Buttons) override {
        texts.emplace_back(text);
        captions.emplace_back(caption);
        runEventsUntil([this] { return senderGone_.load(); });
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        return platform::Answer::Ok;
    }
    std::vector<std::string> texts;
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
                platform::showMessage(receiver->takePath(), "Error - Cannot open",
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
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(box.captions.size(), 1u);
    // The sender gave up waiting for the answer; it reports the path as handed over exactly
    // when the receiver had taken it by then (and opens it).
    EXPECT_EQ(delivered, box.texts[0] == "/nothere.kzt") << box.texts[0];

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
// names: prints "ready" (or why not), then "got PATH" for each path it takes (the drawing
// program opens that file), before it answers.
int runReceiver() {
    HandOverReceiver receiver(sessionHandOverNames());
    if (!receiver.listening()) {
        std::printf("no %s\n", receiver.error().c_str());
        return 1;
    }
    receiver.onMessage = [&](int wParam) {
        if (wParam != 1) return 0;
        if (const std::string path = receiver.takePath(); !path.empty()) {
            std::printf("got %s\n", path.c_str());
        }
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

// The environment of a process in `session`, its windows offscreen.
QProcessEnvironment sessionEnvironment(const Session& session) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(session.runtimeDir));
    env.insert("DISPLAY", QString::fromStdString(session.display));
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Starts the receiving side (runReceiver) in `session`.
void startReceiver(QProcess& program, const Session& session) {
    program.setProcessEnvironment(sessionEnvironment(session));
    program.start("/proc/self/exe", {"--receiver"});
    ASSERT_TRUE(program.waitForReadyRead(10000));
    ASSERT_EQ(program.readLine().trimmed().toStdString(), "ready");
}

// What the program printed so far (its lines come before its answers).
std::string received(QProcess& program, int waitMs = 200) {
    program.waitForReadyRead(waitMs);
    return program.readAllStandardOutput().toStdString();
}

class TwoSessions : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir(a.runtimeDir.c_str(), 0700);
        ::mkdir(b.runtimeDir.c_str(), 0700);
        startReceiver(programA, a);
        startReceiver(programB, b);
    }
    void TearDown() override {
        for (QProcess* p : {&programA, &programB}) {
            p->kill();
            p->waitForFinished();
        }
    }
    // Hands `path` over as a second start in `session` would.
    bool handOverFrom(const Session& session, const std::string& path) {
        enter(session);
        const auto failures = handFilesToRunningProgram({path}, sessionHandOverNames());
        return failures && failures->empty();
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

// The block settles who has a path: the receiver takes it (the block is emptied), or the sender
// withdraws it while it is still there, never both; and one sender has the turn at a time.
TEST(HandOverBlockTest, APathIsEitherTakenOrWithdrawn) {
    platform::testing::TempFolder temp{"handover-block"};
    const std::string file = temp.dir() + "/block";
    const auto sender = HandOverBlock::open(file, nullptr);
    const auto receiver = HandOverBlock::open(file, nullptr);
    ASSERT_TRUE(sender && receiver);

    ASSERT_TRUE(sender->writePath("/cw/a.kzt"));
    EXPECT_EQ(receiver->takePath(), "/cw/a.kzt");
    EXPECT_EQ(receiver->takePath(), "") << "taken once";
    EXPECT_FALSE(sender->withdrawPath("/cw/a.kzt")) << "already taken";

    ASSERT_TRUE(sender->writePath("/cw/b.kzt"));
    EXPECT_TRUE(sender->withdrawPath("/cw/b.kzt"));
    EXPECT_EQ(receiver->takePath(), "") << "a withdrawn path is not opened later";

    const auto second = HandOverBlock::open(file, nullptr);
    ASSERT_TRUE(sender->takeTurn(0));
    EXPECT_FALSE(second->takeTurn(50)) << "the block is the first sender's";
    sender->endTurn();
    EXPECT_TRUE(second->takeTurn(0));
    EXPECT_EQ(std::filesystem::file_size(file), 2000u) << "the generator's block keeps its size";
}

// The display as a file-name part: one per display, whatever screen of it a program is on.
TEST(HandOverNamesTest, OneTagPerDisplay) {
    const struct {
        const char* display;
        const char* wayland;  // nullptr: unset
        const char* tag;
    } cases[] = {
        {":92.0", nullptr, "_92"},
        {":92", nullptr, "_92"},
        {":92.1", nullptr, "_92"},
        {"host.example.org:3.0", nullptr, "host.example.org_3"},
        {"host/x:10", nullptr, "host_x_10"},
        {":1", "wayland-1.5", "wayland-1.5"},  // Wayland names have no screen part
        {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        ::setenv("DISPLAY", c.display, 1);
        if (c.wayland) {
            ::setenv("WAYLAND_DISPLAY", c.wayland, 1);
        } else {
            ::unsetenv("WAYLAND_DISPLAY");
        }
        EXPECT_EQ(displayTag(), c.tag) << c.display;
    }
    ::unsetenv("WAYLAND_DISPLAY");
}

// Real `Trelmo FILE` and `Trelmo --handover PATH` processes against a receiving program: each
// file is taken exactly once, or its sender says it failed.
class SendersAgainstARunningProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir(session.runtimeDir.c_str(), 0700);
        startReceiver(receiver, session);
    }
    void TearDown() override {
        ::kill(static_cast<pid_t>(receiver.processId()), SIGCONT);
        receiver.kill();
        receiver.waitForFinished();
    }
    // `Trelmo ARGUMENTS`, started in the session from the test's folder.
    std::unique_ptr<QProcess> startTrelmo(const QStringList& arguments) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment env = sessionEnvironment(session);
        env.insert("XDG_STATE_HOME", QString::fromStdString(temp.dir() + "/state"));
        program->setProcessEnvironment(env);
        program->setWorkingDirectory(QString::fromStdString(temp.dir()));
        program->start(TRELMO_PROGRAM, arguments);
        return program;
    }
    // Its exit code once it ended (-1 when it crashed or did not end in time, then killed).
    static int exitCode(QProcess& program) {
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    // The paths the program took, one a line, in order.
    std::vector<std::string> taken(int waitMs = 500) {
        std::vector<std::string> paths;
        std::string text = received(receiver, waitMs);
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            paths.push_back(text.substr(start, end - start));
        }
        return paths;
    }
    std::string path(const std::string& name) const { return temp.dir() + "/" + name; }

    platform::testing::TempFolder temp{"handover-senders"};
    Session session{temp.dir() + "/run", ":5"};
    QProcess receiver;
};

TEST_F(SendersAgainstARunningProgram, EightFilesStartedAtOnceOpenOnceEach) {
    std::vector<std::unique_ptr<QProcess>> senders;
    std::vector<std::string> expected;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "f" + std::to_string(i) + ".kzt";
        expected.push_back("got " + path(name));
        senders.push_back(startTrelmo({QString::fromStdString(name)}));
    }
    for (auto& sender : senders) {
        EXPECT_EQ(exitCode(*sender), 0) << sender->readAllStandardError().toStdString();
    }
    std::vector<std::string> got = taken();
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

// A program that does not answer for 5 s: the sender that gives up says so, and its file does
// not open when the program wakes; the next sender, waiting for its turn, is taken then.
TEST_F(SendersAgainstARunningProgram, APathReportedAsFailedNeverOpensLater) {
    const auto receiverPid = static_cast<pid_t>(receiver.processId());
    ASSERT_EQ(::kill(receiverPid, SIGSTOP), 0);
    auto first = startTrelmo({"a.kzt"});
    // The second starts once the block holds the first's path.
    const std::string blockFile = session.runtimeDir + "/FraHolmaskMappingId-_5";
    QDeadlineTimer cap(20000);
    while (!cap.hasExpired()) {
        std::ifstream block(blockFile);
        std::string start(path("a.kzt").size(), '\0');
        if (block.read(start.data(), static_cast<std::streamsize>(start.size())) &&
            start == path("a.kzt")) {
            break;
        }
        QThread::msleep(20);
    }
    auto second = startTrelmo({"b.kzt"});
    EXPECT_EQ(exitCode(*first), 2);
    EXPECT_NE(first->readAllStandardError().indexOf("did not answer"), -1);
    QThread::msleep(1500);  // the second waits for its answer meanwhile
    ASSERT_EQ(::kill(receiverPid, SIGCONT), 0);
    EXPECT_EQ(exitCode(*second), 0) << second->readAllStandardError().toStdString();
    EXPECT_EQ(taken(1000), std::vector<std::string>{"got " + path("b.kzt")});
}

// A path through a link to a folder and "..": the program gets the file the system opens for
// it, from a file argument and from --handover alike.
TEST_F(SendersAgainstARunningProgram, PathsThroughALinkNameTheFileTheSystemOpens) {
    std::filesystem::create_directories(path("real/sub"));
    std::filesystem::create_directory_symlink(path("real/sub"), path("lnk"));
    const std::string real = std::filesystem::canonical(path("real")).string() + "/z.kzt";
    auto file = startTrelmo({"lnk/../z.kzt"});
    EXPECT_EQ(exitCode(*file), 0);
    auto handOver = startTrelmo({"--handover", "lnk/../z.kzt"});
    EXPECT_EQ(exitCode(*handOver), 0);
    EXPECT_EQ(taken(), (std::vector<std::string>{"got " + real, "got " + real}));
}

// Without any display the program says so and ends, where the toolkit would abort.
TEST(NoDisplay, TheStartSaysSoAndExitsTwo) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(variable);
    }
    program.setProcessEnvironment(env);
    program.start(TRELMO_PROGRAM, {"x.kzt"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_NE(program.readAllStandardError().indexOf("no display"), -1);
}

// Which toolkit platforms need a display; the others start without one.
TEST(NoDisplay, OnlyDesktopPlatformsNeedOne) {
    const struct {
        const char* platformVariable;  // nullptr: unset
        std::vector<std::string> arguments;
        const char* display;
        bool refused;
    } cases[] = {
        {nullptr, {"x.kzt"}, nullptr, true},
        {"xcb", {}, nullptr, true},
        {"wayland", {}, nullptr, true},
        {"offscreen", {"x.kzt"}, nullptr, false},
        {nullptr, {"-platform", "offscreen"}, nullptr, false},
        {nullptr, {}, ":0", false},
    };
    for (const auto& c : cases) {
        ::unsetenv("WAYLAND_DISPLAY");
        c.platformVariable ? ::setenv("QT_QPA_PLATFORM", c.platformVariable, 1)
                           : ::unsetenv("QT_QPA_PLATFORM");
        c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
        EXPECT_EQ(!missingDisplay(c.arguments).empty(), c.refused)
            << (c.platformVariable ? c.platformVariable : "default platform");
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Names in the session's folder; the display goes into them as a file-name part.
TEST(HandOverNamesTest, PerDisplayInTheRuntimeFolder) {
    platform::testing::TempFolder temp{"handover-names"};
    const std::string run = temp.dir() + "/run";
    ::mkdir(run.c_str(), 0700);
    enter({run, "host/x:10.0"});
    const HandOverNames names = sessionHandOverNames();
    EXPECT_EQ(names.block, run + "/FraHolmaskMappingId-host_x_10");
    EXPECT_EQ(names.message, run + "/FraHolmaskMsg-host_x_10");

    // A runtime folder others may enter is not used: a private one under the state folder is.
    ::chmod(run.c_str(), 0777);
    ::setenv("XDG_STATE_HOME", (temp.dir() + "/state").c_str(), 1);
    EXPECT_EQ(sessionHandOverNames().message,
              temp.dir() + "/state/Trelmo/run/FraHolmaskMsg-host_x_10");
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
    EXPECT_FALSE(handFilesToRunningProgram({"/cw/a.kzt"}, names).has_value());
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
