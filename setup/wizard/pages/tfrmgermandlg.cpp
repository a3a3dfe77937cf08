/*
 * A fixed-size German yes/no dialog whose question is set on each call: ask puts the code page
 * 1252 text into the read-only area and runs the dialog modally. Only Ja accepts; Nein rejects,
 * and so do Escape and the close box through QDialog's own handling, so all three make ask return
 * false.
 */
#include "setup/wizard/pages/tfrmgermandlg.h"

#include "platform/qt/qtcp1252.h"
#include "setup/common/texts.h"

namespace wizard::pages {

TfrmGermanDlg::TfrmGermanDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmGermanDlg");
    const WizardTexts& t = uiTexts();
    setWindowTitle(platform::qtFromCp1252(t.germanDialogCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(380, 150);
    textArea = new QPlainTextEdit(this);
    textArea->setObjectName("Memo1");
    textArea->setReadOnly(true);
    textArea->setFocusPolicy(Qt::NoFocus);
    textArea->setGeometry(12, 12, 356, 86);
    yesButton = new QPushButton(platform::qtFromCp1252(t.germanYes), this);
    yesButton->setObjectName("btnJa");
    yesButton->setGeometry(180, 110, 90, 28);
    // Ja is the default, so Enter answers yes.
    yesButton->setDefault(true);
    noButton = new QPushButton(platform::qtFromCp1252(t.germanNo), this);
    noButton->setObjectName("btnNein");
    noButton->setGeometry(278, 110, 90, 28);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmGermanDlg::ask(const std::string& question) {
    // The text is replaced on each call, so one dialog object can ask several questions in turn.
    textArea->setPlainText(platform::qtFromCp1252(question));
    return exec() == QDialog::Accepted;
}

}  // namespace wizard::pages
