#include "drawing/output/paintimage.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "drawing/output/largeimage.h"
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

// A large image lives in memory of its own: copies share it until written to and it is freed
// once, after the last of them (the sanitizers see a double or early free).
TEST_F(PaintImageTest, LargeImageMemoryOutlivesTheOriginalAndDetachesOnWrite) {
    QImage copy;
    {
        QImage image = newRgb32Image(2100, 2100);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.bytesPerLine(), 2100 * 4);
        image.fill(Qt::white);
        copy = image;
        image.setPixel(5, 5, qRgb(1, 2, 3));
        EXPECT_EQ(copy.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "the copy keeps the old pixel";
    }
    copy.setPixel(2099, 2099, qRgb(0, 0, 0));
    EXPECT_EQ(copy.pixel(2099, 2099) & 0xFFFFFF, 0u);
    EXPECT_TRUE(newRgb32Image(0, 10).isNull());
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
