#include "platform/qt/titleroom.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

namespace platform {

int widthForTitle(const QString& title) {
    // Title bars draw in a bold face, often a little larger than the dialog's own.
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(title.trimmed());
    constexpr int kIconAndButtons = 160;
    return static_cast<int>(std::ceil(text * 1.15)) + kIconAndButtons;
}

void makeRoomForTitle(QDialog& dialog) {
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), widthForTitle(dialog.windowTitle())));
}

void makeRoomForTitle(QMessageBox& box) {
    // A message box fixes its own size from its layout; a spacer row widens the layout.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace platform
