#include "drawing/shell/fillprogress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>

namespace shell {

namespace {

constexpr int kShowAfterMs = 400;
constexpr int kRefreshMs = 100;

QString progressText(const words::FillProgress& p) {
    return QString("Words placed: %1 of %2 (at most %3)\nNew starts: %4, %5 s")
        .arg(p.filledRuns)
        .arg(p.runs)
        .arg(p.mostFilled)
        .arg(p.restarts)
        .arg(p.seconds, 0, 'f', 1);
}

}  // namespace

words::FillResult fillWithProgress(const words::FillProblem& problem,
                                   const words::PatternIndex& index, words::FillOptions options,
                                   QWidget* parent) {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::mutex mutex;
    words::FillProgress latest;
    latest.runs = static_cast<int>(problem.runs().size());
    options.stop = &stop;
    options.progressSeconds = kRefreshMs / 1000.0;
    options.progress = [&](const words::FillProgress& p) {
        const std::lock_guard<std::mutex> lock(mutex);
        latest = p;
    };

    words::FillResult result;
    std::thread search([&] {
        try {
            result = words::fillGrid(problem, index, options);
        } catch (const std::bad_alloc&) {
            result.outcome = words::FillOutcome::NoFill;
            result.reason = "Not enough memory to fill the grid";
        }
        done = true;
    });

    QProgressDialog box(progressText(latest), "Stop", 0, std::max(1, latest.runs), parent);
    box.setWindowTitle("Fill grid");
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(kShowAfterMs);
    box.setAutoReset(false);
    box.setAutoClose(false);
    QEventLoop loop;
    QObject::connect(&box, &QProgressDialog::canceled, [&] {
        stop = true;
        box.setLabelText("Stopping\x85");
    });
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        if (done) {
            loop.quit();
            return;
        }
        if (stop) return;
        words::FillProgress now;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            now = latest;
        }
        box.setLabelText(progressText(now));
        box.setValue(now.mostFilled);  // shows the box once kShowAfterMs have passed
    });
    refresh.start(kRefreshMs);
    box.setValue(0);
    if (!done) loop.exec();
    search.join();
    return result;
}

}  // namespace shell
