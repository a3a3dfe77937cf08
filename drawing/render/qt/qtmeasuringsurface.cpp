/*
 * Builds a 1x1 image, painter and QtSurface, in member order, for measuring text.
 */
#include "drawing/render/qt/qtmeasuringsurface.h"

namespace render {

QtMeasuringSurface::QtMeasuringSurface()
    : device_(1, 1, QImage::Format_RGB32),
      painter_(&device_),
      surface_(painter_, Rect{0, 0, 1, 1}) {}

}  // namespace render
