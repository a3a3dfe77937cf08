/*
 * A fixed-size modal cancel dialog. Resume and the close box reject, while the Exit button and
 * Escape both end the dialog with the private exit code. askExit centres the dialog on the primary
 * screen, runs it with exec and compares the result with that code, so only the two exit routes
 * return true.
 */
#include "setup/wizard/pages/tfrmexit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/qt/qtcp1252.h"
#include "setup/common/texts.h"
#include "setup/wizard/pages/textlines.h"

namespace wizard::pages {

TfrmExit::TfrmExit(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmExit");
    const WizardTexts& t = uiTexts();
    setWindowTitle(platform::qtFromCp1252(t.exitDialog.caption));
    // With CustomizeWindowHint, only the listed hints stay, so the frame shows a title and a close
    // box and nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(440, 240);
    textArea = new QPlainTextEdit(this);
    textArea->setObjectName("Memo1");
    textArea->setReadOnly(true);
    textArea->setFrameShape(QFrame::NoFrame);
    textArea->setFocusPolicy(Qt::NoFocus);
    textArea->setGeometry(12, 12, 416, 176);
    textArea->setPlainText(joinLines(t.exitDialog.lines));
    resumeButton = new QPushButton(platform::qtFromCp1252(t.exitDialog.resume), this);
    resumeButton->setObjectName("btnResume");
    resumeButton->setGeometry(220, 200, 100, 28);
    // Resume is the default button, so Enter goes back to the page rather than leaving.
    resumeButton->setDefault(true);
    exitButton = new QPushButton(platform::qtFromCp1252(t.exitDialog.exit), this);
    exitButton->setObjectName("btnExit");
    exitButton->setGeometry(328, 200, 100, 28);
    connect(resumeButton, &QPushButton::clicked, this, &QDialog::reject);
    // exitCode is 2, unlike Accepted (1) and Rejected (0), which lets askExit tell Exit apart from
    // Resume and the close box.
    connect(exitButton, &QPushButton::clicked, this, [this] { done(exitCode); });
}

bool TfrmExit::askExit() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Moves the dialog's centre onto the screen's centre; with no primary screen the dialog
        // opens where Qt places it.
        move(screen->geometry().center() - rect().center());
    }
    return exec() == exitCode;
}

// The exit button is the dialog's cancel button: Escape leaves; the close box resumes.
void TfrmExit::keyPressEvent(QKeyEvent* event) {
    // QDialog itself would reject on Escape; catching it here sends Escape down the exit path
    // instead, and every other key goes to the base class.
    if (event->key() == Qt::Key_Escape) {
        done(exitCode);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace wizard::pages
