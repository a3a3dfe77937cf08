// The hand-over receiver against senders that do not wait for their answer: one that gives up
// after a short wait and one that is killed, both while the receiver shows a modal box.
#include "drawing/shell/handover.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/messages.h"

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
        const std::string unique = std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        block = "TrelmoHandOverTestBlock-" + unique;
        message = "TrelmoHandOverTestMsg-" + unique;
        receiver = std::make_unique<HandOverReceiver>(block, message);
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

    std::string block, message;
    std::unique_ptr<HandOverReceiver> receiver;
    int handled = 0;
    std::atomic_bool senderGone = false;
    BoxPressedAfterTheSenderLeft box{senderGone};
    platform::ScopedMessageService useBox{box};
};

TEST_F(HandOverSenderLeaves, SenderGivingUpBeforeOkLeavesTheReceiverWorking) {
    bool delivered = true;
    runSender([&] { delivered = sendHandOver("/nothere.kzt", 1, nullptr, block, message, 50); });
    EXPECT_FALSE(delivered) << "the sender gave up waiting for the answer";
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(box.captions.size(), 1u);

    // The receiver answers the next sender as ever.
    handled = 0;
    runSender([&] { delivered = sendHandOver("", 2, nullptr, block, message); });
    EXPECT_TRUE(delivered);
    EXPECT_EQ(handled, 1);
}

TEST_F(HandOverSenderLeaves, SenderKilledBeforeOkLeavesTheReceiverWorking) {
    runSender([&] {
        // The message goes out, then the sender is gone at once, as when it is killed.
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(message));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(QByteArray::fromStdString(message) + " 1 0\n");
        socket.waitForBytesWritten(2000);
        socket.abort();
    });
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(box.captions.size(), 1u);

    bool delivered = false;
    handled = 0;
    runSender([&] { delivered = sendHandOver("", 2, nullptr, block, message); });
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace shell

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
