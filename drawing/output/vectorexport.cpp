#include "vectorexport.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"
#include "paintimage.h"
#include "platform/messages.h"

namespace output {

namespace {

// Drawing units are screen pixels; a PDF page measures them at 96 to the inch.
constexpr int kPdfUnitsPerInch = 96;

// False when the device cannot be painted on or its output fails at the end.
bool paintOn(QPaintDevice& device, const render::CrosswordView& view, int clientHeight,
             const render::DrawSettings& settings, render::Rgb background, const ImageSize& size) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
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

WriteResult writeVectorImage(const render::CrosswordView& view, int clientHeight,
                             const render::DrawSettings& settings, render::Rgb background,
                             const std::string& path, VectorFormat format) {
    const ImageSize size = paintedImageSize(view, clientHeight);
    if (!imageSizeAllowed(size)) {
        platform::showMessage("The picture would be " + std::to_string(size.width) + " x " +
                                  std::to_string(size.height) + " pixels; that is too large.",
                              "Export", platform::Icon::Exclamation);
        return WriteResult::Refused;
    }
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::showMessage("Error on save", path);
        return WriteResult::Failed;
    }
    bool painted = false;
    if (format == VectorFormat::Pdf) {
        QPdfWriter writer(&file);
        writer.setCreator("Trelmo");
        writer.setResolution(kPdfUnitsPerInch);
        const double points = 72.0 / kPdfUnitsPerInch;
        writer.setPageSize(QPageSize(QSizeF(size.width * points, size.height * points),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painted = paintOn(writer, view, clientHeight, settings, background, size);
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(QSize(static_cast<int>(size.width), static_cast<int>(size.height)));
        generator.setViewBox(
            QRect(0, 0, static_cast<int>(size.width), static_cast<int>(size.height)));
        generator.setTitle("Crossword");
        painted = paintOn(generator, view, clientHeight, settings, background, size);
    }
    file.close();
    if (!painted || file.error() != QFileDevice::NoError) {
        platform::showMessage("Error on save", path);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

}  // namespace output
