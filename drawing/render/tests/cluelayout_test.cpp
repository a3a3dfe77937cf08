/*
 * Checks LayOutClue and LineAt against a RecordingSurface, which keeps the lines, texts and
 * surface calls made instead of drawing, and lists problems that must stay empty. The KPoint
 * layout entries and the square size a set each line's height, raise and font. The tests trace
 * these numbers exactly for each markup element's strokes, line stacking, breaks, centring,
 * vertical text, and font reuse and restoring. Extreme layout values must still give positions
 * within kDrawableLimit.
 */
#include "drawing/render/cluelayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/render/metrics.h"
#include "drawing/render/testsupport/recordingsurface.h"

namespace render {
namespace {

using Line = RecordingSurface::Line;
using Kind = RecordingSurface::Kind;

constexpr Rgb kBlue{0, 0, 255};
constexpr int kX = 200;
// The clue's top-left in every test; the expected coordinates are written relative to kX and kY0.
constexpr int kY0 = 100;

class ClueLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ordinary strokes are 2 wide and arrow strokes 3, which is how the b() and c()
        // expectations below tell them apart by width as well as colour.
        settings_.lineThickness = 2;
        settings_.arrowThickness = 3;
        clueFont_ = FontDescription{};
    }
    // Every entry 38 percent high and not raised: lines of 19 pixels at a = 50.
    static KPoint flat(const std::string& text) {
        KPoint square(text, 38, 0, 100, 0);
        return square;
    }
    DrawSettings settings_;
    FontDescription clueFont_;
    RecordingSurface surface_;
};

// Every element's strokes at a = 52, where a/3 and 2·(a/6), (5·a)/6 and 5·(a/6) differ, with
// line 1 raised by 0.2 (R = 10) and entry 0 one percent high (font width 0, taken as 1).
struct ElementCase {
    const char* name;
    std::string text;
    std::vector<Line> lines;
};

// b() is a black stroke at lineThickness 2; u() is a blue one at arrowThickness 3, matching SetUp.
Line b(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, kBlack, 2}; }
Line u(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, kBlue, 3}; }

class MarkupElements : public ClueLayoutTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(MarkupElements, DrawsTheTabledStrokes) {
    KPoint square("", 45, 0, 100, 0);
    square.lineRaise[0] = 0.2;
    square.lineHeight[0] = 1;
    square.MakeClue(GetParam().text);
    LayOutClue(square, surface_, settings_, clueFont_, 52, kX, kY0);
    EXPECT_EQ(surface_.lines(), GetParam().lines);
    EXPECT_TRUE(surface_.texts().empty());
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

// Two traces show the arithmetic. '^' starts at (kX + 52/6, 110) = (208, 110) and goes down a/3 =
// 17 to y 127. '>' starts at kY0 + R − (2·52)/3 = 100 + 10 − 34 = 76. '!' starts at kY0 + R + 52/4
// = 123, and the next line's rule lies at that same Y.
INSTANTIATE_TEST_SUITE_P(
    AllElements, MarkupElements,
    ::testing::Values(
        ElementCase{"rule", "_", {b(200, 110, 246, 110)}},
        ElementCase{"long_rule", "__", {b(200, 110, 298, 110)}},
        ElementCase{"down_right",
                    "^",
                    {b(208, 110, 208, 127), b(208, 127, 226, 127), b(226, 127, 217, 124),
                     b(226, 127, 217, 130)}},
        ElementCase{
            "up_right",
            "~",
            {b(208, 110, 208, 93), b(208, 93, 226, 93), b(226, 93, 217, 90), b(226, 93, 217, 96)}},
        ElementCase{
            "right_into_next_then_down",
            ">",
            {b(240, 76, 264, 76), b(264, 76, 264, 93), b(264, 93, 261, 84), b(264, 93, 267, 84)}},
        ElementCase{
            "left_into_previous_then_down",
            "\xBD",
            {b(208, 76, 184, 76), b(184, 76, 184, 93), b(184, 93, 181, 84), b(184, 93, 187, 84)}},
        ElementCase{
            "short_left_then_down",
            "<",
            {b(208, 76, 183, 76), b(183, 76, 183, 93), b(183, 93, 180, 84), b(183, 93, 186, 84)}},
        ElementCase{"divider", "@", {b(210, 102, 210, 146)}},
        ElementCase{"down_at_raise",
                    "[",
                    {u(210, 105, 210, 141), u(210, 141, 207, 131), u(210, 141, 213, 131)}},
        ElementCase{
            "right", "]", {u(205, 110, 241, 110), u(241, 110, 231, 113), u(241, 110, 231, 107)}},
        ElementCase{"down_from_top_then_right",
                    "{",
                    {u(213, 105, 213, 110), u(213, 110, 241, 110), u(241, 110, 231, 113),
                     u(241, 110, 231, 107)}},
        ElementCase{"right_then_down_short_width",
                    "}",
                    {u(205, 113, 210, 113), u(210, 113, 210, 146), u(210, 146, 207, 132),
                     u(210, 146, 213, 132)}},
        ElementCase{"left_from_edge_then_down",
                    "\xA4",
                    {u(246, 113, 210, 113), u(210, 113, 210, 141), u(210, 141, 207, 131),
                     u(210, 141, 213, 131)}},
        ElementCase{"across_right_edge",
                    "#",
                    {b(240, 110, 264, 110), b(264, 110, 256, 113), b(264, 110, 256, 107)}},
        ElementCase{"short_down",
                    "!",
                    {b(234, 123, 234, 143), b(234, 143, 237, 135), b(234, 143, 231, 135)}},
        // Steps accumulate: the rule of line 2 (not raised) lies where '!' moved Y to.
        ElementCase{"second_element_after_step",
                    "!_",
                    {b(234, 123, 234, 143), b(234, 143, 237, 135), b(234, 143, 231, 135),
                     b(200, 123, 246, 123)}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// This uses the same '}' as the table case, but entry 0 is 45 percent high instead of 1, which
// moves the stroke's start from y 113 down to y 204.
TEST_F(ClueLayoutTest, RightThenDownUsesTheFontWidthForItsHeight) {
    // Entry 0 at 45 percent: w = 8, so the stroke starts (52·8)/4 = 104 below the top.
    KPoint square("}", 45, 0, 100, 0);
    square.lineRaise[0] = 0.2;
    LayOutClue(square, surface_, settings_, clueFont_, 52, kX, kY0);
    const std::vector<Line> expected{u(205, 204, 210, 204), u(210, 204, 210, 146),
                                     u(210, 146, 207, 204), u(210, 146, 213, 204)};
    EXPECT_EQ(surface_.lines(), expected);
}

TEST_F(ClueLayoutTest, LinesStackByTheirHeights) {
    LayOutClue(flat("ABC|DEF"), surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 2u);
    EXPECT_EQ(surface_.texts()[0].text, "ABC");
    EXPECT_EQ(surface_.texts()[0].y, kY0);
    EXPECT_EQ(surface_.texts()[1].text, "DEF");
    EXPECT_EQ(surface_.texts()[1].y, kY0 + 19);
    EXPECT_EQ(surface_.texts()[1].x, kX);
    EXPECT_EQ(surface_.texts()[0].font.height, 19);
    EXPECT_EQ(surface_.texts()[0].font.width, 7);
}

// '>' after text on the same line is printed as part of the text. After a break it becomes the
// arrow's four strokes (shaft, turn and two head lines), and the line's text loses it.
TEST_F(ClueLayoutTest, MarkupCountsOnlyAtTheStartOfALine) {
    LayOutClue(flat("ABC>"), surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 1u);
    EXPECT_EQ(surface_.texts()[0].text, "ABC>");
    EXPECT_TRUE(surface_.lines().empty());

    surface_.clear();
    LayOutClue(flat("ABC|>"), surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 1u);
    EXPECT_EQ(surface_.texts()[0].text, "ABC");
    EXPECT_EQ(surface_.lines().size(), 4u);
}

TEST_F(ClueLayoutTest, RuleSwallowsOneBreakAndLiesOnTheNextLine) {
    // An empty first line, the rule as line 2, X as line 3 directly under it.
    KPoint square = flat("|_|X");
    square.lineHeight[3] = 60;  // X takes line 3's height: 30 pixels
    LayOutClue(square, surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 1u);
    EXPECT_EQ(surface_.texts()[0].text, "X");
    EXPECT_EQ(surface_.texts()[0].y, kY0 + 19);
    EXPECT_EQ(surface_.texts()[0].font.height, 30);
    ASSERT_EQ(surface_.lines().size(), 1u);
    EXPECT_EQ(surface_.lines()[0].y1, kY0 + 19);

    // Other elements keep the break: '>' then an empty line, then X on line 3 as well.
    surface_.clear();
    LayOutClue(flat(">|X"), surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 1u);
    // '>' moves Y up by (2·50)/3 = 33 instead of adding a line height, and one 19-pixel line
    // follows before X.
    EXPECT_EQ(surface_.texts()[0].y, kY0 - 33 + 19);
}

TEST_F(ClueLayoutTest, TrailingBreakDrawsNoFurtherLine) {
    LayOutClue(flat("AB|"), surface_, settings_, clueFont_, 50, kX, kY0);
    EXPECT_EQ(surface_.texts().size(), 1u);
    surface_.clear();
    LayOutClue(flat("AB|CD"), surface_, settings_, clueFont_, 50, kX, kY0);
    EXPECT_EQ(surface_.texts().size(), 2u);
}

// 0xA3 at the start of a line makes the lines after it turn to 2700 and start 45 to the right.
// With centreText set, the unturned first line and the turned third line are still centred, the
// third one two lines (38 pixels) down.
TEST_F(ClueLayoutTest, CentredLinesAndVerticalTextAfterPound) {
    settings_.centreText = 1;
    LayOutClue(flat("AB|\xA3"
                    "CD|EF"),
               surface_, settings_, clueFont_, 50, kX, kY0);
    const auto& texts = surface_.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].centred);
    EXPECT_EQ(texts[0].rect, (Rect{kX - 2, kY0, kX + 50, kY0 + 50}));  // left: X − a/19
    EXPECT_EQ(texts[0].font.escapement, 0);

    EXPECT_FALSE(texts[1].centred);
    EXPECT_EQ(texts[1].text, "CD");
    EXPECT_EQ(texts[1].x, kX + 45);
    EXPECT_EQ(texts[1].y, kY0 + 19);
    EXPECT_EQ(texts[1].font.escapement, 2700);
    EXPECT_EQ(texts[1].font.orientation, 2700);

    EXPECT_TRUE(texts[2].centred);
    EXPECT_EQ(texts[2].rect.top, kY0 + 38);
    EXPECT_EQ(texts[2].font.escapement, 2700);
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

// Without centring, the marked line is still moved to kX + 45, and the next line returns to kX.
TEST_F(ClueLayoutTest, IndentAfterPoundAppliesWithoutCentring) {
    LayOutClue(flat("\xA3"
                    "CD|EF"),
               surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 2u);
    EXPECT_EQ(surface_.texts()[0].x, kX + 45);
    EXPECT_EQ(surface_.texts()[1].x, kX);
}

TEST_F(ClueLayoutTest, NothingWhenTooSmallOrNotVisible) {
    // With a = 0, no call reaches the surface at all.
    LayOutClue(flat("AB|^"), surface_, settings_, clueFont_, 0, kX, kY0);
    EXPECT_TRUE(surface_.ops().empty());

    // A visible area that does not reach the clue at (200, 100) ends the layout after a single
    // RectVisible query.
    surface_.visibleArea = Rect{0, 0, 100, 100};
    LayOutClue(flat("AB|^"), surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.ops().size(), 1u);
    EXPECT_EQ(surface_.ops()[0].kind, Kind::RectVisible);
}

TEST_F(ClueLayoutTest, OneFontServesLinesOfEqualLayout) {
    // With equal entries one CreateFont serves all four text lines; the '^' between them changes
    // no font.
    KPoint square;  // default layout: every entry alike apart from the raises
    square.MakeClue("ONE|TWO|^|THREE|FOUR");
    LayOutClue(square, surface_, settings_, clueFont_, 50, kX, kY0);
    EXPECT_EQ(surface_.opsOf(Kind::CreateFont).size(), 1u);
    EXPECT_EQ(surface_.texts().size(), 4u);
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

// The line sizes 19, 30 and 19 need a new font each time the size changes: three fonts plus the
// caller's own. The last SelectFont must hand back the caller's handle.
TEST_F(ClueLayoutTest, ChangedLineSizeMakesANewFontAndRestoresTheCallers) {
    KPoint square = flat("A|B|C");
    square.lineHeight[2] = 60;  // line 2 is 30 pixels high, lines 1 and 3 are 19
    const FontHandle callers = surface_.CreateFont(FontDescription{});
    surface_.SelectFont(callers);
    LayOutClue(square, surface_, settings_, clueFont_, 50, kX, kY0);

    const auto& texts = surface_.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font.height, 19);
    EXPECT_EQ(texts[1].font.height, 30);
    EXPECT_EQ(texts[2].font.height, 19);
    EXPECT_EQ(surface_.opsOf(Kind::CreateFont).size(), 4u);  // the caller's and three
    EXPECT_EQ(surface_.opsOf(Kind::SelectFont).back().handle, callers);
    // The caller's font is deselected and deleted before problems() is read, so no leftover handle
    // is counted.
    surface_.SelectFont(0);
    surface_.DeleteFont(callers);
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

TEST_F(ClueLayoutTest, FontFollowsClueFontHeightAndSqueeze) {
    clueFont_.height = -10;  // character height half the line height
    settings_.fontSqueeze = 50;
    settings_.letterWeight = 700;
    clueFont_.weight = 100;
    LayOutClue(flat("A"), surface_, settings_, clueFont_, 50, kX, kY0);
    ASSERT_EQ(surface_.texts().size(), 1u);
    EXPECT_EQ(surface_.texts()[0].font.height, -9);  // trunc(19 · −10 · 0.05)
    EXPECT_EQ(surface_.texts()[0].font.width, 3);    // trunc(7 · 0.5)
    // The weight comes from settings.letterWeight, not from the clue font's own 100.
    EXPECT_EQ(surface_.texts()[0].font.weight, 700);
}

TEST_F(ClueLayoutTest, LinesBeyondTheTenEntriesUseTheLast) {
    KPoint square = flat("1|2|3|4|5|6|7|8|9|10|11|12");
    square.lineHeight[9] = 60;
    LayOutClue(square, surface_, settings_, clueFont_, 50, kX, kY0);
    const auto& texts = surface_.texts();
    ASSERT_EQ(texts.size(), 12u);
    // Lines 1 to 8 are 19 high; lines 9 to 12 take entry 9's 30 pixels.
    EXPECT_EQ(texts[9].y, kY0 + 8 * 19 + 30);
    EXPECT_EQ(texts[11].y, kY0 + 8 * 19 + 3 * 30);
    EXPECT_EQ(texts[11].font.height, 30);
}

struct LineAtCase {
    const char* name;
    std::string text;
    int y;
    LineHit hit;
};

class LineAtTest : public ::testing::TestWithParam<LineAtCase> {};

TEST_P(LineAtTest, FindsTheLineUnderY) {
    // a = 50, heights 38 (19 pixels), no raises except line 3 at 0.2 (R = 10).
    KPoint square(GetParam().text, 38, 0, 100, 0);
    square.lineRaise[2] = 0.2;
    EXPECT_EQ(LineAt(square, 50, GetParam().y), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineAtTest,
    ::testing::Values(LineAtCase{"first_line", "AB|CD|EF", 5, {1, 19, 21}},
                      LineAtCase{"second_line", "AB|CD|EF", 21, {2, 19, 40}},
                      LineAtCase{"last_line_at_end", "AB|CD|EF", 45, {3, 19, 69}},
                      LineAtCase{"below_everything", "AB", 500, {1, 19, 21}},
                      // '!' on line 3: R + a/4 = 22; it reports its own line and R.
                      LineAtCase{"short_arrow", "A|B|!X", 50, {3, 10, 62}},
                      // '>' reports its step R − (2·a)/3.
                      LineAtCase{"arrow_up_step", ">", -40, {1, -33, -31}},
                      // '@' adds nothing and answers once the running value passed y.
                      LineAtCase{"divider_adds_nothing", "@X", 1, {1, 0, 2}},
                      // The rule swallows '|': X is line 2, directly after the rule.
                      LineAtCase{"rule_swallows_break", "_|X", 1, {1, 0, 2}},
                      LineAtCase{"after_rule", "_|X", 10, {2, 19, 21}},
                      // Markup after text is text: one line.
                      LineAtCase{"markup_inside_text", "A>B", 10, {1, 19, 21}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Layout values from a file can be anything: every position the layout computes from them
// stays in the drawable range (and no int overflows on the way, which UBSan would report).
struct ExtremeCase {
    const char* name;
    std::array<double, document::kLayoutEntries> document::RelaFont::*field;  // every entry
    double value;
    int a;
};

class ExtremeLayout : public ClueLayoutTest, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeLayout, PositionsStayInTheDrawableRange) {
    KPoint square("", 38, 0, 100, 0);
    // The value is written into all entries, so every line of the clue, whatever its index, uses
    // the extreme value.
    for (int e = 0; e < document::kLayoutEntries; ++e)
        (square.*GetParam().field)[e] = GetParam().value;
    // Every element, text lines between them, and vertical text at the end.
    square.MakeClue(
        "AB|_|^|~|>|\xBD|<|@|[|]|{|}|\xA4|#|!|CD|\xA3"
        "EF");
    settings_.centreText = 1;
    LayOutClue(square, surface_, settings_, clueFont_, GetParam().a, kX, kY0);
    // An empty stroke list would make the range checks below pass trivially.
    ASSERT_FALSE(surface_.lines().empty());
    auto inRange = [](int v) { return v >= -kDrawableLimit && v <= kDrawableLimit; };
    for (const Line& line : surface_.lines()) {
        EXPECT_TRUE(inRange(line.x1) && inRange(line.y1) && inRange(line.x2) && inRange(line.y2))
            << line.x1 << "," << line.y1 << " " << line.x2 << "," << line.y2;
    }
    for (const auto& text : surface_.texts()) {
        EXPECT_TRUE(inRange(text.x) && inRange(text.y));
        EXPECT_TRUE(inRange(text.font.height) && inRange(text.font.width));
    }
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
    // LineAt is asked at the limit itself, beyond every line, so it walks the whole clue with the
    // extreme entries.
    const LineHit hit = LineAt(square, GetParam().a, kDrawableLimit);
    EXPECT_TRUE(inRange(hit.height) && inRange(hit.bottom));
}

// hugeSquare uses a = INT_MAX with an ordinary raise, where products such as 2·a no longer fit in
// an int. The other cases push a single array to ±1e9, or to 1e300 for the raise.
INSTANTIATE_TEST_SUITE_P(
    Values, ExtremeLayout,
    ::testing::Values(ExtremeCase{"raise", &document::RelaFont::lineRaise, 1e9, 50},
                      ExtremeCase{"raiseUp", &document::RelaFont::lineRaise, -1e9, 50},
                      ExtremeCase{"raiseHuge", &document::RelaFont::lineRaise, 1e300, 50},
                      ExtremeCase{"lineHeight", &document::RelaFont::lineHeight, 1e9, 50},
                      ExtremeCase{"lineHeightNegative", &document::RelaFont::lineHeight, -1e9, 50},
                      ExtremeCase{"widthRatio", &document::RelaFont::widthRatio, 1e9, 50},
                      ExtremeCase{"hugeSquare", &document::RelaFont::lineRaise, 0.5, 2147483647}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace render
