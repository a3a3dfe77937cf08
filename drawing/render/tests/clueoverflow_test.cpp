#include "drawing/render/clueoverflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/render/testsupport/recordingsurface.h"

namespace render {
namespace {

using Edge = LineOverflow::Edge;
using Kind = RecordingSurface::Kind;

// a = 50 with every entry 38 percent high and not raised: lines of 19 pixels, the font 19
// pixels high; every character 12 pixels wide, so four fit across the square and five do not.
constexpr int kA = 50;
constexpr int kX = 200;
constexpr int kY0 = 100;

struct OverflowCase {
    const char* name;
    std::string text;
    int centreText;
    std::vector<LineOverflow> expected;
};

class ClueOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(ClueOverflow, FindsTheLinesPastTheEdges) {
    DrawSettings settings;
    settings.centreText = GetParam().centreText;
    RecordingSurface surface;
    const KPoint square(GetParam().text, 38, 0, 100, 0);
    EXPECT_EQ(findClueOverflow(square, surface, settings, FontDescription{}, kA, kX, kY0),
              GetParam().expected);
    // Measured, never drawn, and every font and pen made is freed.
    for (Kind drawn : {Kind::MoveTo, Kind::LineTo, Kind::TextOut, Kind::DrawCentredText})
        EXPECT_TRUE(surface.opsOf(drawn).empty());
    EXPECT_EQ(surface.problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClueOverflow,
    ::testing::Values(
        OverflowCase{"two_lines_that_fit", "ABCD|EFGH", 0, {}},
        OverflowCase{"long_single_line", "ABCDE", 0, {{1, Edge::Right, 100, 19}}},
        OverflowCase{"second_line_too_long", "AB|ABCDEFG", 0, {{2, Edge::Right, 119, 19}}},
        OverflowCase{"too_tall", "A|B|C", 0, {{3, Edge::Bottom, 138, 19}}},
        OverflowCase{
            "too_tall_and_too_long_is_the_bottom", "A|B|CDEFGH", 0, {{3, Edge::Bottom, 138, 19}}},
        // Elements reach into the next square on purpose and take line numbers.
        OverflowCase{
            "elements_do_not_count_but_number", "|>|__|ABCDE", 0, {{5, Edge::Right, 105, 19}}},
        OverflowCase{"centred_that_fits", "ABCD", 1, {}},
        OverflowCase{"centred_wider_than_its_rectangle", "ABCDE", 1, {{1, Edge::Right, 100, 19}}},
        OverflowCase{"vertical_text_that_fits",
                     "\xA3"
                     "ABC",
                     0,
                     {}},
        OverflowCase{"vertical_text_too_long",
                     "\xA3"
                     "ABCDE",
                     0,
                     {{1, Edge::Bottom, 100, 60}}}),
    [](const auto& row) { return std::string(row.param.name); });

// The grid's squares start their text a/20 inside the left edge, and a squeezed square is
// narrower than high: the square's own rectangle decides.
TEST(ClueOverflowBox, TheSquaresOwnRectangleDecides) {
    RecordingSurface surface;
    const KPoint square("ABCD", 38, 0, 100, 0);
    const DrawSettings settings;
    EXPECT_TRUE(findClueOverflow(square, surface, settings, {}, kA, kX, kY0).empty());
    const Rect squeezed{kX - 2, kY0, kX + 40, kY0 + kA};
    EXPECT_EQ(findClueOverflow(square, surface, settings, {}, kA, kX, kY0, squeezed),
              (std::vector<LineOverflow>{{1, Edge::Right, 100, 19}}));
}

// Measured in the surface's own widths, even where the surface paints nothing.
TEST(ClueOverflowBox, MeasuresWithTheSurfacesWidthsOutsideThePaintedArea) {
    RecordingSurface surface;
    surface.visibleArea = Rect{0, 0, 10, 10};
    surface.charWidths['W'] = AbcWidth{0, 30, 0};
    const KPoint square("WW|AA", 38, 0, 100, 0);
    EXPECT_EQ(findClueOverflow(square, surface, DrawSettings{}, {}, kA, kX, kY0),
              (std::vector<LineOverflow>{{1, Edge::Right, 100, 19}}));
}

}  // namespace
}  // namespace render
