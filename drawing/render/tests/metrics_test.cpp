/*
 * Checks the pixel metrics of squares, clue lines and their fonts, and the steps that adjust a
 * line layout. A RelaFont holds per-entry line heights as percentages of the square height, width
 * ratios that default to 0.36, and raises as fractions of the square height. A line number picks
 * which entries are used. The expected values trace each product and how it is rounded or cut. The
 * last test checks that huge inputs saturate instead of overflowing.
 */
#include "drawing/render/metrics.h"

#include <gtest/gtest.h>

#include "drawing/render/paintgrid.h"

namespace render {
namespace {

TEST(SquareSize, FollowsClientHeightZoomAndSqueeze) {
    EXPECT_EQ(squareHeightFor(600, 1.0, 10), 50);
    // The width is the height times the squeeze: 50 · 0.8 = 40.
    EXPECT_EQ(squareWidthFor(50, 0.8), 40);
    EXPECT_EQ(squareHeightFor(600, 1.09, 10), 54);  // 54.5 cut toward zero
    // A negative squeeze is passed through here unchanged: 50 · −0.5 = −25.
    EXPECT_EQ(squareWidthFor(50, -0.5), -25);

    CrosswordView view;
    view.doc = document::Crossword(13, 10);
    view.zoom = 1.0;
    view.squeeze = 0.8;
    // The extent is the span of the squares plus 2 pixels: 13 · 40 + 2 = 522 and 10 · 50 + 2 =
    // 502.
    const GridSize extent = GridExtent(view, 600);
    EXPECT_EQ(extent.width, 522);
    EXPECT_EQ(extent.height, 502);
    EXPECT_EQ(extent.square.height, 50);
    EXPECT_EQ(extent.square.width, 40);
}

TEST(LineMetrics, PixelsOfALine) {
    RelaFont layout;
    layout.ResetLines(38, 0, 100, 0);
    EXPECT_EQ(LineHeightPx(layout, 50, 1), 19);
    EXPECT_EQ(FontWidthPx(layout, 50, 1), 7);  // 6.84 rounded
    FontDescription base;
    // At 100 percent, clueFontOfLine carries both pixel sizes into the font unchanged.
    const FontDescription font = clueFontOfLine(layout, base, 50, 1, 100);
    EXPECT_EQ(font.height, 19);
    EXPECT_EQ(font.width, 7);

    layout.lineRaise[1] = -0.1;
    EXPECT_EQ(RaisePx(layout, 55, 2), -5);  // −5.5 cut toward zero
    EXPECT_EQ(RaisePx(layout, 55, 0), 0);
}

TEST(LineMetrics, HeightFromEntryLWidthAndRaiseFromEntryLMinusOne) {
    RelaFont layout;
    layout.ResetLines(40, 0, 100, 0);
    layout.lineHeight[2] = 60;
    layout.lineRaise[2] = 0.5;
    // Line 2: height from entry 2, width and raise from entry 1.
    EXPECT_EQ(LineHeightPx(layout, 100, 2), 60);
    EXPECT_EQ(FontWidthPx(layout, 100, 2), 14);  // 100 · 0.40 · 0.36 = 14.4
    EXPECT_EQ(RaisePx(layout, 100, 2), 0);
    // Line 3: width and raise from entry 2.
    EXPECT_EQ(FontWidthPx(layout, 100, 3), 22);  // 21.6 rounded
    EXPECT_EQ(RaisePx(layout, 100, 3), 50);
    // Beyond the entries: everything from entry 9.
    layout.lineHeight[9] = 80;
    EXPECT_EQ(LineHeightPx(layout, 100, 9), 80);
    EXPECT_EQ(LineHeightPx(layout, 100, 14), 80);
    EXPECT_EQ(FontWidthPx(layout, 100, 14), 29);  // 28.8 rounded
}

TEST(LineMetrics, FontCheckComparesTheUnroundedWidth) {
    RelaFont layout;
    layout.ResetLines(38, 0, 100, 0);
    FontDescription base;
    const LineFontSize size = clueFontSize(layout, base, 50, 1, 90);
    EXPECT_EQ(size.width, 6);  // 7 · 0.9 = 6.3
    const FontDescription made = clueFontOfLine(layout, base, 50, 1, 90);
    // A font of width 6 never serves a product of 6.3: the check makes a new font each time.
    EXPECT_FALSE(fontServes(made, size));
    EXPECT_TRUE(fontServes(clueFontOfLine(layout, base, 50, 1, 100),
                           clueFontSize(layout, base, 50, 1, 100)));
}

TEST(Adjustments, StepsActOnTheirEntries) {
    RelaFont layout;
    // Without ResetLines, every entry starts at a line height of 45 percent.
    ScaleHeight(layout, 2, 1.02);  // Bigger on line 2: entry 2
    EXPECT_DOUBLE_EQ(layout.lineHeight[2], 45.0 * 1.02);
    EXPECT_DOUBLE_EQ(layout.lineHeight[1], 45.0);

    layout.widthRatio[1] = 0.5;
    ScaleWidth(layout, 2, 0.98);  // first Narrower only sets the default ratio
    EXPECT_EQ(layout.widthSet[1], 1);
    EXPECT_DOUBLE_EQ(layout.widthRatio[1], 0.36);
    ScaleWidth(layout, 2, 0.98);
    EXPECT_DOUBLE_EQ(layout.widthRatio[1], 0.36 * 0.98);
    // ResetWidth clears the flag and restores the default ratio.
    ResetWidth(layout, 2);
    EXPECT_EQ(layout.widthSet[1], 0);
    EXPECT_DOUBLE_EQ(layout.widthRatio[1], 0.36);

    ShiftRaise(layout, 1, 0.03);
    EXPECT_DOUBLE_EQ(layout.lineRaise[0], 0.03);
    SetRaise(layout, 50, -10, 3);
    EXPECT_DOUBLE_EQ(layout.lineRaise[2], -0.2);
}

TEST(Adjustments, LineZeroActsOnEveryEntry) {
    RelaFont layout;
    ScaleHeight(layout, 0, 0.98);
    ShiftRaise(layout, 0, -0.03);
    // SetRaise replaces the shifted raise instead of adding to it: each entry ends at 4 / 40 =
    // 0.1, not 0.07.
    SetRaise(layout, 40, 4, 0);
    for (int e = 0; e < document::kLayoutEntries; ++e) {
        EXPECT_DOUBLE_EQ(layout.lineHeight[e], 45.0 * 0.98) << e;
        EXPECT_DOUBLE_EQ(layout.lineRaise[e], 0.1) << e;
    }
}

TEST(LineMetrics, ProductsInFloatingPointAndFontsCutToTheDrawableRange) {
    RelaFont layout;
    layout.ResetLines(1e9, 0, 100, 0);  // a line height of 1e9 percent
    layout.widthRatio[0] = 1e9;
    FontDescription base;  // height 20: the line height times 20 leaves the int range
    const LineFontSize size = clueFontSize(layout, base, 50, 1, 100);
    // Both sizes are clamped to ±kDrawableLimit, and the negative side is clamped too.
    EXPECT_EQ(size.height, kDrawableLimit);
    EXPECT_EQ(size.width, kDrawableLimit);
    base.height = -2147483647 - 1;
    EXPECT_EQ(clueFontSize(layout, base, 50, 1, 100).height, -kDrawableLimit);
    layout.lineRaise[0] = 1e300;
    // RaisePx saturates to the int range, not to kDrawableLimit.
    EXPECT_EQ(RaisePx(layout, 50, 1), 2147483647);
}

}  // namespace
}  // namespace render
