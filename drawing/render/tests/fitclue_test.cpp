#include "drawing/render/fitclue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/render/cluearrows.h"
#include "drawing/render/metrics.h"
#include "drawing/render/testsupport/recordingsurface.h"

namespace render {
namespace {

// A 100-pixel square as the grid places it (text 5 pixels in), every character as wide as its
// font: the fitted layout in pixels follows by hand. The narrowest characters at height H are
// ceil(0.24 H) wide, the standard ones trunc(0.36 H + 0.5).
constexpr int kA = 100;
const CluePlace kPlace{kA, 5, 0, Rect{0, 0, kA, kA}};

struct FittedLine {
    int line;
    int top;    // pixels from the square's top
    int width;  // character width in pixels; 0: the standard width (widthSet 0)
};

struct FitCase {
    const char* name;
    std::string text;
    int height;  // the common line height in pixels
    std::vector<FittedLine> lines;
};

class FitClue : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitClue, FitsEveryLineAtTheLargestCommonHeight) {
    const FitCase& c = GetParam();
    RecordingSurface surface;
    surface.widthsFollowFont = true;
    const DrawSettings settings;
    KPoint square(c.text, 38, 0, 100, 0);
    square.lineRaise[0] = 0.1;  // the elements' own entries keep what they had

    const ClueFit fit = fitClue(square, surface, settings, {}, kPlace);
    ASSERT_TRUE(fit.fitted) << refusalText(fit);
    for (const FittedLine& line : c.lines) {
        SCOPED_TRACE(line.line);
        EXPECT_EQ(LineHeightPx(square, kA, line.line), c.height);
        const int entry = line.line - 1;
        EXPECT_EQ(square.widthSet[entry], line.width ? 1 : 0);
        EXPECT_EQ(FontWidthPx(square, kA, line.line),
                  line.width ? line.width : truncPx(c.height * 0.36 + 0.5));
    }
    EXPECT_TRUE(surface.texts().empty()) << "measured, never drawn";
    EXPECT_EQ(surface.problems(), std::vector<std::string>{});

    // Laid out as the grid paints it: every line where the rule puts it, and none outside.
    RecordingSurface painted;
    painted.widthsFollowFont = true;
    LayOutClue(square, painted, settings, {}, kPlace.a, kPlace.x, kPlace.y0);
    ASSERT_EQ(painted.texts().size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(painted.texts()[i].y, c.lines[i].top);
    EXPECT_TRUE(findClueOverflow(square, surface, settings, {}, kPlace.a, kPlace.x, kPlace.y0,
                                 kPlace.square)
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitClue,
    ::testing::Values(
        // Four characters of ceil(0.24 x 95) = 23 pixels end at 97; at 96 they would be 24
        // wide and end at 101. The 5 pixels left below share out as 2 above and 3 below.
        FitCase{"one_line", "ABCD", 95, {{1, 2, 23}}},
        // Eight lines stack to 8 x 12 = 96 (13 would end at 104); the 24-character line is
        // too wide at the standard 4 pixels (101) and is narrowed to 3, the others keep it.
        FitCase{"eight_lines",
                "AB|CD|ABCDEFGHIJKLMNOPQRSTUVWX|GH|IJ|KL|MN|OP",
                12,
                {{1, 0, 0},
                 {2, 12, 0},
                 {3, 24, 3},
                 {4, 36, 0},
                 {5, 48, 0},
                 {6, 60, 0},
                 {7, 72, 0},
                 {8, 84, 0}}},
        // Ten characters of 9 pixels end at 95 at height 37 (38 would need 10 and end at 105);
        // two lines of 37 leave 26 pixels: a gap of 8 above each line, 10 below.
        FitCase{"two_lines_spread_evenly", "ABCDEFGHIJ|AB", 37, {{1, 8, 9}, {2, 53, 0}}},
        // The rule takes line 1 and keeps its own shift of 10 pixels; the text lines 2 and 3
        // fill the 90 pixels below it.
        FitCase{"after_a_rule", "_AB|CD", 45, {{2, 10, 0}, {3, 55, 0}}},
        // The arrow below the text reaches a/3 + a/16 = 39 pixels down from the line's bottom:
        // the text stops at 61 so that the arrow stays in the square.
        FitCase{"arrow_below_the_text", "ABCD|^", 61, {{1, 0, 0}}},
        // The arrow into the next square moves the text up by 2a/3 = 66 pixels: the text comes
        // down into the square; one line of 95 leaves 5 pixels, 2 above it and 3 below.
        FitCase{"text_after_an_arrow_that_moves_up", ">ABCD", 95, {{2, 2, 23}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Two clues with a rule between them, each entry with the new square's shift of a tenth of the
// square upwards: the fitted rule lies in the middle of the gap between the clues, also behind
// the stub '#' that Arrows from grid puts before it.
TEST(FitClueRule, ARuleBetweenTwoCluesLiesInTheGapBetweenThem) {
    for (const std::string text : {"ABCDEFGHIJ|_|AB", "ABCDEFGHIJ|#_|AB"}) {
        SCOPED_TRACE(text);
        RecordingSurface surface;
        surface.widthsFollowFont = true;
        KPoint square(text, 38, 0, 100, 0);
        for (std::size_t entry = 1; entry < square.lineRaise.size(); ++entry)
            square.lineRaise[entry] = -0.1;
        ASSERT_TRUE(fitClue(square, surface, DrawSettings{}, {}, kPlace).fitted);

        RecordingSurface painted;
        painted.widthsFollowFont = true;
        LayOutClue(square, painted, DrawSettings{}, {}, kPlace.a, kPlace.x, kPlace.y0);
        ASSERT_EQ(painted.texts().size(), 2u);
        const auto rule = std::find_if(
            painted.lines().begin(), painted.lines().end(),
            [](const RecordingSurface::Line& line) { return line.x2 - line.x1 >= 9 * kA / 10; });
        ASSERT_NE(rule, painted.lines().end());
        const int firstBottom = painted.texts()[0].y + LineHeightPx(square, kA, 1);
        const int secondTop = painted.texts()[1].y;
        EXPECT_LT(firstBottom, rule->y1);
        EXPECT_LT(rule->y1, secondTop);
        EXPECT_LE(std::abs((rule->y1 - firstBottom) - (secondTop - rule->y1)), 1)
            << "in the middle";
    }
}

// The right-then-down arrow, which Arrows from grid puts at the end of the text and the layout
// lifts by two thirds of the square, was drawn above the square once the fitted lines were
// low. Fitted, it leaves the square just below the first clue with its hook inside the square's
// row: for one clue, and for the first of two with the second's arrow below them.
TEST(FitClueLiftedArrow, LeavesTheSquareBelowTheFirstClue) {
    const std::vector<ArrowKind> one{ArrowKind::RightThenDown};
    const std::vector<ArrowKind> two{ArrowKind::RightThenDown, ArrowKind::Down};
    for (const std::string& text :
         {withArrows("ABCDEFGHIJ", one), withArrows("ABCDEFGHIJKLMN|_|ABCDEFGHIJKLMN", two)}) {
        SCOPED_TRACE(text);
        RecordingSurface surface;
        surface.widthsFollowFont = true;
        KPoint square(text, 38, 0, 100, 0);
        ASSERT_TRUE(fitClue(square, surface, DrawSettings{}, {}, kPlace).fitted);

        RecordingSurface painted;
        painted.widthsFollowFont = true;
        LayOutClue(square, painted, DrawSettings{}, {}, kPlace.a, kPlace.x, kPlace.y0);
        // The arrow's first stroke runs from 5a/6 into the next square at 8a/6.
        const auto arrow = std::find_if(
            painted.lines().begin(), painted.lines().end(), [](const RecordingSurface::Line& l) {
                return l.x1 == kPlace.x + 5 * (kA / 6) && l.x2 == kPlace.x + 8 * (kA / 6);
            });
        ASSERT_NE(arrow, painted.lines().end());
        const int firstBottom = painted.texts()[0].y + LineHeightPx(square, kA, 1);
        EXPECT_EQ(arrow->y1, firstBottom);
        EXPECT_LE(arrow->y1 + kA / 3, kA) << "the hook ends inside the square's row";
        // At most on the second clue's top edge, where the rule lies when no gap is left.
        if (painted.texts().size() > 1) {
            EXPECT_LE(arrow->y1, painted.texts()[1].y);
        }
        EXPECT_TRUE(findClueOverflow(square, surface, DrawSettings{}, {}, kPlace.a, kPlace.x,
                                     kPlace.y0, kPlace.square)
                        .empty());
    }
}

TEST(FitClueRefusal, ALineTooLongEvenAtTheMinimumIsNamedAndNothingChanges) {
    RecordingSurface surface;
    surface.widthsFollowFont = true;
    // At the least height, 10 pixels, characters are at least 3 wide: 32 of them end at 101.
    const std::string tooLong = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";
    const KPoint before("AB|" + tooLong + "|CD", 38, 0, 100, 0);
    KPoint square = before;
    const ClueFit fit = fitClue(square, surface, DrawSettings{}, {}, kPlace);
    EXPECT_FALSE(fit.fitted);
    EXPECT_EQ(fit.line, 2);
    EXPECT_EQ(fit.text, tooLong);
    EXPECT_EQ(fit.edge, LineOverflow::Edge::Right);
    EXPECT_EQ(square, before);
    EXPECT_EQ(refusalText(fit),
              "Line 2 \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF\" is too wide for its square even at "
              "the smallest readable size.");

    // Eleven lines cannot stack at 10 pixels: the first one below the bottom is named.
    KPoint tall("A|B|C|D|E|F|G|H|I|J|K", 38, 0, 100, 0);
    const ClueFit stacked = fitClue(tall, surface, DrawSettings{}, {}, kPlace);
    EXPECT_FALSE(stacked.fitted);
    EXPECT_EQ(stacked.line, 11);
    EXPECT_EQ(stacked.edge, LineOverflow::Edge::Bottom);
}

TEST(FitClueRefusal, ASquareWithoutTextIsLeftAlone) {
    RecordingSurface surface;
    const KPoint before("|_|>", 38, 0, 100, 0);
    KPoint square = before;
    EXPECT_TRUE(fitClue(square, surface, DrawSettings{}, {}, kPlace).fitted);
    EXPECT_EQ(square, before);
}

}  // namespace
}  // namespace render
