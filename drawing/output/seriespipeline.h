#pragma once
// The files of a series with their images made on other threads: each file's turn (its progress
// line, the boxes its load showed, then its image's result and boxes) is told on this thread in
// the files' order, as if they had been made one at a time, while later files load meanwhile.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "seriesrun.h"
#include "workerpool.h"

namespace output {

class SeriesPipeline {
public:
    using Progress = std::function<bool(int index, int count, const std::string& path)>;

    // Results are counted into `result` (done, failed) as the turns are told.
    SeriesPipeline(int threads, Progress progress, SeriesResult& result);
    // Waits for every image and tells every turn not yet told.
    ~SeriesPipeline();
    SeriesPipeline(const SeriesPipeline&) = delete;
    SeriesPipeline& operator=(const SeriesPipeline&) = delete;

    // A file's turn begins: boxes shown on this thread are kept for it until endFile.
    void beginFile(int index, int count, std::string path);
    // The turn ends with `image` to make on another thread (true when written), or failed
    // when empty. Waits for the oldest image while too many are under way.
    void endFile(std::function<bool()> image);
    // Tells every turn so far, waiting for their images, and the current one's boxes up to now;
    // then boxes are shown at once until resumeFile.
    void tellAll();
    void resumeFile();
    // Tells the turns at the front whose images are done, without waiting.
    void tellFinished();
    // Whether `progress` said to stop: no further file should begin (turns begun are still
    // told, without progress).
    bool stopped() const { return stopped_; }

private:
    struct ImageOutcome {
        bool written = false;
        std::vector<platform::MessageRecorder::Shown> shown;
    };
    struct Turn {
        int index = 0;
        int count = 0;
        std::string path;
        bool progressTold = false;
        bool ended = false;
        platform::MessageRecorder before;  // boxes of the load, shown before the image's
        bool hasImage = false;
        std::future<ImageOutcome> image;
    };

    void tellFront();
    void tellPart(Turn& turn);

    Progress progress_;
    SeriesResult& result_;
    int threads_;
    std::vector<std::unique_ptr<Turn>> turns_;  // not yet wholly told, oldest first
    std::optional<platform::ScopedThreadMessageService> keeping_;
    bool stopped_ = false;
    WorkerPool pool_;  // last: its threads end before the turns they report to
};

}  // namespace output
