#pragma once
// Thumbnails of the collection's pictures, all of one size so the grid lines up.
#include <QPixmap>
#include <QSize>
#include <string>

namespace picturechooser {

// The picture at the native `path` scaled to fit `box` (proportions kept, centred on white,
// a thin grey frame around the box). Null when the file cannot be read as an image.
QPixmap makeThumbnail(const std::string& path, QSize box);

// What stands for a picture whose file is missing or unreadable: a grey cross in the frame.
QPixmap missingThumbnail(QSize box);

}  // namespace picturechooser
