#include "setup/wizard/pages/textfit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace wizard::pages {

int fittedHeight(const QPlainTextEdit* memo) {
    // Laid out as the text area lays out its text: same font, margin and width.
    QTextDocument document;
    document.setDefaultFont(memo->font());
    document.setDocumentMargin(memo->document()->documentMargin());
    document.setPlainText(memo->toPlainText());
    const int frame = memo->frameWidth();
    // Measured as if the scroll bar took its room: the area decides on the bar before its last
    // layout, and with the narrower width it breaks lines earlier.
    const int scrollBar = memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo);
    document.setTextWidth(memo->width() - 2 * frame - scrollBar);
    const int lineSpacing = QFontMetrics(memo->font()).lineSpacing();
    // Half a line to spare: the area's own layout may break a line where this one does not.
    return static_cast<int>(document.size().height()) + 2 * frame + lineSpacing / 2;
}

void fitButtonWidth(QPushButton* button, int minimumWidth) {
    const int right = button->geometry().right();
    const int width = std::max(minimumWidth, button->sizeHint().width() + 8);
    button->setGeometry(right - width + 1, button->y(), width, button->height());
}

int widthForCaption(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Icon, three buttons and the frame's margins, generously: frames differ between managers.
    constexpr int frameRoom = 160;
    return QFontMetrics(bold).horizontalAdvance(caption) + frameRoom;
}

}  // namespace wizard::pages
