/*
 * Sizes, checks and paints the picture of a crossword view. The size is the grid extent for the
 * client height plus margins, the check bounds it, and painting fills a fresh image with white
 * before PaintGrid draws through a QtSurface.
 */
#include "paintimage.h"

#include <QPainter>
#include <algorithm>

#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"
#include "largeimage.h"

namespace output {

ImageSize paintedImageSize(const render::CrosswordView& view, int clientHeight) {
    const render::GridSize extent = render::GridExtent(view, clientHeight);
    // Margin 10 with a grid 500 wide gives 2 x 10 + 1 + 500 = 521 pixels.
    const long long margins = 2LL * view.margin + 1;
    return {std::max(1LL, margins + extent.width), std::max(1LL, margins + extent.height)};
}

bool imageSizeAllowed(const ImageSize& size) {
    // Both sides must be within the limit and so must the area: 100000 x 100000 passes the side
    // test but fails the 400 million pixel limit.
    return size.width <= kMaxImageSide && size.height <= kMaxImageSide &&
           size.width * size.height <= kMaxImagePixels;
}

QImage paintToImage(const render::CrosswordView& view, const render::DrawSettings& settings,
                    int clientHeight, render::CursorMark cursor) {
    const ImageSize size = paintedImageSize(view, clientHeight);
    if (!imageSizeAllowed(size)) return {};
    // The casts keep the value, since both sides are at most 100000 here.
    QImage image = newRgb32Image(static_cast<int>(size.width), static_cast<int>(size.height));
    if (image.isNull()) return image;
    // newRgb32Image leaves the pixels uninitialised, so the white fill is what the grid is painted
    // on.
    image.fill(Qt::white);
    {
        // The painter is scoped so that it ends before the image is returned.
        QPainter painter(&image);
        const render::Rect area{0, 0, image.width(), image.height()};
        render::QtSurface surface(painter, area);
        render::PaintGrid(view, settings, surface, clientHeight, cursor);
    }
    return image;
}

}  // namespace output
