#pragma once
// The pictures of the suite's collection, drawn with QPainter: arrows, symbols and small
// drawings, grouped as the medium's sub-folders A, B and C.
#include <QPainter>
#include <span>

namespace picturechooser {

struct PictureDrawing {
    const char* fileName;
    const char* caption;
    // Paints on a 100 x 100 canvas of white (the caller scales it to the picture's size).
    void (*paint)(QPainter&);
};

struct DrawingGroup {
    const char* folder;
    const char* caption;
    std::span<const PictureDrawing> pictures;
};

std::span<const DrawingGroup> collectionDrawings();

}  // namespace picturechooser
