// The undo steps without any window: each puts back exactly what its action changed.
#include <gtest/gtest.h>

#include <memory>

#include "drawing/shell/gridediting.h"
#include "drawing/shell/resizeedit.h"
#include "drawing/shell/squareedit.h"
#include "drawing/shell/tests/gridview.h"
#include "drawing/shell/turnedit.h"

namespace shell {
namespace {

using render::CrosswordView;
using testing::kWide;
using testing::letterAt;
using testing::makeView;

// One typed letter as the window records it.
std::unique_ptr<SquareEdit> typeStep(CrosswordView& v, EditingState& e, char c) {
    // The step is built and the cursor square watched before typeCharacter changes anything, and
    // finished after, so undo and redo have that square and the cursor both before and after the
    // letter.
    auto step = std::make_unique<SquareEdit>(v);
    step->watch(v, v.cursorColumn, v.cursorRow);
    ScrollRequest scroll;
    typeCharacter(v, e, c, kWide, scroll);
    step->finish(v);
    return step;
}

// Square (2, 1) holds Q and typing x there stores X and moves the cursor from column 2 to 3; undo
// must bring back Q and column 2, redo X and column 3.
TEST(SquareEdit, UndoAndRedoPutBackTheSquaresAndTheCursor) {
    CrosswordView v = makeView();
    EditingState e;
    v.doc.grid.at(2, 1).MakeLetter('Q');
    v.cursorColumn = 2;
    const auto step = typeStep(v, e, 'x');
    ASSERT_EQ(letterAt(v, 2, 1), 'X');
    step->undo(v);
    EXPECT_EQ(letterAt(v, 2, 1), 'Q');
    EXPECT_EQ(v.cursorColumn, 2);
    step->redo(v);
    EXPECT_EQ(letterAt(v, 2, 1), 'X');
    EXPECT_EQ(v.cursorColumn, 3);
}

// The cursor sits at (5, 5) and the squares around it are watched; columns 0 and 14 lie outside
// the 13-column grid, so those watches add nothing.
TEST(SquareEdit, KeepsOnlyTheSquaresThatChanged) {
    CrosswordView v = makeView();
    EditingState e;
    v.cursorColumn = 5;
    v.cursorRow = 5;
    SquareEdit step(v);
    step.watchAroundCursor(v);
    step.watch(v, 0, 1);   // outside: ignored
    step.watch(v, 14, 1);  // outside: ignored
    pressKey(v, e, GridKey::Backspace, kWide);
    step.finish(v);
    EXPECT_EQ(step.changedSquares(), 1u);  // (4, 5) became a space
    step.undo(v);
    // (4, 5) was empty before Backspace made it a space, so undo gives back 0 rather than a space.
    EXPECT_EQ(letterAt(v, 4, 5), 0);
    EXPECT_EQ(v.cursorColumn, 5);

    // The cursor row is still 5, so the next letter aims at this clue square.
    v.doc.grid.at(5, 5).MakeClue("clue");
    v.cursorColumn = 5;
    EXPECT_EQ(typeStep(v, e, 'x')->changedSquares(), 0u) << "a clue square refuses the letter";
}

// a and b both land on (13, 1), going from Q to A to B, then c lands on (1, 1) and moves the
// cursor to 2; the joined run keeps Q as that square's before and B as its after, so it counts two
// squares.
TEST(SquareEdit, AbsorbingARunKeepsTheFirstBeforeAndTheLastAfter) {
    CrosswordView v = makeView();
    EditingState e;
    v.cursorColumn = 13;  // the last column: every letter lands on the same square
    v.doc.grid.at(13, 1).MakeLetter('Q');
    const auto run = typeStep(v, e, 'a');
    EXPECT_TRUE(run->absorb(*typeStep(v, e, 'b')));
    v.cursorColumn = 1;
    EXPECT_TRUE(run->absorb(*typeStep(v, e, 'c')));
    EXPECT_EQ(run->changedSquares(), 2u);

    run->undo(v);
    EXPECT_EQ(letterAt(v, 13, 1), 'Q');
    EXPECT_EQ(letterAt(v, 1, 1), 0);
    // Undo gives the cursor of the first step's before, and redo gives the last step's after.
    EXPECT_EQ(v.cursorColumn, 13);
    run->redo(v);
    EXPECT_EQ(letterAt(v, 13, 1), 'B');
    EXPECT_EQ(letterAt(v, 1, 1), 'C');
    EXPECT_EQ(v.cursorColumn, 2);

    // Typed back to what it was: no change is left of that square.
    v.cursorColumn = 13;
    // q brings (13, 1) back to Q, its before in the run, so that square drops out and only (1, 1)
    // is left.
    EXPECT_TRUE(run->absorb(*typeStep(v, e, 'q')));
    EXPECT_EQ(run->changedSquares(), 1u);

    TurnEdit turn(v);
    EXPECT_FALSE(run->absorb(turn)) << "only square steps join a run";
}

struct ResizeCase {
    const char* name;
    int width, height;
};

class ResizeEditing : public ::testing::TestWithParam<ResizeCase> {};

// Every square gets a letter and the corner a clue with its right line removed, so both letters
// and separators must come back; with the cursor in the corner, a smaller size pulls it inside and
// undo must put it back.
TEST_P(ResizeEditing, UndoRestoresSizeAndEverySquare) {
    const ResizeCase& c = GetParam();
    CrosswordView v = makeView();
    for (int x = 1; x <= 13; ++x)
        for (int y = 1; y <= 10; ++y)
            v.doc.grid.at(x, y).MakeLetter(static_cast<char>('A' + (x + y) % 26));
    v.doc.grid.at(13, 10).MakeClue("corner");
    v.doc.grid.at(13, 10).lineRight = 0;
    // The whole grid is copied before the step is built, to compare square by square after undo.
    const document::Samling before = v.doc.grid;
    v.cursorColumn = 13;
    v.cursorRow = 10;

    // The step is given the target size and built before resizeGrid, then finished after it.
    ResizeEdit step(v, c.width, c.height);
    resizeGrid(v, c.width, c.height);
    step.finish(v);
    // For the Smaller case this is 5; redo must give the same column again.
    const int cursorColumnAfter = v.cursorColumn;
    step.undo(v);
    ASSERT_EQ(v.doc.grid.width(), 13);
    ASSERT_EQ(v.doc.grid.height(), 10);
    for (int x = 1; x <= 13; ++x)
        for (int y = 1; y <= 10; ++y)
            EXPECT_EQ(v.doc.grid.at(x, y), before.at(x, y)) << x << "," << y;
    EXPECT_EQ(v.cursorColumn, 13);
    EXPECT_EQ(v.cursorRow, 10);

    step.redo(v);
    EXPECT_EQ(v.doc.grid.width(), c.width);
    EXPECT_EQ(v.doc.grid.height(), c.height);
    EXPECT_EQ(v.cursorColumn, cursorColumnAfter);
}

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Grid, ResizeEditing,
                         ::testing::Values(ResizeCase{"Smaller", 5, 4},
                                           ResizeCase{"NarrowerButTaller", 4, 30},
                                           ResizeCase{"Larger", 20, 20},
                                           ResizeCase{"Same", 13, 10}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A 13 x 10 grid turns into 10 x 13, so the clue at (13, 2) moves to (2, 13) and cursor column 13
// is pulled to 10; undo must give back column 13.
TEST(TurnEdit, UndoTurnsBackAndRestoresTheCursor) {
    CrosswordView v = makeView();
    v.doc.grid.at(13, 2).MakeClue("far right");
    v.cursorColumn = 13;
    TurnEdit step(v);
    turnGrid(v);
    step.finish(v);
    ASSERT_EQ(v.cursorColumn, 10);
    step.undo(v);
    EXPECT_EQ(v.doc.grid.width(), 13);
    EXPECT_EQ(v.doc.grid.at(13, 2).textView(), "far right");
    EXPECT_EQ(v.cursorColumn, 13);
    step.redo(v);
    EXPECT_EQ(v.doc.grid.width(), 10);
    EXPECT_EQ(v.doc.grid.at(2, 13).textView(), "far right");
    EXPECT_EQ(v.cursorColumn, 10);
}

}  // namespace
}  // namespace shell
