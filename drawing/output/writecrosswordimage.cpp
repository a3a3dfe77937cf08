#include "writecrosswordimage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "bmpfile.h"
#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"
#include "paintimage.h"
#include "platform/messages.h"
#include "qimagedib.h"
#include "tiffbw.h"
#include "tiffcmyk.h"

namespace output {

namespace {

constexpr const char* kCannotCreate =
    "Could Not Create Bitmap\nProbably insufficient memory \nBye more memory or change the "
    "screen resolution to only 256 color or less and try again";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Paints a copy of the window's view with margin 1, without the cursor.
void paintStretched(QImage& image, const render::CrosswordView& window, int clientHeight,
                    const render::DrawSettings& settings) {
    render::CrosswordView view = window;
    view.margin = 1;
    const render::GridSize grid = render::GridExtent(view, clientHeight);
    QPainter painter(&image);
    // Independent scales: the crossword fills the image, stretched where the proportions differ.
    painter.scale(static_cast<double>(image.width()) / static_cast<double>(grid.width),
                  static_cast<double>(image.height()) / static_cast<double>(grid.height));
    const render::Rect area{0, 0, static_cast<int>(grid.width), static_cast<int>(grid.height)};
    render::QtSurface surface(painter, area);
    render::PaintGrid(view, settings, surface, clientHeight, render::CursorMark::Hidden);
}

WriteResult writeFile(const std::string& path, const ExportSettings& export_, DibSource& dib,
                      const RowProgress& progress) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return WriteResult::Failed;
    WriteResult result;
    if (export_.format == ImageFormat::Bmp)
        result = writeBmp(file.get(), dib, progress);
    else if (export_.colourMode == kBlackAndWhite)
        result = writeBwTiff(file.get(), export_.width, export_.height, dib, progress);
    else
        result = writeCmykTiff(file.get(), export_.width, export_.height, dib, export_.resolution,
                               progress);
    if (std::fclose(file.release()) != 0 && result == WriteResult::Written)
        result = WriteResult::Failed;
    return result;
}

}  // namespace

WriteResult WriteCrosswordImage(const render::CrosswordView& view, int clientHeight,
                                const render::DrawSettings& settings, const ExportSettings& export_,
                                const std::string& path, const ImageExportOptions& options) {
    const auto tell = [&](const char* stage, int percent) {
        if (options.progress) options.progress(stage, percent);
    };
    QImage image;
    if (export_.width > 0 && export_.height > 0 &&
        imageSizeAllowed({export_.width, export_.height}) &&
        render::GridExtent(view, clientHeight).width > 0)
        image = QImage(export_.width, export_.height, QImage::Format_RGB32);
    if (image.isNull()) {
        platform::showMessage(kCannotCreate, "Creation error");
        return WriteResult::Refused;
    }
    tell("Painting", 0);
    const render::Rgb bg = export_.background;
    image.fill(QColor(bg.red, bg.green, bg.blue));
    paintStretched(image, view, clientHeight, settings);

    ColourDibOfImage colourDib(image, export_.resolution);
    MonoDibOfImage monoDib(image, export_.resolution);
    const bool blackAndWhite = export_.colourMode == kBlackAndWhite;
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
    const WriteResult result = writeFile(path, export_, dib, rows);
    if (result == WriteResult::Failed) {
        platform::showMessage(options.useClipboard
                                  ? "Error on save - but the picture is on the clipboard"
                                  : "Error on save",
                              path);
    }
    return result;
}

}  // namespace output
