/*
 * Builds thumbnails of one fixed box size. makeThumbnail reads the picture's size from its header
 * before decoding, refusing an invalid size or a side over 8192, then fits it into the box less a
 * 2-pixel margin on each side, centres it on white and adds a grey frame. missingThumbnail draws a
 * grey cross on the same white box and frame, so both kinds line up in the grid.
 */
#include "drawing/picturechooser/thumbnail.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace picturechooser {
namespace {

// Pictures larger than this are not decoded for a thumbnail (a broken header could claim any
// size).
constexpr int kMaxPictureSide = 8192;

QPixmap framedBox(QSize box) {
    QPixmap pixmap(box);
    pixmap.fill(Qt::white);
    return pixmap;
}

void drawFrame(QPainter& painter, QSize box) {
    painter.setPen(QColor(170, 170, 170));
    painter.setBrush(Qt::NoBrush);
    // The rectangle ends at width - 1 and height - 1 so the one-pixel outline stays inside the
    // pixmap.
    painter.drawRect(0, 0, box.width() - 1, box.height() - 1);
}

}  // namespace

QPixmap makeThumbnail(const std::string& path, QSize box) {
    QImageReader reader(QString::fromStdString(path));
    // The header's size is read without decoding the pixels, so a huge claimed size is refused
    // before any memory is spent on it.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    const QImage image = reader.read();
    if (image.isNull()) return {};

    // 2 pixels of margin on each side, inside the frame.
    const QSize inner = box - QSize(4, 4);
    const bool shrink = image.width() > inner.width() || image.height() > inner.height();
    // Small pictures grow by whole steps so their pixels stay crisp.
    QImage scaled;
    if (shrink) {
        scaled = image.scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        // The whole scale step both sides still fit: a 12 x 10 picture in an 80 x 70 box has inner
        // 76 x 66, step min(6, 6) = 6, giving 72 x 60; a side larger than the inner area takes the
        // smooth shrink instead.
        const int step =
            std::max(1, std::min(inner.width() / image.width(), inner.height() / image.height()));
        scaled = image.scaled(image.size() * step, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    QPixmap pixmap = framedBox(box);
    QPainter painter(&pixmap);
    // Centred by halving the leftover: (80 - 72) / 2 = 4 across and (70 - 60) / 2 = 5 down for the
    // example above.
    painter.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2,
                      scaled);
    drawFrame(painter, box);
    return pixmap;
}

QPixmap missingThumbnail(QSize box) {
    QPixmap pixmap = framedBox(box);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(190, 190, 190), 2));
    // The cross keeps a quarter of the shorter side clear at each end.
    const int m = std::min(box.width(), box.height()) / 4;
    painter.drawLine(m, m, box.width() - m, box.height() - m);
    painter.drawLine(box.width() - m, m, m, box.height() - m);
    drawFrame(painter, box);
    return pixmap;
}

}  // namespace picturechooser
