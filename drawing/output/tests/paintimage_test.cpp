#include "drawing/output/paintimage.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "drawing/output/tests/testapplication.h"

namespace output {
namespace {

class PaintImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { makeTestApplication<QGuiApplication>(); }
};

TEST_F(PaintImageTest, PaintToImageHoldsTheWholeGrid) {
    render::DrawSettings settings;
    render::CrosswordView view = render::newCrosswordView(settings);
    view.zoom = 1.0;
    const QImage image = paintToImage(view, settings, 600, render::CursorMark::Shown);
    // Squares of 50: 13 x 50 + 2 and 10 x 50 + 2, a margin of 10 on each side and one pixel.
    ASSERT_EQ(image.size(), QSize(673, 523));
    EXPECT_EQ(image.pixel(660, 300) & 0xFFFFFF, 0xC80000u);  // the red frame's right side
    EXPECT_EQ(image.pixel(35, 35) & 0xFFFFFF, 0xFFFF00u);    // the cursor square
    EXPECT_EQ(
        paintToImage(view, settings, 600, render::CursorMark::Hidden).pixel(35, 35) & 0xFFFFFF,
        0xFFFFFFu);

    view.zoom = 1e300;
    EXPECT_FALSE(imageSizeAllowed(paintedImageSize(view, 600)));
    EXPECT_TRUE(paintToImage(view, settings, 600, render::CursorMark::Shown).isNull());
}

TEST_F(PaintImageTest, ExtremeLayoutValuesPaintThroughTheSurface) {
    render::DrawSettings settings;
    settings.lineThickness = 2147483647;
    settings.arrowThickness = 2147483647;
    render::CrosswordView view = render::newCrosswordView(settings);
    view.zoom = 1.0;
    for (double value : {1e9, -1e9}) {
        document::KPoint square("HUGE|^|]|}|TEXT", 38, 0, 100, 0);
        square.lineHeight.fill(value);
        square.lineRaise.fill(value);
        view.doc.grid.at(2, 2) = square;
        EXPECT_FALSE(paintToImage(view, settings, 600, render::CursorMark::Shown).isNull())
            << value;
    }
}

}  // namespace
}  // namespace output
