#pragma once
// Sizes that follow the texts: the wizard runs in four languages, and a control sized for the
// English words cuts the German or Spanish ones.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

namespace wizard::pages {

// Height that shows every line of `memo`'s text at its present width, without scrolling.
int fittedHeight(const QPlainTextEdit* memo);

// Widens `button` to its text (never narrower than `minimumWidth`), keeping its right edge.
void fitButtonWidth(QPushButton* button, int minimumWidth);

// Width a window needs so that a window manager's title bar shows `caption` whole: the text
// in a bold face plus room for the frame's icon and buttons.
int widthForCaption(const QString& caption);

}  // namespace wizard::pages
