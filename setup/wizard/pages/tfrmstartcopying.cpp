/*
 * Builds the summary page: the intro text is set to its fitted height, and a caption and a
 * non-wrapping settings box below it fill the rest, ending 60 pixels above the bottom. activated
 * rebuilds the settings from the wizard's summary lines on each visit and enables Next only when
 * the wizard reports that copying can start.
 */
#include "setup/wizard/pages/tfrmstartcopying.h"

#include "platform/qt/qtcp1252.h"
#include "setup/wizard/pages/textfit.h"
#include "setup/wizard/pages/textlines.h"

namespace wizard::pages {

TfrmStartCopying::TfrmStartCopying(Wizard& wizard, QWidget* parent) : TfrmMain(wizard, parent) {
    const WizardTexts& t = uiTexts();
    backButton->show();
    setTexts(t.summary.caption, t.summary.lines, t.buttons);
    // The text keeps every line; the settings box below takes what is left.
    textArea->setGeometry(contentLeft, 12, contentWidth, 110);
    // The width is fixed first at contentWidth; the 110 height is then replaced by the fitted one.
    textArea->setFixedHeight(fittedHeight(textArea));
    const int y = textArea->geometry().bottom() + 5;
    settingsCaption = new QLabel(platform::qtFromCp1252(t.summary.heading), this);
    settingsCaption->setObjectName("lbSettings");
    settingsCaption->setGeometry(contentLeft, y, contentWidth, 18);
    settingsBox = new QPlainTextEdit(this);
    settingsBox->setObjectName("Memo2");
    settingsBox->setReadOnly(true);
    settingsBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With no wrapping, long paths keep one line each and scroll sideways instead.
    settingsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    settingsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box ends at pageHeight-60 = 340, 10 pixels above the rule at 350.
    settingsBox->setGeometry(contentLeft, y + 20, contentWidth, pageHeight - 60 - (y + 20));
}

void TfrmStartCopying::activated() {
    settingsBox->setPlainText(joinUtf8Lines(wizard_.summaryLines()));
    // Until the installation engine is installed there is nothing to start.
    nextButton->setEnabled(wizard_.canStartCopying());
}

}  // namespace wizard::pages
