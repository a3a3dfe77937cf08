#include "setup/program/tfrmcopyingfiles.h"

#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qtcp1252.h"
#include "setup/engine/copyingpagetexts.h"
#include "setup/wizard/pages/restorewhenminimised.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

TfrmCopyingFiles::TfrmCopyingFiles(QWidget* parent, std::string setupProgramPath)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      textLabel(new QLabel(this)),
      progressBar(new QProgressBar(this)),
      step_(*this, std::move(setupProgramPath)) {
    setObjectName("TfrmCopyingFiles");
    textLabel->setObjectName("Memo1");
    progressBar->setObjectName("ProgressBar1");
    const auto texts = engine::copyingPageTexts(UiLanguage);
    setWindowTitle(platform::qtFromCp1252(texts.caption));
    textLabel->setText(platform::qtFromCp1252(texts.text));
    textLabel->setWordWrap(true);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(progressBar);
    setMinimumWidth(std::max(480, widthForCaption(windowTitle())));
    RestoreWhenMinimised::install(this, true);
}

bool TfrmCopyingFiles::run(SetupChoices& choices) {
    show();
    raise();
    QApplication::processEvents();
    return step_.run(choices);
}

void TfrmCopyingFiles::setProgress(int position) {
    progressBar->setValue(position);
    progressBar->repaint();
}

void TfrmCopyingFiles::repaint() {
    QWidget::repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmCopyingFiles::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace wizard::pages
