/*
 * Paints the crossword grid with the shared grid painter onto a PDF writer or an SVG generator
 * that writes into a memory buffer, scaled to the size asked on paper. For CMYK PDF the bytes are
 * then converted to inks. The target file is replaced with the result in one call. All sizes start
 * from paintedImageSize at 96 drawing units to the inch, which naturalWidthMm also uses.
 */
#include "vectorexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>
#include <optional>
#include <string>

#include "cmykpdf.h"
#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"
#include "paintimage.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/writefailure.h"

namespace output {

namespace {

// Drawing units are screen pixels; a PDF page measures them at 96 to the inch.
constexpr int kPdfUnitsPerInch = 96;

constexpr double kMmPerInch = 25.4;

// False when the device cannot be painted on or its output fails at the end. The drawing's
// units are scaled by `scale` (x and y) onto the device.
bool paintOn(QPaintDevice& device, const render::CrosswordView& view, int clientHeight,
             const render::DrawSettings& settings, render::Rgb background, const ImageSize& size,
             QPointF scale) {
    // The scale is set before the background fill, so the background and the grid both scale,
    // while `area` stays in drawing units. The braces destroy the surface before the painter ends.
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.scale(scale.x(), scale.y());
    const render::Rect area{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    painter.fillRect(QRect(0, 0, area.right, area.bottom),
                     QColor(background.red, background.green, background.blue));
    {
        render::QtSurface surface(painter, area);
        render::PaintGrid(view, settings, surface, clientHeight, render::CursorMark::Hidden);
    }
    return painter.end();
}

}  // namespace

// Example: a width of 480 units gives 480 x 25.4 / 96 = 127 mm.
double naturalWidthMm(const render::CrosswordView& view, int clientHeight) {
    return paintedImageSize(view, clientHeight).width * kMmPerInch / kPdfUnitsPerInch;
}

WriteResult writeVectorImage(const render::CrosswordView& view, int clientHeight,
                             const render::DrawSettings& settings, render::Rgb background,
                             const std::string& path, OutputFormat format,
                             const VectorOptions& options) {
    const QString documentTitle =
        QFileInfo(QString::fromLocal8Bit(options.title.c_str())).fileName();
    const ImageSize size = paintedImageSize(view, clientHeight);
    if (!imageSizeAllowed(size)) {
        platform::showMessage("The picture would be " + std::to_string(size.width) + " x " +
                                  std::to_string(size.height) + " pixels; that is too large.",
                              "Export", platform::Icon::Exclamation);
        return WriteResult::Refused;
    }
    // The size asked on paper scales the drawing; a side not asked keeps the proportions.
    const double naturalWidthMm = size.width * kMmPerInch / kPdfUnitsPerInch;
    const double naturalHeightMm = size.height * kMmPerInch / kPdfUnitsPerInch;
    // Example: a natural width of 127 mm with 254 asked gives sx 2. With no height asked, sy
    // follows as 2. With nothing asked, both are 1.
    double sx = options.widthMm > 0 ? options.widthMm / naturalWidthMm : 0;
    double sy = options.heightMm > 0 ? options.heightMm / naturalHeightMm : 0;
    if (sx <= 0) sx = sy > 0 ? sy : 1.0;
    if (sy <= 0) sy = sx;
    const QSizeF device(size.width * sx, size.height * sy);  // units of 1/96 inch
    // Made in memory and written in one piece that replaces the file only when complete.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    bool painted = false;
    if (format == OutputFormat::Pdf || format == OutputFormat::CmykPdf) {
        QPdfWriter writer(&file);
        writer.setCreator("Trelmo");
        writer.setTitle(documentTitle);
        writer.setResolution(kPdfUnitsPerInch);
        // The page size is in points, 72 to the inch: a 960 x 480 device becomes 720 x 360 points,
        // ten by five inches. Zero margins make the page exactly the drawing.
        const double points = 72.0 / kPdfUnitsPerInch;
        writer.setPageSize(
            QPageSize(device * points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painted = paintOn(writer, view, clientHeight, settings, background, size, {sx, sy});
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        // toSize rounds the SVG size to whole units, while the view box keeps the exact size.
        generator.setSize(device.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), device));
        generator.setTitle(documentTitle.isEmpty() ? QStringLiteral("Crossword") : documentTitle);
        generator.setResolution(kPdfUnitsPerInch);
        painted = paintOn(generator, view, clientHeight, settings, background, size, {sx, sy});
    }
    file.close();
    const QByteArray& painting = file.buffer();
    std::string_view bytes(painting.constData(), painting.size());
    // `inks` lives outside the if because `bytes` may view into it until replaceFile has run.
    std::optional<std::string> inks;
    if (painted && format == OutputFormat::CmykPdf) {
        std::string error;
        inks = convertPdfToCmyk(bytes, error);
        // When the conversion fails nothing is written, so the target file stays as it was.
        if (!inks) {
            platform::showMessage("The PDF could not be put into CMYK inks: " + error, path,
                                  platform::Icon::Exclamation);
            return WriteResult::Failed;
        }
        bytes = *inks;
    }
    std::string reason;
    // A failed painting skips replaceFile, so `reason` stays empty and the message gives no
    // reason.
    if (!painted || platform::replaceFile(path, bytes, &reason) != platform::WriteError::None) {
        platform::showMessage(platform::withWriteFailure("Error on save", reason), path);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

}  // namespace output
