/*
 * Shows the installation's progress window, a wrapped text above a progress bar that runs from 0
 * to 100, in a top-level window with a title bar and no frame buttons. run shows the window and
 * then returns what step_ gives for the choices; step_ is built with a reference to this window
 * and the setup program's path.
 */
#include "setup/wizard/pages/tfrmcopyingfiles.h"

#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>

#include "setup/engine/copyingpagetexts.h"
#include "setup/wizard/pages/qtext.h"
#include "setup/wizard/pages/restorewhenminimised.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

TfrmCopyingFiles::TfrmCopyingFiles(QWidget* parent, std::string setupProgramPath)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Memo1(new QLabel(this)),
      ProgressBar1(new QProgressBar(this)),
      step_(*this, std::move(setupProgramPath)) {
    const auto texts = engine::copyingPageTexts(UiLanguage);
    setWindowTitle(q(texts.caption));
    Memo1->setText(q(texts.text));
    Memo1->setWordWrap(true);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(ProgressBar1);
    // The window is at least 480 wide, and wider when the bold title plus frame room needs more,
    // so the title bar shows the caption whole.
    setMinimumWidth(std::max(480, widthForCaption(windowTitle())));
    RestoreWhenMinimised::install(this, true);
}

bool TfrmCopyingFiles::run(SetupChoices& choices) {
    show();
    raise();
    // Lets the window appear before step_.run takes over.
    QApplication::processEvents();
    return step_.run(choices);
}

void TfrmCopyingFiles::setProgress(int position) {
    ProgressBar1->setValue(position);
    ProgressBar1->repaint();
}

void TfrmCopyingFiles::repaint() {
    QWidget::repaint();
    // Pending paints are handled here, but user input stays queued, so a click cannot act while
    // the copying step is running.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmCopyingFiles::setBusy(bool busy) {
    // Each true call pushes a wait cursor and each false call pops one, so the calls must come in
    // pairs.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace wizard::pages
