#pragma once
// Windows wide enough for their titles: a window manager cuts a title that does not fit the
// title bar beside its icon and buttons ("Size of…sword").
#include <QString>

class QDialog;
class QMessageBox;

namespace platform {

// The width a window needs to show `title` whole, with room for the title bar's icon and
// buttons.
int widthForTitle(const QString& title);
// Keeps the dialog at least that wide for its present title.
void makeRoomForTitle(QDialog& dialog);
// The same for a message box, which sizes itself to its text when shown.
void makeRoomForTitle(QMessageBox& box);

}  // namespace platform
