#include "setup/wizard/pages/tfrmmain.h"

#include <algorithm>

#include "setup/wizard/pages/qtext.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

TfrmMain::TfrmMain(Wizard& wizard, QWidget* parent) : QWidget(parent), wizard_(wizard) {
    setFixedSize(pageWidth, pageHeight);
    picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setGeometry(12, 12, contentLeft - 24, pageHeight - 70);
    picture->setAutoFillBackground(true);
    picture->setStyleSheet("background-color: navy;");

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // The text takes the free height above the rule.
    Memo1->setGeometry(contentLeft, 12, contentWidth, pageHeight - 70);
    Memo1->setFocusPolicy(Qt::NoFocus);

    panHR = new QFrame(this);
    panHR->setObjectName("panHR");
    panHR->setFrameShape(QFrame::HLine);
    panHR->setFrameShadow(QFrame::Sunken);
    panHR->setGeometry(12, pageHeight - 50, pageWidth - 24, 2);

    const int y = pageHeight - 38;
    btnBack = new QPushButton(this);
    btnBack->setObjectName("btnBack");
    btnBack->setGeometry(pageWidth - 300, y, 88, 26);
    btnNext = new QPushButton(this);
    btnNext->setObjectName("btnNext");
    btnNext->setGeometry(pageWidth - 210, y, 88, 26);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(pageWidth - 100, y, 88, 26);

    const WizardTexts& t = uiTexts();
    setTexts(t.welcome.caption, t.welcome.lines, t.buttons);
    btnBack->hide();  // the welcome page has no Back
}

void TfrmMain::setTexts(const std::string& caption, const Lines& lines,
                        const ButtonTexts& buttons) {
    caption_ = q(caption);
    Memo1->setPlainText(joinLines(lines));
    btnNext->setText(q(buttons.next));
    btnBack->setText(q(buttons.back));
    btnCancel->setText(q(buttons.cancel));
    fitButtons();
}

// Right-aligned: Cancel, then Next, then Back beside Next; each as wide as its words need.
void TfrmMain::fitButtons() {
    static constexpr int minimumWidth = 88;
    auto widthOf = [](QPushButton* button) {
        return std::max(minimumWidth, button->sizeHint().width() + 8);
    };
    const int y = btnNext->y();
    const int height = btnNext->height();
    const int cancelWidth = widthOf(btnCancel);
    const int nextWidth = widthOf(btnNext);
    const int backWidth = widthOf(btnBack);
    const int cancelLeft = pageWidth - 12 - cancelWidth;
    const int nextLeft = cancelLeft - 22 - nextWidth;
    btnCancel->setGeometry(cancelLeft, y, cancelWidth, height);
    btnNext->setGeometry(nextLeft, y, nextWidth, height);
    btnBack->setGeometry(nextLeft - 2 - backWidth, y, backWidth, height);
}

}  // namespace wizard::pages
