/*
 * Lays out the base page at a fixed 600 by 400: a picture column on the left, the text area to its
 * right, a rule and a right-aligned button row. The constructor fills in the welcome texts.
 * Derived pages call setTexts again with their own texts, and setTexts refits the button row each
 * time. fitButtons keeps only the row's y and height and works out each button's width from its
 * text.
 */
#include "setup/wizard/pages/tfrmmain.h"

#include <algorithm>

#include "platform/qt/qtcp1252.h"
#include "setup/wizard/pages/textfit.h"
#include "setup/wizard/pages/textlines.h"

namespace wizard::pages {

TfrmMain::TfrmMain(Wizard& wizard, QWidget* parent) : QWidget(parent), wizard_(wizard) {
    setFixedSize(pageWidth, pageHeight);
    picture = new QLabel(this);
    picture->setObjectName("picture");
    // The picture fills the column left of contentLeft, 12 pixels in from each side; with
    // autoFillBackground on, the navy style sheet colours it.
    picture->setGeometry(12, 12, contentLeft - 24, pageHeight - 70);
    picture->setAutoFillBackground(true);
    picture->setStyleSheet("background-color: navy;");

    textArea = new QPlainTextEdit(this);
    textArea->setObjectName("Memo1");
    textArea->setReadOnly(true);
    textArea->setFrameShape(QFrame::NoFrame);
    // The text takes the free height above the rule.
    textArea->setGeometry(contentLeft, 12, contentWidth, pageHeight - 70);
    textArea->setFocusPolicy(Qt::NoFocus);

    rule = new QFrame(this);
    rule->setObjectName("panHR");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule sits 50 pixels above the bottom and spans the page minus 12 on each side; the
    // buttons sit 12 pixels below it.
    rule->setGeometry(12, pageHeight - 50, pageWidth - 24, 2);

    const int y = pageHeight - 38;
    backButton = new QPushButton(this);
    backButton->setObjectName("btnBack");
    // The x positions and widths here are replaced by fitButtons through setTexts. Only y and
    // height last, since fitButtons reads both from nextButton.
    backButton->setGeometry(pageWidth - 300, y, 88, 26);
    nextButton = new QPushButton(this);
    nextButton->setObjectName("btnNext");
    nextButton->setGeometry(pageWidth - 210, y, 88, 26);
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName("btnCancel");
    cancelButton->setGeometry(pageWidth - 100, y, 88, 26);

    const WizardTexts& t = uiTexts();
    setTexts(t.welcome.caption, t.welcome.lines, t.buttons);
    // Pages that need Back show it again in their own constructors.
    backButton->hide();  // the welcome page has no Back
}

void TfrmMain::setTexts(const std::string& caption, const Lines& lines,
                        const ButtonTexts& buttons) {
    // Stored converted from code page 1252 for caption() to return later.
    caption_ = platform::qtFromCp1252(caption);
    textArea->setPlainText(joinLines(lines));
    nextButton->setText(platform::qtFromCp1252(buttons.next));
    backButton->setText(platform::qtFromCp1252(buttons.back));
    cancelButton->setText(platform::qtFromCp1252(buttons.cancel));
    fitButtons();
}

// Right-aligned: Cancel, then Next, then Back beside Next; each as wide as its words need.
void TfrmMain::fitButtons() {
    static constexpr int minimumWidth = 88;
    auto widthOf = [](QPushButton* button) {
        // Example: a size hint of 60 gives max(88, 68) = 88, and a hint of 100 gives 108.
        return std::max(minimumWidth, button->sizeHint().width() + 8);
    };
    const int y = nextButton->y();
    const int height = nextButton->height();
    const int cancelWidth = widthOf(cancelButton);
    const int nextWidth = widthOf(nextButton);
    const int backWidth = widthOf(backButton);
    // With all three buttons 88 wide: Cancel at 600-12-88 = 500, Next at 500-22-88 = 390, Back at
    // 390-2-88 = 300, the same as the constructor's first positions.
    const int cancelLeft = pageWidth - 12 - cancelWidth;
    const int nextLeft = cancelLeft - 22 - nextWidth;
    cancelButton->setGeometry(cancelLeft, y, cancelWidth, height);
    nextButton->setGeometry(nextLeft, y, nextWidth, height);
    // Back is placed even while hidden, so a page that shows it finds it beside Next.
    backButton->setGeometry(nextLeft - 2 - backWidth, y, backWidth, height);
}

}  // namespace wizard::pages
