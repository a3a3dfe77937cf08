#include "gadtdialog.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "arrowpictures.h"
#include "arrowpictureview.h"
#include "platform/qt/titleroom.h"

namespace clue {

namespace {

constexpr int kCancel = 2;
constexpr int kDialogWidth = 232, kDialogHeight = 194;  // dialog units

// Dialog units to pixels as dialog templates are laid out: a quarter of the dialog font's
// average character width across, an eighth of its height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
        : across_(QFontMetrics(font).averageCharWidth()), down_(QFontMetrics(font).height()) {}
    int x(int units) const { return units * across_ / 4; }
    int y(int units) const { return units * down_ / 8; }
    QRect rect(int x0, int y0, int w, int h) const {
        return QRect(x(x0), y(y0), x(x0 + w) - x(x0), y(y0 + h) - y(y0));
    }

private:
    int across_, down_;
};

}  // namespace

GadTDialog::GadTDialog(const render::DrawSettings& settings,
                       const render::FontDescription& clueFont, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Choose the arrows you need");
    const DialogUnits units(font());
    int right = kDialogWidth, bottom = kDialogHeight;
    for (const ArrowPicture& picture : arrowPictures()) {
        auto* view = new ArrowPictureView(picture, settings, clueFont, this);
        view->setGeometry(units.rect(picture.x, picture.y, picture.width, picture.height));
        // The pictures of the right column reach a little past the template's width.
        right = std::max(right, picture.x + picture.width + 2);
        bottom = std::max(bottom, picture.y + picture.height + 2);
    }
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    cancel->setGeometry(units.rect(52, 153, 50, 29));
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
    setFixedSize(units.x(right), units.y(bottom));
    platform::makeRoomForTitle(*this);
    if (minimumWidth() > width()) setFixedWidth(minimumWidth());
}

void GadTDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    for (const ArrowPicture& picture : arrowPictures()) {
        const QWidget* view = findChild<QWidget*>(QString::number(picture.id));
        if (!view) continue;
        // Strictly inside: the picture's edges (right and bottom lie past its last pixel)
        // belong to none.
        const QRect r = view->geometry();
        const int left = r.x(), top = r.y(), rightEdge = r.x() + r.width(),
                  bottomEdge = r.y() + r.height();
        if (at.x() > left && at.x() < rightEdge && at.y() > top && at.y() < bottomEdge) {
            done(picture.id);
            return;
        }
    }
}

void GadTDialog::reject() { done(kCancel); }

}  // namespace clue
