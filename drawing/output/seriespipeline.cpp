#include "seriespipeline.h"

namespace output {

namespace {

void showAgain(const std::vector<platform::MessageRecorder::Shown>& shown) {
    for (const auto& box : shown)
        (void)platform::showMessage(box.text, box.caption, box.icon, box.buttons);
}

}  // namespace

SeriesPipeline::SeriesPipeline(int threads, Progress progress, SeriesResult& result)
    : progress_(std::move(progress)), result_(result), threads_(threads), pool_(threads) {}

SeriesPipeline::~SeriesPipeline() {
    keeping_.reset();
    // Left early (an error raised while telling a file): the files still under way are told,
    // and one whose image failed with an exception counts as failed instead of ending the run.
    while (!turns_.empty()) {
        try {
            tellFront();
        } catch (...) {
            ++result_.failed;
        }
    }
}

void SeriesPipeline::beginFile(int index, int count, std::string path) {
    auto turn = std::make_unique<Turn>();
    turn->index = index;
    turn->count = count;
    turn->path = std::move(path);
    turns_.push_back(std::move(turn));
    resumeFile();
}

void SeriesPipeline::resumeFile() {
    keeping_.reset();
    keeping_.emplace(turns_.back()->before);
}

void SeriesPipeline::endFile(std::function<bool()> image) {
    keeping_.reset();
    Turn& turn = *turns_.back();
    turn.ended = true;
    if (image) {
        auto task =
            std::make_shared<std::packaged_task<ImageOutcome()>>([image = std::move(image)] {
                // The image's boxes wait for its turn; answered as Enter would answer them.
                platform::MessageRecorder kept;
                const platform::ScopedThreadMessageService keeping(kept);
                ImageOutcome outcome;
                outcome.written = image();
                outcome.shown = std::move(kept.shown);
                return outcome;
            });
        turn.image = task->get_future();
        turn.hasImage = true;
        pool_.post([task] { (*task)(); });
    }
    // Enough under way to keep every thread busy while the oldest is told.
    int underWay = 0;
    for (const auto& t : turns_) underWay += t->hasImage ? 1 : 0;
    while (underWay > threads_ + 1) {
        underWay -= turns_.front()->hasImage ? 1 : 0;
        tellFront();
    }
}

void SeriesPipeline::tellAll() {
    keeping_.reset();
    // Every turn but the current one, which is still loading.
    while (turns_.size() > 1) tellFront();
    if (!turns_.empty()) tellPart(*turns_.front());
}

void SeriesPipeline::tellFinished() {
    while (!turns_.empty()) {
        Turn& front = *turns_.front();
        if (front.hasImage &&
            front.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        tellFront();
    }
}

void SeriesPipeline::tellPart(Turn& turn) {
    if (!turn.progressTold) {
        turn.progressTold = true;
        if (progress_ && !stopped_ && !progress_(turn.index, turn.count, turn.path))
            stopped_ = true;
    }
    showAgain(turn.before.shown);
    turn.before.shown.clear();
}

void SeriesPipeline::tellFront() {
    std::unique_ptr<Turn> turn = std::move(turns_.front());
    turns_.erase(turns_.begin());
    tellPart(*turn);
    // A turn the series left before its end (settings cancelled, no output place) counts for
    // nothing, as when files go one at a time.
    if (!turn->ended) return;
    if (!turn->hasImage) {
        ++result_.failed;
        return;
    }
    const ImageOutcome outcome = turn->image.get();
    showAgain(outcome.shown);
    ++(outcome.written ? result_.done : result_.failed);
}

}  // namespace output
