/*
 * Tests PreviewLayout, which for a page size tracks the page or pair of pages shown, the page
 * range that painting can narrow, and the rectangles pages take in the client area. Steps such as
 * morePages, next and previous are given the last page and are checked through pageText. A
 * landscape page is made by swapping the portrait width and height.
 */
#include "drawing/output/previewlayout.h"

#include <gtest/gtest.h>

namespace output {
namespace {

constexpr int kA4Width = 4961, kA4Height = 7016;  // portrait page pixels at 600 dpi

TEST(PreviewLayout, MorePagesIsOfferedForPortraitPagesOnly) {
    EXPECT_TRUE(PreviewLayout(kA4Width, kA4Height).canMorePages());
    EXPECT_TRUE(PreviewLayout(500, 500).canMorePages());
    EXPECT_FALSE(PreviewLayout(kA4Height, kA4Width).canMorePages());
}

// With a last page of 1, two pages show page 1 beside page 0, which stands for the empty page.
// Stepping on from there changes nothing, and onePage returns to the single page.
TEST(PreviewLayout, OnePagePrintoutShowsNoNextPageAndTwoPagesBesideAnEmptyOne) {
    PreviewLayout layout(kA4Width, kA4Height);
    EXPECT_EQ(layout.pageText(), "Page 1");
    EXPECT_FALSE(layout.canPrevious());
    EXPECT_FALSE(layout.canNext(1)) << "the first painted page narrows the range to 1..1";
    EXPECT_TRUE(layout.canNext(3)) << "before it is painted the range is longer";
    layout.morePages(1);
    EXPECT_TRUE(layout.twoPages());
    EXPECT_EQ(layout.secondPage(), 0) << "the empty page";
    EXPECT_EQ(layout.pageText(), "Page 1 - 0");
    EXPECT_FALSE(layout.canNext(1)) << "nothing follows the empty page";
    layout.next(1);
    EXPECT_EQ(layout.pageText(), "Page 1 - 0");
    layout.onePage();
    EXPECT_FALSE(layout.twoPages());
    EXPECT_EQ(layout.pageText(), "Page 1");
}

// A pair moves one page at a time, 1 - 2, 2 - 3, 3 - 4, and stops when its second page is the
// last. A single page stops at the last page itself.
TEST(PreviewLayout, PagesStepWithinTheRange) {
    PreviewLayout layout(kA4Width, kA4Height);
    layout.morePages(4);
    EXPECT_EQ(layout.pageText(), "Page 1 - 2");
    layout.next(4);
    layout.next(4);
    EXPECT_EQ(layout.pageText(), "Page 3 - 4");
    layout.next(4);
    EXPECT_EQ(layout.pageText(), "Page 3 - 4") << "the last page is the range's last";
    layout.previous(1);
    EXPECT_EQ(layout.pageText(), "Page 2 - 3");
    layout.onePage();
    layout.next(4);
    layout.next(4);
    EXPECT_EQ(layout.pageText(), "Page 4");
    // Two pages asked for on the last page: the first steps back one.
    layout.morePages(4);
    EXPECT_EQ(layout.pageText(), "Page 3 - 4");
}

TEST(PreviewLayout, ThePageKeepsItsShapeInsideTheClient) {
    struct Case {
        const char* name;
        int pageWidth, pageHeight, clientWidth, clientHeight;
        PreviewRect first;
    };
    // Each rectangle is left, top, right, bottom, starting 15 in from the client's top-left
    // corner.
    const Case cases[] = {
        // Height-bound: 570 high, width 67 % of it.
        {"portrait page, wide client", kA4Width, kA4Height, 1000, 600, {15, 15, 396, 585}},
        // Width-bound: 270 wide, height 134 % of it.
        {"portrait page, tall client", kA4Width, kA4Height, 300, 900, {15, 15, 285, 376}},
        {"landscape page, wide client", kA4Height, kA4Width, 1000, 500, {15, 15, 644, 485}},
        {"landscape page, tall client", kA4Height, kA4Width, 600, 900, {15, 15, 585, 396}},
    };
    for (const Case& c : cases) {
        const PreviewLayout layout(c.pageWidth, c.pageHeight);
        EXPECT_EQ(layout.firstPageRect(c.clientWidth, c.clientHeight), c.first) << c.name;
        const PreviewRect second = layout.secondPageRect(c.clientWidth, c.clientHeight);
        // The second page stands 30 to the right of the first, with the same width, top and
        // bottom.
        EXPECT_EQ(second.left, c.first.right + 30) << c.name;
        EXPECT_EQ(second.right - second.left, c.first.right - c.first.left) << c.name;
        EXPECT_EQ(second.top, c.first.top) << c.name;
        EXPECT_EQ(second.bottom, c.first.bottom) << c.name;
    }
}

}  // namespace
}  // namespace output
