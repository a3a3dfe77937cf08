/*
 * Tests the message-box layer. A MessageRecorder, installed through ScopedMessageService, captures
 * each box that showMessage shows and replies from its scripted answers. Scopes nest and put the
 * previous service back when they end. StderrMessages prints a "caption: text" line converted to
 * UTF-8. The file also checks defaultAnswer for each button set and how captionAsTitle flattens
 * captions that span several lines.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Messages, RecorderKeepsBoxesAndAnswersFromTheScript) {
    MessageRecorder recorder;
    // Answers are used in order, one per box. Once the list is empty, the recorder falls back to
    // the default answer of the buttons shown, which is Yes for YesNoCancel.
    recorder.answers = {Answer::No, Answer::Cancel};
    ScopedMessageService scope(recorder);

    EXPECT_EQ(showMessage("Save changes?", "Trelmo", Icon::Question, Buttons::YesNoCancel),
              Answer::No);
    EXPECT_EQ(showMessage("Again?", "Trelmo", Icon::Question, Buttons::YesNoCancel),
              Answer::Cancel);
    // Script used up: the default button answers.
    EXPECT_EQ(showMessage("Once more?", "Trelmo", Icon::Question, Buttons::YesNoCancel),
              Answer::Yes);

    ASSERT_EQ(recorder.shown.size(), 3u);
    EXPECT_EQ(recorder.shown[0].text, "Save changes?");
    EXPECT_EQ(recorder.shown[0].caption, "Trelmo");
    EXPECT_EQ(recorder.shown[0].icon, Icon::Question);
    EXPECT_EQ(recorder.shown[0].buttons, Buttons::YesNoCancel);
}

TEST(Messages, ScopedServicesNestAndRestore) {
    MessageRecorder outer;
    MessageRecorder inner;
    {
        ScopedMessageService a(outer);
        {
            ScopedMessageService b(inner);
            showMessage("inner", "");
        }
        showMessage("outer", "");
    }
    // Leaving both scopes restores the service that was active before the outer one. The cast
    // shows that this service is a StderrMessages.
    EXPECT_NE(dynamic_cast<StderrMessages*>(&messages()), nullptr);  // standard error again
    ASSERT_EQ(inner.shown.size(), 1u);
    ASSERT_EQ(outer.shown.size(), 1u);
    EXPECT_EQ(outer.shown[0].text, "outer");
}

TEST(Messages, DefaultAnswers) {
    const std::pair<Buttons, Answer> cases[] = {
        {Buttons::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Ok},
        {Buttons::YesNo, Answer::Yes},
        {Buttons::YesNoCancel, Answer::Yes},
        {Buttons::RetryCancel, Answer::Retry},
        {Buttons::AbortRetryIgnore, Answer::Abort},
    };
    for (const auto& [buttons, answer] : cases) EXPECT_EQ(defaultAnswer(buttons), answer);
}

TEST(Messages, StandardErrorShowsCaptionThenTextInUtf8) {
    StderrMessages service;
    testing::internal::CaptureStderr();
    // No answer is forced yet, so the first show returns the default for YesNo. The forceAnswer
    // call then sets what the next show returns.
    const Answer first = service.show("Pris 5 \x80", "Fejl", Icon::Stop, Buttons::YesNo);
    service.forceAnswer(Answer::No);
    const Answer second = service.show("t", "c", Icon::None, Buttons::YesNo);
    // The single byte 0x80 in the text comes out as three UTF-8 bytes, while ASCII text and
    // captions pass through unchanged.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fejl: Pris 5 \xE2\x82\xAC\nc: t\n");
    EXPECT_EQ(first, Answer::Yes);
    EXPECT_EQ(second, Answer::No);
}

TEST(Messages, CaptionsShowOnOneLineInTheTitle) {
    const struct {
        const char* caption;
        const char* title;
    } cases[] = {
        {"Unknown string in Kpoint\nShall be either BOGSTAV (letter) og LEDEORD (clue)\nError in "
         "kzt-filen ?",
         "Unknown string in Kpoint Shall be either BOGSTAV (letter) og LEDEORD (clue) Error in "
         "kzt-filen ?"},
        {"First\r\n\r\nSecond", "First Second"},
        {"Ends here \r\n", "Ends here"},
        {"\n  Starts here", "Starts here"},
        {"Before \n\t after", "Before after"},
        {"A\tB", "A B"},
        {"Save before termination ?", "Save before termination ?"},
        {"\r\n", ""},
        {"", ""},
    };
    // Line breaks, tabs and runs of blanks each collapse into one space, and blanks at either end
    // are dropped. A caption made only of a line break therefore gives an empty title.
    for (const auto& c : cases) EXPECT_EQ(captionAsTitle(c.caption), c.title) << c.caption;
}

}  // namespace
}  // namespace platform
