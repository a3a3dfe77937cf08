// The crossword window's decisions without a window: saving under the title or a new name,
// the close prompt's three answers, and the zoom and squeeze prompts with their refusals.
#include "drawing/shell/windowcontroller.h"

#include <gtest/gtest.h>

#include "drawing/render/metrics.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/tests/scripteddialogs.h"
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
