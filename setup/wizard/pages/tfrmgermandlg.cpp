#include "setup/wizard/pages/tfrmgermandlg.h"

#include "setup/wizard/core/texts.h"
#include "setup/wizard/pages/qtext.h"

namespace wizard::pages {

TfrmGermanDlg::TfrmGermanDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmGermanDlg");
    const WizardTexts& t = uiTexts();
    setWindowTitle(q(t.germanDialogCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(380, 150);
    textArea = new QPlainTextEdit(this);
    textArea->setObjectName("Memo1");
    textArea->setReadOnly(true);
    textArea->setFocusPolicy(Qt::NoFocus);
    textArea->setGeometry(12, 12, 356, 86);
    yesButton = new QPushButton(q(t.germanYes), this);
    yesButton->setObjectName("btnJa");
    yesButton->setGeometry(180, 110, 90, 28);
    yesButton->setDefault(true);
    noButton = new QPushButton(q(t.germanNo), this);
    noButton->setObjectName("btnNein");
    noButton->setGeometry(278, 110, 90, 28);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmGermanDlg::ask(const std::string& question) {
    textArea->setPlainText(q(question));
    return exec() == QDialog::Accepted;
}

}  // namespace wizard::pages
