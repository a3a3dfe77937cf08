#include "vectorexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"
#include "paintimage.h"
#include "platform/fileio.h"
#include "platform/messages.h"

namespace output {

namespace {

// Drawing units are screen pixels; a PDF page measures them at 96 to the inch.
constexpr int kPdfUnitsPerInch = 96;

// False when the device cannot be painted on or its output fails at the end.
bool PaintOn(QPaintDevice& device, const render::CrosswordView& view, int clientHeight,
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

WriteResult WriteVectorImage(const render::CrosswordView& view, int clientHeight,
                             const render::DrawSettings& settings, render::Rgb background,
                             const std::string& path, VectorFormat format,
                             const std::string& title) {
    const QString documentTitle = QFileInfo(QString::fromLocal8Bit(title.c_str())).fileName();
    const ImageSize size = PaintedImageSize(view, clientHeight);
    if (!ImageSizeAllowed(size)) {
        platform::showMessage("The picture would be " + std::to_string(size.width) + " x " +
                                  std::to_string(size.height) + " pixels; that is too large.",
                              "Export", platform::Icon::Exclamation);
        return WriteResult::Refused;
    }
    // Made in memory and written in one piece that replaces the file only when complete.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    bool painted = false;
    if (format == VectorFormat::Pdf) {
        QPdfWriter writer(&file);
        writer.setCreator("Trelmo");
        writer.setTitle(documentTitle);
        writer.setResolution(kPdfUnitsPerInch);
        const double points = 72.0 / kPdfUnitsPerInch;
        writer.setPageSize(QPageSize(QSizeF(size.width * points, size.height * points),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painted = PaintOn(writer, view, clientHeight, settings, background, size);
    } else {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(QSize(static_cast<int>(size.width), static_cast<int>(size.height)));
        generator.setViewBox(
            QRect(0, 0, static_cast<int>(size.width), static_cast<int>(size.height)));
        generator.setTitle(documentTitle.isEmpty() ? QStringLiteral("Crossword") : documentTitle);
        generator.setResolution(kPdfUnitsPerInch);
        painted = PaintOn(generator, view, clientHeight, settings, background, size);
    }
    file.close();
    const QByteArray& bytes = file.buffer();
    if (!painted ||
        platform::replaceFile(path, std::string_view(bytes.constData(), bytes.size())) !=
            platform::WriteError::None) {
        platform::showMessage("Error on save", path);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

}  // namespace output
