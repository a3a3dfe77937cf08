#include "drawing/shell/fillprogress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>

#include "platform/qt/qtcp1252.h"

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
                                   QWidget* parent, const bool* stopAsked) {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    // `latest` is written by the search and read by the box: only under `mutex`, from the first
    // line the box shows on.
    std::mutex mutex;
    words::FillProgress latest;
    latest.runs = static_cast<int>(problem.runs().size());
    const words::FillProgress start = latest;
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

    QProgressDialog box(progressText(start), "Stop", 0, std::max(1, start.runs), parent);
    box.setWindowTitle("Fill grid");
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(kShowAfterMs);
    box.setAutoReset(false);
    box.setAutoClose(false);
    QEventLoop loop;
    const auto stopSearch = [&] {
        stop = true;
        // The program's texts are code page 1252: "\x85" is its ellipsis.
        box.setLabelText(platform::qtFromCp1252("Stopping\x85"));
    };
    QObject::connect(&box, &QProgressDialog::canceled, stopSearch);
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        if (done) {
            loop.quit();
            return;
        }
        if (stopAsked && *stopAsked && !stop) stopSearch();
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
    // The loop may also end with the program (quit): the search is not waited for to its end.
    if (!done) stop = true;
    search.join();
    return result;
}

}  // namespace shell
