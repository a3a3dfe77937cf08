/*
 * Builds the completion page on the shared page frame: the text fills the area above the buttons,
 * Next becomes Finish, and Back and Cancel are hidden.
 */
#include "setup/wizard/pages/tfrmcomplete.h"

#include "platform/qt/qtcp1252.h"

namespace wizard::pages {

TfrmComplete::TfrmComplete(Wizard& wizard, QWidget* parent) : TfrmMain(wizard, parent) {
    const WizardTexts& t = uiTexts();
    textArea->setGeometry(contentLeft, 12, contentWidth, pageHeight - 80);
    setTexts(t.complete.caption, t.complete.lines, t.buttons);
    nextButton->setText(platform::qtFromCp1252(t.complete.finish));
    backButton->hide();
    cancelButton->hide();
    fitButtons();
}

}  // namespace wizard::pages
