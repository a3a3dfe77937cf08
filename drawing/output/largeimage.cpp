#include "largeimage.h"

#include <sys/mman.h>

#include <cstdlib>

namespace output {

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;

void freeImageMemory(void* memory) { std::free(memory); }

}  // namespace

QImage newRgb32Image(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t bytesPerLine = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
    // Small pictures gain nothing from whole huge pages.
    if (bytes < 2 * kHugePage) return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory) return {};
    // Only advice: without it (or where refused) the image works the same, only slower to fill.
    (void)::madvise(memory, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(bytesPerLine),
                  QImage::Format_RGB32, freeImageMemory, memory);
}

}  // namespace output
