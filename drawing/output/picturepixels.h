#pragma once
// Finding the pixels of a painted crossword image that show its pictures, so that the CMYK
// writer can separate them as pictures: the crossword is painted twice more over the parts of
// the image that hold pictures, every picture replaced by a solid key colour (a different one each
// time); a pixel holding the key both times belongs to a picture and nothing was drawn over it.
// The image is put back as it was.
#include <QImage>
#include <QTransform>
#include <functional>

#include "drawing/document/tegning.h"
#include "drawing/render/drawsurface.h"
#include "drawing/render/metrics.h"
#include "picturemask.h"

namespace output {

// Paints the crossword through `surface` exactly as the image was painted.
using RepaintThrough = std::function<void(render::DrawSurface& surface)>;

// `image` (RGB32) was painted through `transform` (drawing units to pixels) with `pictures`
// anchored at `margin` on squares of `square`. Paints over the pictures' parts of the image
// (overlapping pictures make one part) and restores them; holds a copy of one part at a time.
// No pictures, no work.
PictureMask findPicturePixels(QImage& image, const QTransform& transform,
                              const document::PictureList& pictures, int margin,
                              const render::SquareSize& square, const RepaintThrough& repaint);

}  // namespace output
