// The crossword window's decisions without a window: saving under the title or a new name,
// the question before a recovered copy overwrites a changed original, the close prompt's three
// answers, and the zoom and squeeze prompts with their refusals.
#include "drawing/shell/windowcontroller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawing/document/kztfile.h"
#include "drawing/render/metrics.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

using platform::Answer;

class WindowControllerTest : public ::testing::Test {
protected:
    WindowControllerTest() {
        view.doc.untitled = true;
        view.doc.modified = true;
    }

    platform::testing::TempFolder folder{"windowcontroller"};
    render::CrosswordView view = render::newCrosswordView(render::DrawSettings{});
    testing::ScriptedDialogs script;
    platform::MessageRecorder messages;
    platform::ScopedMessageService useRecorder{messages};
    int saves = 0;
    int titleChanges = 0;
    WindowController controller{
        view, script, script, {[this] { ++saves; }, [this] { ++titleChanges; }}};
};

TEST_F(WindowControllerTest, SaveOfANewCrosswordAsksForANameAndTakesItAsTitle) {
    const std::string path = folder / "new.kzt";
    script.fileAnswers = {path};
    ASSERT_TRUE(controller.Save());
    EXPECT_EQ(script.fileDialogs, 1);
    EXPECT_EQ(controller.title(), path);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(titleChanges, 1);
    EXPECT_TRUE(platform::testing::exists(path));

    // Titled now: Save writes there without asking.
    view.doc.untitled = false;
    ASSERT_TRUE(controller.Save());
    EXPECT_EQ(script.fileDialogs, 1);
    EXPECT_EQ(saves, 2);

    // Cancel and a failed write keep the title and report no save.
    script.fileAnswers = {std::nullopt, folder / "no-such-folder/x.kzt"};
    EXPECT_FALSE(controller.saveAs());
    EXPECT_FALSE(controller.saveAs());
    EXPECT_EQ(controller.title(), path);
    EXPECT_EQ(saves, 2);
}

// A recovered copy whose original was changed on disk after the copy was made: Save asks first
// (Yes overwrites, No is Save as, Cancel writes nothing). An original as the copy found it, or
// only touched, is written without a question, as is every save after the first.
TEST_F(WindowControllerTest, SaveOfARecoveredCopyAsksBeforeOverwritingAChangedOriginal) {
    const std::string original = folder / "one.kzt";
    const std::string other = folder / "other.kzt";
    const auto write = [](const std::string& path, const char* bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    const auto recover = [&] {
        write(original, "the original as the copy found it");
        controller.setTitle(original);
        controller.setRecoveredOrigin(stampOf(original));
        view.doc.untitled = false;
        view.doc.modified = true;
        messages.shown.clear();
    };
    struct Case {
        const char* name;
        Answer answer;
        std::optional<std::string> saveAsName;  // the Save as dialog's answer
        bool saved;
        bool originalOverwritten;
    };
    const Case cases[] = {
        {"Yes overwrites", Answer::Yes, std::nullopt, true, true},
        {"No saves under another name", Answer::No, other, true, false},
        {"No, then Save as cancelled", Answer::No, std::nullopt, false, false},
        {"Cancel", Answer::Cancel, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        recover();
        write(original, "changed by another program");
        messages.answers = {c.answer};
        script.fileAnswers = {c.saveAsName};
        EXPECT_EQ(controller.Save(), c.saved) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text,
                  "'" + original + "' was changed on disk after this copy was made. Overwrite it?");
        EXPECT_EQ(messages.shown[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(platform::readWholeFile(original), c.originalOverwritten
                                                         ? document::saveToString(view.doc)
                                                         : "changed by another program")
            << c.name;
        EXPECT_EQ(controller.recoveredOrigin().has_value(), !c.saved) << c.name;
    }

    // As the copy found it, or rewritten with the same bytes later: no question.
    for (const bool touched : {false, true}) {
        recover();
        if (touched) {
            write(original, "the original as the copy found it");
            std::filesystem::last_write_time(
                original, std::filesystem::last_write_time(original) + std::chrono::hours(1));
        }
        EXPECT_TRUE(controller.Save());
        EXPECT_TRUE(messages.shown.empty()) << "touched " << touched;
    }
    // Saved once, the window is the file's own: a later change on disk is no recovery matter.
    write(original, "changed by another program");
    view.doc.modified = true;
    EXPECT_TRUE(controller.Save());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowControllerTest, ClosePromptFollowsTheAnswer) {
    struct Case {
        bool modified;
        Answer answer;
        bool saveChosen;  // the save dialog gives a name (else Cancel)
        bool mayClose;
        std::size_t prompts;
    };
    const Case cases[] = {
        {false, Answer::Yes, false, true, 0},  // unchanged: no question
        {true, Answer::No, false, true, 1},
        {true, Answer::Cancel, false, false, 1},
        {true, Answer::Yes, true, true, 1},
        {true, Answer::Yes, false, false, 1},  // the save was cancelled: the window stays
    };
    for (const Case& c : cases) {
        view.doc.modified = c.modified;
        view.doc.untitled = true;
        messages.shown.clear();
        messages.answers = {c.answer};
        script.fileAnswers = {c.saveChosen ? std::optional(folder / "closed.kzt") : std::nullopt};
        EXPECT_EQ(controller.CanClose(), c.mayClose) << static_cast<int>(c.answer);
        EXPECT_EQ(messages.shown.size(), c.prompts);
    }
    controller.setTitle("x");
    view.doc.modified = true;
    messages.shown.clear();
    messages.answers = {Answer::Cancel};
    controller.CanClose();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Noname.kzt is changed - do you want to save before leaving the program ?");
    EXPECT_EQ(messages.shown[0].caption, "Save before termination ?");
}

TEST_F(WindowControllerTest, ZoomAndSqueezeTakeOnlyDrawableValues) {
    const int clientHeight = 500;
    script.promptAnswers = {std::nullopt, "200", "1e9"};
    EXPECT_FALSE(controller.Zoom(clientHeight));
    const std::optional<ScrollRange> range = controller.Zoom(clientHeight);
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(view.zoom, 2.0);
    const int squareHeight = render::squareHeightFor(clientHeight, 2.0, 10);
    EXPECT_EQ(range->vertical, (view.margin + squareHeight * 10) / kScrollUnit + 1);
    EXPECT_EQ(script.prompts[1].initial, "109.0") << "the prompt starts from the zoom in use";
    EXPECT_FALSE(controller.Zoom(clientHeight));
    EXPECT_DOUBLE_EQ(view.zoom, 2.0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Zoom in or out");

    script.promptAnswers = {"50", "1e12"};
    EXPECT_TRUE(controller.squeeze(clientHeight));
    EXPECT_DOUBLE_EQ(view.squeeze, 0.5);
    EXPECT_FALSE(controller.squeeze(clientHeight));
    EXPECT_DOUBLE_EQ(view.squeeze, 0.5);
    EXPECT_EQ(messages.shown.back().caption, "Sqeeze");
}

}  // namespace
}  // namespace shell
