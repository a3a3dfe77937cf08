#include "setup/program/tfrmcopyingfiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>

#include "platform/messages.h"
#include "platform/qt/qtcp1252.h"
#include "setup/engine/copyingpagetexts.h"
#include "setup/wizard/pages/restorewhenminimised.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

namespace {

bool onThreadOf(const QObject* object) { return QThread::currentThread() == object->thread(); }

// Runs `call` on the thread of `object` and waits for it; directly when already there.
template <typename Call>
void onUiThreadAndWait(QObject* object, Call&& call) {
    if (onThreadOf(object))
        call();
    else
        QMetaObject::invokeMethod(object, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

// The worker's message service: each box is shown by `shown`, the program's service, on the
// user-interface thread; the worker waits for the answer.
class BoxesOnUiThread : public platform::MessageService {
public:
    BoxesOnUiThread(QObject* uiObject, platform::MessageService& shown)
        : uiObject_(uiObject), shown_(shown) {}
    platform::Answer show(std::string_view text, std::string_view caption, platform::Icon icon,
                          platform::Buttons buttons) override {
        platform::Answer answer = platform::Answer::Cancel;
        onUiThreadAndWait(uiObject_, [&] { answer = shown_.show(text, caption, icon, buttons); });
        return answer;
    }

private:
    QObject* uiObject_;
    platform::MessageService& shown_;
};

}  // namespace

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

    // The worker's boxes go to the service the program uses now, shown from here.
    BoxesOnUiThread boxes(this, platform::messages());
    bool completed = false;
    std::exception_ptr failure;
    copying_ = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        const platform::ScopedThreadMessageService keeping(boxes);
        try {
            completed = running_->run(choices);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // A loop ended early (the program quitting) still serves the worker's boxes until it ends.
    while (!worker->wait(QDeadlineTimer(20))) QApplication::processEvents();
    copying_ = false;
    QApplication::processEvents();  // the worker's last queued progress
    if (failure) std::rethrow_exception(failure);
    return completed;
}

void TfrmCopyingFiles::setProgress(int position) {
    QMetaObject::invokeMethod(this, [this, position] { progressBar->setValue(position); });
}

void TfrmCopyingFiles::repaint() {
    // From the worker the event loop paints; on this thread paint now.
    if (onThreadOf(this)) QWidget::repaint();
}

void TfrmCopyingFiles::setBusy(bool busy) {
    QMetaObject::invokeMethod(this, [busy] {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

bool TfrmCopyingFiles::confirm(const std::string& question, wizard::LanguageCode uiLanguage) {
    bool yes = false;
    onUiThreadAndWait(this, [&] { yes = engine::CopyingView::confirm(question, uiLanguage); });
    return yes;
}

void TfrmCopyingFiles::closeEvent(QCloseEvent* event) {
    if (copying_)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

}  // namespace wizard::pages
