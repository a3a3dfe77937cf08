/*
 * Checks TfrmCopyingFiles, the page that runs a copying step on a worker thread. One test runs the
 * engine's step on the fixture's medium, expects the bar at 100 and a second run to install
 * nothing. The other gives the page SlowCopy, grabs the bar from a timer while the worker waits,
 * and checks that each position was painted differently and that the worker's question and failure
 * box were shown on the application thread, with the answer handed back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/messages.h"
#include "setup/engine/tests/installfixture.h"
#include "setup/program/tfrmcopyingfiles.h"

namespace engine {
namespace {
using namespace engine::testing;
using namespace platform::testing;

class CopyingPage : public ::testing::Test {
protected:
    // QApplication keeps references to argc and argv, so they are members living as long as app;
    // name holds the 16 letters and the terminating zero.
    int argc = 1;
    char name[17] = "copyingpage_test";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

TEST_F(CopyingPage, RunsTheInstallationOnceWithItsProgressBar) {
    InstallFixture fixture;
    ASSERT_TRUE(fixture.assembled) << fixture.assembleError;

    wizard::pages::TfrmCopyingFiles page(nullptr, fixture.medium + "setup");
    EXPECT_EQ(page.windowTitle(), "The Setup program is copying files");
    EXPECT_EQ(page.position(), 0);
    EXPECT_TRUE(page.run(fixture.choices));
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.position(), 100);
    EXPECT_FALSE(page.stopped());
    EXPECT_TRUE(exists(fixture.product + "Draw/Vartel.exe"));
    EXPECT_FALSE(page.run(fixture.choices)) << "a second activation installs nothing";
}

// A copy whose every file reads slowly: it moves the bar, then waits (up to a limit) until
// the page has been painted with the new position before it reads the next file. It asks a
// question and shows a failure box on the way, as the engine does.
class SlowCopy : public wizard::CopyingStep {
public:
    explicit SlowCopy(CopyingView& view) : view_(view) {}
    bool run(wizard::SetupChoices&) override {
        for (int position : {20, 40, 60, 80}) {
            view_.setProgress(position);
            // Waits until the test's timer sets painted to this position, or two seconds pass, so
            // a missed paint shows up in the checks instead of blocking the test.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (painted < position && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        answer = view_.confirm("Replace the word list?", wizard::UiLanguage);
        platform::showMessage("Cannot copy A to B", "Setup");
        view_.setProgress(100);
        return true;
    }
    // Written by the timer on the user-interface thread and read by the worker, hence atomic.
    std::atomic<int> painted = 0;
    bool answer = false;

private:
    CopyingView& view_;
};

// Notes the thread each box is shown on.
class ThreadNotingRecorder : public platform::MessageRecorder {
public:
    platform::Answer show(std::string_view text, std::string_view caption, platform::Icon icon,
                          platform::Buttons buttons) override {
        threads.push_back(QThread::currentThread());
        return MessageRecorder::show(text, caption, icon, buttons);
    }
    std::vector<QThread*> threads;
};

TEST_F(CopyingPage, PaintsTheBarWhileCopyingAndAsksOnTheUiThread) {
    ThreadNotingRecorder recorder;
    // One answer per box in order: Yes for the confirm question, Ok for the failure message.
    recorder.answers = {platform::Answer::Yes, platform::Answer::Ok};
    platform::ScopedMessageService scoped(recorder);

    wizard::pages::TfrmCopyingFiles page;
    SlowCopy copy(page);
    page.replaceStep(copy);
    auto* bar = page.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(bar, nullptr);

    std::vector<int> paintedPositions;
    std::vector<QImage> images;
    QTimer grabber;
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        const int position = page.position();
        // Only positions seen while copying and strictly between 0 and 100 are grabbed, each once;
        // recording a new position also releases the waiting worker.
        if (!page.copying() || position == 0 || position == 100) return;
        if (!paintedPositions.empty() && paintedPositions.back() == position) return;
        images.push_back(bar->grab().toImage());
        paintedPositions.push_back(position);
        copy.painted = position;
    });
    grabber.start(10);
    wizard::SetupChoices choices;
    EXPECT_TRUE(page.run(choices));

    EXPECT_EQ(paintedPositions, (std::vector<int>{20, 40, 60, 80}));
    // Consecutive grabs must differ, so each new value was really painted and not only stored.
    for (size_t i = 1; i < images.size(); ++i)
        EXPECT_NE(images[i], images[i - 1]) << "the bar at " << paintedPositions[i];
    EXPECT_EQ(page.position(), 100);

    // The question and the failure box were shown by the program's service, on this thread.
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, "Replace the word list?");
    EXPECT_EQ(recorder.shown[1].text, "Cannot copy A to B");
    EXPECT_EQ(recorder.threads, (std::vector<QThread*>(2, app.thread())));
    EXPECT_TRUE(copy.answer) << "the worker got the box's answer";
}

}  // namespace
}  // namespace engine
