#pragma once
// A blank RGB32 image for export-sized pictures. A 10000 x 10000 picture is 400 MB: touched
// page by page at 4 KiB, the first fill alone took longer than painting and writing it, so a
// large image asks the kernel for huge pages where it grants them.
#include <QImage>

namespace output {

// An uninitialised `width` x `height` RGB32 image (rows of width x 4 bytes); null when the
// memory cannot be had.
QImage newRgb32Image(int width, int height);

}  // namespace output
