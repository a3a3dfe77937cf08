#include "writecrosswordimage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

#include "bmpfile.h"
#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"
#include "largeimage.h"
#include "paintimage.h"
#include "picturepixels.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/writefailure.h"
#include "qimagedib.h"
#include "tiffbw.h"
#include "tiffcmyk.h"

namespace output {

namespace {

constexpr const char* kCannotCreate =
    "Could Not Create Bitmap\nProbably insufficient memory \nBye more memory or change the "
    "screen resolution to only 256 color or less and try again";

// The window's view as the export paints it: a copy with margin 1, without the cursor, scaled
// so that the crossword fills the image.
struct StretchedView {
    render::CrosswordView view;
    double scaleX = 1, scaleY = 1;
    render::Rect area;
};

StretchedView stretchedView(const QImage& image, const render::CrosswordView& window,
                            int clientHeight) {
    StretchedView stretched;
    stretched.view = window;
    stretched.view.margin = 1;
    const render::GridSize grid = render::GridExtent(stretched.view, clientHeight);
    // Independent scales: the crossword fills the image, stretched where the proportions differ.
    stretched.scaleX = static_cast<double>(image.width()) / static_cast<double>(grid.width);
    stretched.scaleY = static_cast<double>(image.height()) / static_cast<double>(grid.height);
    stretched.area = {0, 0, static_cast<int>(grid.width), static_cast<int>(grid.height)};
    return stretched;
}

render::PaintResult paintStretched(QImage& image, const StretchedView& stretched, int clientHeight,
                                   const render::DrawSettings& settings) {
    QPainter painter(&image);
    painter.scale(stretched.scaleX, stretched.scaleY);
    render::QtSurface surface(painter, stretched.area);
    return render::PaintGrid(stretched.view, settings, surface, clientHeight,
                             render::CursorMark::Hidden);
}

// The pixels the CMYK TIFF separates as pictures: none in other formats.
PictureMask picturePixels(QImage& image, const StretchedView& stretched,
                          const render::PaintResult& painted, int clientHeight,
                          const render::DrawSettings& settings, const ExportSettings& export_) {
    if (export_.format != OutputFormat::Tiff || export_.colourMode == kBlackAndWhite ||
        stretched.view.doc.pictures.empty())
        return {};
    const auto repaint = [&](render::DrawSurface& surface) {
        render::PaintGrid(stretched.view, settings, surface, clientHeight,
                          render::CursorMark::Hidden);
    };
    return findPicturePixels(image, QTransform::fromScale(stretched.scaleX, stretched.scaleY),
                             stretched.view.doc.pictures, stretched.view.margin, painted.square,
                             repaint);
}

constexpr std::size_t kStreamBufferBytes = 256 * 1024;

// Written in full to a file beside `path` that replaces it only when complete: a failed write
// leaves the old file (or none) and no part of the new one; `reason` says why it failed.
WriteResult writeFile(const std::string& path, const ExportSettings& export_, DibSource& dib,
                      const PictureMask& pictures, const RowProgress& progress,
                      std::string& reason) {
    // The writers hand over a row or less at a time: a large buffer makes that a few write
    // calls per file, not one per 4 KiB. Made first, so that it outlives the stream.
    std::vector<char> buffer(kStreamBufferBytes);
    platform::ReplacingFile replacing(path);
    std::FILE* file = replacing.stream();
    if (!file) {
        reason = replacing.reason();
        return WriteResult::Failed;
    }
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    WriteResult result;
    if (export_.format == OutputFormat::Bmp)
        result = writeBmp(file, dib, progress);
    else if (export_.colourMode == kBlackAndWhite)
        result = writeBwTiff(file, export_.width, export_.height, dib, progress);
    else
        result = writeCmykTiff(file, export_.width, export_.height, dib, export_.resolution,
                               progress, pictures);
    if (result == WriteResult::Written && replacing.commit() != platform::WriteError::None)
        result = WriteResult::Failed;
    if (result == WriteResult::Failed) reason = replacing.reason();
    return result;
}

}  // namespace

WriteResult WriteCrosswordImage(const render::CrosswordView& view, int clientHeight,
                                const render::DrawSettings& settings, const ExportSettings& export_,
                                const std::string& path, const ImageExportOptions& options) {
    const auto tell = [&](const char* stage, int percent) {
        if (options.progress) options.progress(stage, percent);
    };
    const bool blackAndWhite = export_.colourMode == kBlackAndWhite;
    // A black-and-white TIFF keeps whole bytes of eight columns: the crossword is painted into
    // that width, so that the file holds all of it, the right frame line included.
    int paintWidth = export_.width;
    if (blackAndWhite && export_.format == OutputFormat::Tiff && paintWidth >= 8)
        paintWidth = paintWidth / 8 * 8;
    QImage image;
    if (paintWidth > 0 && export_.height > 0 && imageSizeAllowed({paintWidth, export_.height}) &&
        render::GridExtent(view, clientHeight).width > 0)
        image = newRgb32Image(paintWidth, export_.height);
    if (image.isNull()) {
        platform::showMessage(kCannotCreate, "Creation error");
        return WriteResult::Refused;
    }
    if (export_.format == OutputFormat::Tiff &&
        (paintWidth > kMaxTiffSide || export_.height > kMaxTiffSide)) {
        // The file's width and height fields hold 16 bits.
        platform::showMessage("A TIFF file can be at most " + std::to_string(kMaxTiffSide) +
                                  " pixels wide and high; this picture would be " +
                                  std::to_string(paintWidth) + " x " +
                                  std::to_string(export_.height) + ".",
                              "Export", platform::Icon::Exclamation);
        return WriteResult::Refused;
    }
    tell("Painting", 0);
    const render::Rgb bg = export_.background;
    image.fill(QColor(bg.red, bg.green, bg.blue));
    const StretchedView stretched = stretchedView(image, view, clientHeight);
    const render::PaintResult painted = paintStretched(image, stretched, clientHeight, settings);
    const PictureMask pictures =
        picturePixels(image, stretched, painted, clientHeight, settings, export_);

    ColourDibOfImage colourDib(image, export_.resolution);
    MonoDibOfImage monoDib(image, export_.resolution);
    if (options.useClipboard && QGuiApplication::clipboard()) {
        // Every export replaces the clipboard's contents, whatever then becomes of the file.
        QGuiApplication::clipboard()->setImage(blackAndWhite ? monoImage(monoDib) : image);
    }
    DibSource& dib = blackAndWhite ? static_cast<DibSource&>(monoDib) : colourDib;
    int shown = -1;
    const RowProgress rows = [&](int done, int total) {
        const int percent = static_cast<int>(100LL * done / std::max(1, total));
        if (percent != shown) tell("Writing", shown = percent);
    };
    std::string reason;
    const WriteResult result = writeFile(path, export_, dib, pictures, rows, reason);
    if (result == WriteResult::Failed) {
        platform::showMessage(
            platform::withWriteFailure(options.useClipboard
                                           ? "Error on save - but the picture is on the clipboard"
                                           : "Error on save",
                                       reason),
            path);
    }
    return result;
}

}  // namespace output
