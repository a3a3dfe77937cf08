#pragma once
// Painting a crossword view into an image, as a window of a given client height shows it:
// the one way the command line, the help pictures and image export make a picture of a grid.
#include <QImage>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/paintgrid.h"

namespace output {

// Refuse pictures beyond these sizes rather than fail to allocate them.
constexpr long long kMaxImageSide = 100000;
constexpr long long kMaxImagePixels = 400LL * 1000 * 1000;

struct ImageSize {
    long long width = 0;
    long long height = 0;
};

// Room for the whole grid and its margin on both sides, and the frame's last pixel: at least
// 1 x 1. Computed in 64 bits, so an extreme zoom or squeeze gives its true size.
ImageSize paintedImageSize(const render::CrosswordView& view, int clientHeight);
// Whether an image of that size may be made.
bool imageSizeAllowed(const ImageSize& size);

// The view painted on white into an image of paintedImageSize, through the grid painting with
// `settings`, the cursor square marked or not as `cursor` says. A null image when the size is
// not allowed or the memory cannot be had.
QImage paintToImage(const render::CrosswordView& view, const render::DrawSettings& settings,
                    int clientHeight, render::CursorMark cursor);

}  // namespace output
