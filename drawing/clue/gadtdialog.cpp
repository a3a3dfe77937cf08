#include "gadtdialog.h"

#include <QFontMetrics>
#include <QLabel>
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
constexpr int kGridRowHeight = 60;                      // the row of the grid's arrows

const ArrowPicture* pictureOf(int id) {
    for (const ArrowPicture& picture : arrowPictures())
        if (picture.id == id) return &picture;
    return nullptr;
}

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
                       const render::FontDescription& clueFont, QWidget* parent,
                       std::span<const render::ArrowKind> fromGrid)
    : QDialog(parent) {
    setWindowTitle("Choose the arrows you need");
    const DialogUnits units(font());
    int right = kDialogWidth, bottom = kDialogHeight;
    // The row of the grid's arrows, each picture named below it; the fourteen move down.
    const int top = fromGrid.empty() ? 0 : kGridRowHeight;
    if (!fromGrid.empty()) {
        auto* caption = new QLabel("From the grid:", this);
        caption->setObjectName("FromGrid");
        caption->setWordWrap(true);
        caption->setGeometry(units.rect(4, 8, 56, 24));
    }
    int x = 64;
    for (render::ArrowKind kind : fromGrid) {
        const ArrowPicture* picture = pictureOf(pictureOfArrow(kind));
        if (!picture) continue;
        auto* view = new ArrowPictureView(*picture, settings, clueFont, this, true);
        view->setObjectName(QStringLiteral("grid%1").arg(picture->id));
        view->setGeometry(units.rect(x, 0, 50, 44));
        auto* name = new QLabel(QString::fromLatin1(render::arrowName(kind)), this);
        name->setAlignment(Qt::AlignHCenter);
        name->setGeometry(units.rect(x - 11, 45, 72, 10));
        pictures_.emplace_back(picture->id, view);
        right = std::max(right, x + 64);
        x += 72;
    }
    for (const ArrowPicture& picture : arrowPictures()) {
        bool marked = false;
        for (render::ArrowKind kind : fromGrid)
            marked = marked || pictureShowsArrow(picture.id, kind);
        auto* view = new ArrowPictureView(picture, settings, clueFont, this, marked);
        view->setGeometry(units.rect(picture.x, top + picture.y, picture.width, picture.height));
        pictures_.emplace_back(picture.id, view);
        // The pictures of the right column reach a little past the template's width.
        right = std::max(right, picture.x + picture.width + 2);
        bottom = std::max(bottom, top + picture.y + picture.height + 2);
    }
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    cancel->setGeometry(units.rect(52, top + 153, 50, 29));
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
    setFixedSize(units.x(right), units.y(bottom));
    platform::makeRoomForTitle(*this);
    if (minimumWidth() > width()) setFixedWidth(minimumWidth());
}

void GadTDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    for (const auto& [id, view] : pictures_) {
        // Strictly inside: the picture's edges (right and bottom lie past its last pixel)
        // belong to none.
        const QRect r = view->geometry();
        const int left = r.x(), top = r.y(), rightEdge = r.x() + r.width(),
                  bottomEdge = r.y() + r.height();
        if (at.x() > left && at.x() < rightEdge && at.y() > top && at.y() < bottomEdge) {
            done(id);
            return;
        }
    }
}

void GadTDialog::reject() { done(kCancel); }

}  // namespace clue
