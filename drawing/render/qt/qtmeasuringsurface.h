#pragma once
// A Qt surface that draws nowhere, for measuring text in the fonts the screen and the exports
// make: the legibility check and the fitting of clue text measure with it.
#include <QImage>
#include <QPainter>

#include "drawing/render/qt/qtsurface.h"

namespace render {

class QtMeasuringSurface {
public:
    QtMeasuringSurface();
    QtMeasuringSurface(const QtMeasuringSurface&) = delete;
    QtMeasuringSurface& operator=(const QtMeasuringSurface&) = delete;

    DrawSurface& surface() { return surface_; }

private:
    // Any device will do: nothing is drawn on it. Declared in the order they are made.
    QImage device_;
    QPainter painter_;
    QtSurface surface_;
};

}  // namespace render
