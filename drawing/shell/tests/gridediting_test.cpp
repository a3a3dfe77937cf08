/*
 * Runs the grid editing functions directly on a CrosswordView and an EditingState, checking the
 * letters, cursor, typing direction and modified flag they leave, and the ScrollRequest they fill
 * or return. A Viewport of origin, size and square size decides when the cursor has left the
 * window and how far to scroll; kWide shows the whole grid, so it never asks to scroll. Code that
 * asks the user goes through ScriptedDialogs for its answers and a MessageRecorder, installed by
 * ScopedMessageService, for its message boxes, so nothing is shown.
 */
#include "drawing/shell/gridediting.h"

#include <gtest/gtest.h>

#include "drawing/shell/tests/gridview.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "platform/messages.h"

namespace shell {
namespace {

using render::CrosswordView;
using testing::kWide;
using testing::letterAt;
using testing::makeView;

// Each character gets a fresh ScrollRequest, so no scroll carries over from one letter to the
// next.
void typeText(CrosswordView& v, EditingState& e, const std::string& text,
              const Viewport& port = kWide) {
    for (char c : text) {
        ScrollRequest scroll;
        typeCharacter(v, e, c, port, scroll);
    }
}

TEST(Typing, StoresUpperCaseLettersAndMovesAcross) {
    CrosswordView v = makeView();
    EditingState e;
    // The byte \xE6 is upper-cased to \xC6 as well, and a typed space is stored in the square.
    typeText(v, e, "ab\xE6 ");
    EXPECT_EQ(letterAt(v, 1, 1), 'A');
    EXPECT_EQ(letterAt(v, 2, 1), 'B');
    EXPECT_EQ(letterAt(v, 3, 1), '\xC6');
    EXPECT_EQ(letterAt(v, 4, 1), ' ');
    // Four characters typed from column 1 leave the cursor at column 5.
    EXPECT_EQ(v.cursorColumn, 5);
    EXPECT_TRUE(v.doc.modified);
}

// At column 13 the cursor stays put, so B overwrites A in the same square.
TEST(Typing, LastColumnKeepsTheCursorSoTheNextLetterOverwrites) {
    CrosswordView v = makeView();
    EditingState e;
    v.cursorColumn = 13;
    typeText(v, e, "AB");
    EXPECT_EQ(letterAt(v, 13, 1), 'B');
    EXPECT_EQ(v.cursorColumn, 13);
}

// Typed::Ignored leaves the square, the cursor and the modified flag all unchanged.
TEST(Typing, DigitsAndSignsChangeNothing) {
    CrosswordView v = makeView();
    EditingState e;
    ScrollRequest scroll;
    for (char c : std::string("5#-."))
        EXPECT_EQ(typeCharacter(v, e, c, kWide, scroll), Typed::Ignored);
    EXPECT_EQ(letterAt(v, 1, 1), 0);
    EXPECT_EQ(v.cursorColumn, 1);
    EXPECT_FALSE(v.doc.modified);
}

// Typed::Refused keeps the clue text and the cursor but still sets modified.
TEST(Typing, ClueSquareRefusesTheLetterButCountsAsChange) {
    CrosswordView v = makeView();
    EditingState e;
    v.doc.grid.at(1, 1).MakeClue("clue");
    ScrollRequest scroll;
    EXPECT_EQ(typeCharacter(v, e, 'x', kWide, scroll), Typed::Refused);
    EXPECT_EQ(v.doc.grid.at(1, 1).textView(), "clue");
    EXPECT_EQ(v.cursorColumn, 1);
    EXPECT_TRUE(v.doc.modified);
}

// Up at row 1 cannot move, but it still sets typeDown to 1, so X and Y go down the first column
// and the cursor ends at row 3; Left sets typeDown back to 0.
TEST(Typing, UpSwitchesToDownwardsEvenInTheTopRow) {
    CrosswordView v = makeView();
    EditingState e;
    pressKey(v, e, GridKey::Up, kWide);
    EXPECT_EQ(e.typeDown, 1);
    EXPECT_EQ(v.cursorRow, 1);
    typeText(v, e, "XY");
    EXPECT_EQ(letterAt(v, 1, 1), 'X');
    EXPECT_EQ(letterAt(v, 1, 2), 'Y');
    EXPECT_EQ(v.cursorRow, 3);
    pressKey(v, e, GridKey::Left, kWide);
    EXPECT_EQ(e.typeDown, 0);
}

TEST(Typing, ScrollsWhenTheCursorLeavesTheWindow) {
    CrosswordView v = makeView();
    EditingState e;
    // The squares start at a 10-pixel margin, the same margin the mouse test counts from.
    const Viewport narrow{0, 0, 100, 100, testing::kSquare};  // two squares and a half
    v.cursorColumn = 2;
    ScrollRequest scroll;
    typeCharacter(v, e, 'A', narrow, scroll);
    EXPECT_EQ(scroll.dx, 30);  // 3 x 40 + 10 > 100
    e.typeDown = 1;
    v.cursorRow = 2;
    typeCharacter(v, e, 'A', narrow, scroll);
    // The same ScrollRequest is passed again; the vertical step is expected to be the integer 80 /
    // 15, which is 5.
    EXPECT_EQ(scroll.dy, 80 / 15);
}

// A start position and viewport, then the cursor position and the scroll the key must give.
struct KeyCase {
    const char* name;
    GridKey key;
    int startColumn, startRow;
    Viewport port;
    int column, row, dx, dy;
};

class CursorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CursorKeys, MoveStopAtTheEdgesAndScroll) {
    const KeyCase& c = GetParam();
    CrosswordView v = makeView();
    EditingState e;
    v.cursorColumn = c.startColumn;
    v.cursorRow = c.startRow;
    const ScrollRequest scroll = pressKey(v, e, c.key, c.port);
    EXPECT_EQ(v.cursorColumn, c.column);
    EXPECT_EQ(v.cursorRow, c.row);
    EXPECT_EQ(scroll.dx, c.dx);
    EXPECT_EQ(scroll.dy, c.dy);
}

// With the narrow window, Right from column 2 to 3 asks for dx 5; when the window starts 10 pixels
// in, Left from 5 to 4 asks for -5. Page keys leave the cursor at (1, 1) and scroll 5 or -5.
INSTANTIATE_TEST_SUITE_P(
    Grid, CursorKeys,
    ::testing::Values(KeyCase{"LeftStopsAtColumnOne", GridKey::Left, 1, 1, kWide, 1, 1, 0, 0},
                      KeyCase{"RightStopsAtLastColumn", GridKey::Right, 13, 1, kWide, 13, 1, 0, 0},
                      KeyCase{"DownStopsAtLastRow", GridKey::Down, 1, 10, kWide, 1, 10, 0, 0},
                      KeyCase{"RightPastTheWindowScrolls",
                              GridKey::Right,
                              2,
                              1,
                              {0, 0, 100, 100, testing::kSquare},
                              3,
                              1,
                              5,
                              0},
                      KeyCase{"LeftIntoHiddenPartScrollsBack",
                              GridKey::Left,
                              5,
                              1,
                              {10, 0, 100, 100, testing::kSquare},
                              4,
                              1,
                              -5,
                              0},
                      KeyCase{"DownPastTheWindowScrolls",
                              GridKey::Down,
                              1,
                              2,
                              {0, 0, 100, 100, testing::kSquare},
                              1,
                              3,
                              0,
                              5},
                      KeyCase{"UpIntoHiddenPartScrollsBack",
                              GridKey::Up,
                              1,
                              5,
                              {0, 10, 100, 100, testing::kSquare},
                              1,
                              4,
                              0,
                              -5},
                      KeyCase{"PageDownScrollsTwoSquareWidths", GridKey::PageDown, 1, 1, kWide, 1,
                              1, 0, 5},
                      KeyCase{"PageUpScrollsBack", GridKey::PageUp, 1, 1, kWide, 1, 1, 0, -5}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Delete leaves a space in a letter square, but a clue square keeps isClue and its text.
TEST(Clearing, DeleteLeavesASpaceInLetterSquaresAndSparesClues) {
    CrosswordView v = makeView();
    EditingState e;
    typeText(v, e, "A");
    v.cursorColumn = 1;
    pressKey(v, e, GridKey::Delete, kWide);
    EXPECT_EQ(letterAt(v, 1, 1), ' ');
    v.doc.grid.at(2, 1).MakeClue("clue");
    v.cursorColumn = 2;
    pressKey(v, e, GridKey::Delete, kWide);
    EXPECT_TRUE(v.doc.grid.at(2, 1).isClue);
    EXPECT_EQ(v.doc.grid.at(2, 1).textView(), "clue");
}

// After AB the cursor is at 3; Backspace moves it to 2 and clears B but keeps A. While typing down
// it moves up a row instead, from 3 to 2.
TEST(Clearing, BackspaceStepsBackInTheTypingDirectionAndClears) {
    CrosswordView v = makeView();
    EditingState e;
    typeText(v, e, "AB");
    pressKey(v, e, GridKey::Backspace, kWide);
    EXPECT_EQ(v.cursorColumn, 2);
    EXPECT_EQ(letterAt(v, 2, 1), ' ');
    EXPECT_EQ(letterAt(v, 1, 1), 'A');

    e.typeDown = 1;
    v.cursorRow = 3;
    v.cursorColumn = 1;
    v.doc.grid.at(1, 2).MakeLetter('Q');
    pressKey(v, e, GridKey::Backspace, kWide);
    EXPECT_EQ(v.cursorRow, 2);
    EXPECT_EQ(letterAt(v, 1, 2), ' ');
}

// The preset proposes the opposite of the square's lines: a new square's lines are offered for
// deletion and removed, then the next preset keeps none for deletion and applying it sets both
// lines to 1.
TEST(Separators, DialogPreselectsTheReverseAndOkAppliesIt) {
    document::KPoint square;
    SeparatorTrans trans = separatorPreset(square);
    EXPECT_TRUE(trans.deleteRight);
    EXPECT_TRUE(trans.deleteBottom);
    applySeparators(square, trans);
    EXPECT_EQ(square.lineRight, 0);
    EXPECT_EQ(square.lineBottom, 0);
    trans = separatorPreset(square);
    EXPECT_FALSE(trans.deleteRight);
    applySeparators(square, trans);
    EXPECT_EQ(square.lineRight, 1);
    EXPECT_EQ(square.lineBottom, 1);
}

// With a 10-pixel margin and 40-pixel squares, x 9 is outside, x 10 is column 1 and y 50 starts
// row 2; x 529 is still column 13, while x 530 and y 410 (10 + 10 x 40) are past the grid.
TEST(Mouse, SquareUnderAPointCountsFromTheMargin) {
    const CrosswordView v = makeView();
    EXPECT_FALSE(squareAt(v, testing::kSquare, 9, 20));
    ASSERT_TRUE(squareAt(v, testing::kSquare, 10, 10));
    EXPECT_EQ(squareAt(v, testing::kSquare, 10, 10)->column, 1);
    EXPECT_EQ(squareAt(v, testing::kSquare, 49, 50)->row, 2);
    EXPECT_EQ(squareAt(v, testing::kSquare, 529, 409)->column, 13);
    EXPECT_FALSE(squareAt(v, testing::kSquare, 530, 20));
    EXPECT_FALSE(squareAt(v, testing::kSquare, 20, 410));
}

// Turning swaps column and row: (13, 2) goes to (2, 13) and (3, 10) to (10, 3), and the bottom
// line goes with its square. Turning twice gives back the first grid.
TEST(Turning, TransposesAndTwiceRestoresEverySquare) {
    CrosswordView v = makeView();
    v.doc.grid.at(13, 2).MakeClue("far right");
    v.doc.grid.at(3, 10).MakeLetter('Z');
    v.doc.grid.at(3, 10).lineBottom = 0;
    v.cursorColumn = 13;
    turnGrid(v);
    EXPECT_EQ(v.doc.dimensions().width, 10);
    EXPECT_EQ(v.doc.dimensions().height, 13);
    EXPECT_EQ(v.doc.grid.width(), 10);
    EXPECT_EQ(v.doc.grid.at(2, 13).textView(), "far right");
    EXPECT_EQ(v.doc.grid.at(10, 3).Letter(), 'Z');
    EXPECT_EQ(v.doc.grid.at(10, 3).lineBottom, 0);
    EXPECT_EQ(v.cursorColumn, 10);  // kept inside the narrower grid
    EXPECT_TRUE(v.doc.modified);

    turnGrid(v);
    EXPECT_EQ(v.doc.dimensions().width, 13);
    EXPECT_EQ(v.doc.grid.at(13, 2).textView(), "far right");
    EXPECT_EQ(v.doc.grid.at(3, 10).Letter(), 'Z');
    EXPECT_EQ(v.doc.grid.at(3, 10).lineBottom, 0);
}

// Resizing to 5 x 4 pulls the cursor from (13, 10) to (5, 4), and the next letter lands there.
TEST(Resizing, SmallerGridPullsTheCursorInside) {
    CrosswordView v = makeView();
    EditingState e;
    v.cursorColumn = 13;
    v.cursorRow = 10;
    resizeGrid(v, 5, 4);
    EXPECT_EQ(v.cursorColumn, 5);
    EXPECT_EQ(v.cursorRow, 4);
    typeText(v, e, "K");
    EXPECT_EQ(letterAt(v, 5, 4), 'K');
}

// 1.09 reads 109.0 and 1.095 reads 109.50, so the number of decimals depends on the value.
TEST(ZoomPrompt, ShowsHundredthsOfAPercent) {
    EXPECT_EQ(zoomText(1.09), "109.0");
    EXPECT_EQ(zoomText(1.095), "109.50");
    EXPECT_EQ(zoomText(1.0), "100.0");
    EXPECT_EQ(zoomText(0.5), "50.0");
}

// The recorder catches message boxes while useRecorder lives; oks counts each call of the callback
// that askSize is given.
class SizeDialog : public ::testing::Test {
protected:
    platform::MessageRecorder recorder;
    platform::ScopedMessageService useRecorder{recorder};
    testing::ScriptedDialogs script;
    int oks = 0;

    // The present size is 13 wide and 10 high.
    std::optional<GridSize> ask() {
        return askSize(script, 13, 10, [this] { ++oks; });
    }
};

TEST_F(SizeDialog, StartsWithThePresentSize) {
    ask();
    ASSERT_EQ(script.sizeShown.size(), 1u);
    EXPECT_STREQ(script.sizeShown[0].height, "10");
    EXPECT_STREQ(script.sizeShown[0].width, "13");
}

// Each answer is a height and a width: width 0 is refused first, then height 101, and 8 high by 12
// wide is accepted; the dialog comes back showing the refused texts, and each of the three OK
// presses runs the callback.
TEST_F(SizeDialog, RefusedWidthThenHeightAskAgainWithTheTypedTexts) {
    script.sizeAnswers = {std::pair{"10", "0"}, std::pair{"101", "12"}, std::pair{"8", "12"}};
    const auto size = ask();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 12);
    EXPECT_EQ(size->height, 8);
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, "The value Width has to be in between 1 and 100");
    EXPECT_EQ(recorder.shown[0].caption, "Wrong input");
    EXPECT_EQ(recorder.shown[0].icon, platform::Icon::Stop);
    EXPECT_EQ(recorder.shown[1].text, "The value Height has to be in between 1 and 100");
    ASSERT_EQ(script.sizeShown.size(), 3u);
    EXPECT_STREQ(script.sizeShown[1].width, "0");
    EXPECT_EQ(oks, 3);
}

// The width abc gives one message, then the missing answer cancels, so no size comes back and the
// callback runs once.
TEST_F(SizeDialog, CancelAfterARefusalGivesNothingButTheOkWasSeen) {
    script.sizeAnswers = {std::pair{"10", "abc"}, std::nullopt};
    EXPECT_FALSE(ask());
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(recorder.shown.size(), 1u);
}

// For 40 columns the expected column is (40 x 15 / 10) x 11 / 20 in integers, that is 60 x 11 / 20
// = 33.
TEST(ScrollRange, FollowsTheDefaultShape) {
    EXPECT_EQ(initialScrollRange(13, 10).column, 15);
    EXPECT_EQ(initialScrollRange(13, 10).row, 16);
    EXPECT_EQ(initialScrollRange(40, 10).column, (40 * 15 / 10) * 11 / 20);
}

}  // namespace
}  // namespace shell
