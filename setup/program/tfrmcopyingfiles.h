#pragma once
// The copying page: a caption, one line of text above the progress bar, no buttons. The
// summary's Next shows it and runs the installation on it; it stays until the program ends.
// The installation runs on a worker thread so that the page keeps painting; its progress
// reaches the page through queued calls, and its message boxes and questions are shown on the
// user-interface thread while the worker waits for the answer.
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <atomic>

#include "setup/common/copyingstep.h"
#include "setup/engine/copyingview.h"
#include "setup/engine/enginecopyingstep.h"

namespace wizard::pages {

class TfrmCopyingFiles : public QWidget, public engine::CopyingView, public wizard::CopyingStep {
public:
    // The medium is the folder of `setupProgramPath`, the running program by default.
    explicit TfrmCopyingFiles(QWidget* parent = nullptr,
                              std::string setupProgramPath = engine::runningProgramPath());

    // wizard::CopyingStep: shows the page and installs, once.
    bool run(SetupChoices& choices) override;
    bool stopped() const { return step_.result() == engine::InstallResult::Stopped; }
    int position() const { return progressBar->value(); }
    bool copying() const { return copying_; }
    // Tests: run `step` (which reports to this page) in place of the installation.
    void replaceStep(wizard::CopyingStep& step) { running_ = &step; }

    // engine::CopyingView; callable from the worker thread.
    void setProgress(int position) override;
    void repaint() override;
    void setBusy(bool busy) override;
    bool confirm(const std::string& question, wizard::LanguageCode uiLanguage) override;

protected:
    void closeEvent(QCloseEvent* event) override;  // refused while copying

private:
    QLabel* textLabel;
    QProgressBar* progressBar;
    engine::EngineCopyingStep step_;
    wizard::CopyingStep* running_ = &step_;
    std::atomic<bool> copying_ = false;
};

}  // namespace wizard::pages
