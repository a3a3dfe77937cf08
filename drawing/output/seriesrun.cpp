/*
 * Runs a series over the numbered crossword files of an input pattern. runSeries checks the
 * pattern and the range, finds the files through the search pattern, keeps those whose number
 * passes the range, and then hands them to one of two loops. outputOneByOne loads each file and
 * prints it or writes its image at once. outputInTurns does the same with images made on worker
 * threads, and a SeriesPipeline tells each file's results in order. The outcome starts as Refused,
 * becomes Cancelled once the matching files are known, and becomes Finished only when a loop runs
 * to its end.
 */
#include "seriesrun.h"

#include <vector>

#include "platform/messages.h"
#include "platform/paths.h"
#include "seriesfiles.h"
#include "seriesnumbering.h"
#include "seriespipeline.h"
#include "seriestexts.h"
#include "workerpool.h"

namespace output {

namespace {

// `number` is -1 when the input pattern has no number place, so passesRange never filters it.
struct SeriesFile {
    std::string path;
    int number;
};

// The files the search finds that the range lets through, with their numbers.
// The files the pattern finds whose number the range lets through; `found` counts all it finds.
std::vector<SeriesFile> matchingFiles(const std::string& pattern,
                                      const std::optional<NumberPlace>& place, int from, int to,
                                      int& found) {
    std::vector<SeriesFile> files;
    // The search pattern turns the number place's '+' into '?', so any characters stand there; the
    // number is then read from the name part alone, since its position counts from the end of the
    // name.
    std::vector<std::string> paths = findSeriesFiles(searchPattern(pattern, place));
    // Counted before the range filters, so `found` can exceed `matching`.
    found = static_cast<int>(paths.size());
    for (std::string& path : paths) {
        const int number =
            fileNumber(platform::fileNamePart(path, platform::kNativeSeparator), place);
        if (passesRange(number, from, to)) files.push_back({std::move(path), number});
    }
    return files;
}

// Before the first image: the output pattern must name files, and the settings are asked.
// False stops the series (outcome set).
bool readyForImages(const SeriesRequest& request, const SeriesSteps& steps,
                    const std::optional<NumberPlace>& outputPlace, SeriesResult& result) {
    // A pattern of fewer than 3 characters counts as no output path, and the outcome becomes
    // Refused rather than Cancelled.
    if (request.outputPattern.size() < 3) {
        platform::showMessage(kSeriesNoOutputPath, kSeriesNoOutputPathCaption,
                              platform::Icon::Stop);
        result.outcome = SeriesOutcome::Refused;
        return false;
    }
    // Only a warning: the series goes on, and the loops stop after the first image, since every
    // name would be the pattern itself.
    if (!outputPlace)
        platform::showMessage(kSeriesOneImageOnly, kSeriesOneImageOnlyCaption,
                              platform::Icon::Exclamation);
    // A false from the settings question keeps the outcome set by runSeries, which is Cancelled.
    return steps.askImageSettings();
}

void outputOneByOne(const SeriesRequest& request, const SeriesSteps& steps,
                    const std::vector<SeriesFile>& files, SeriesResult& result) {
    const std::optional<NumberPlace> outputPlace = findNumberPlace(request.outputPattern);
    bool settingsAsked = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SeriesFile& file = files[i];
        // `index` is 1-based and `count` is the matching total; a false return leaves the outcome
        // Cancelled.
        if (steps.progress && !steps.progress(static_cast<int>(i + 1), result.matching, file.path))
            return;
        // A failed load is counted and skipped, so the crossword loaded before it is not written
        // under its number.
        if (!steps.load(file.path)) {
            ++result.failed;
            continue;
        }
        // Printing asks no image settings; a missing print step counts each loaded file as failed.
        if (request.printer) {
            ++(steps.print && steps.print() ? result.done : result.failed);
            continue;
        }
        // Asked once, at the first file that loads, so files that fail to load before it never
        // trigger the question.
        if (!settingsAsked) {
            if (!readyForImages(request, steps, outputPlace, result)) return;
            settingsAsked = true;
        }
        const std::string name = outputName(request.outputPattern, outputPlace, file.number);
        // writeImage is used when given; otherwise imageJob's work is made and run at once on this
        // thread.
        const bool written = steps.writeImage ? steps.writeImage(name) : steps.imageJob(name)();
        ++(written ? result.done : result.failed);
        if (!outputPlace) break;
    }
    result.outcome = SeriesOutcome::Finished;
}

// The same with the images made on other threads, told in turns.
void outputInTurns(const SeriesRequest& request, const SeriesSteps& steps,
                   const std::vector<SeriesFile>& files, SeriesResult& result) {
    const std::optional<NumberPlace> outputPlace = findNumberPlace(request.outputPattern);
    // On every return, its destructor waits for the images under way and tells their turns into
    // `result`.
    SeriesPipeline turns(workerThreads(steps.threads), steps.progress, result);
    bool settingsAsked = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SeriesFile& file = files[i];
        // Tells the turns already done before the next file begins; `stopped` is checked after it,
        // because a false from `progress` only shows up while turns are told.
        turns.tellFinished();
        if (turns.stopped()) return;
        // Begun before the load, so the boxes the load shows are kept for this file's turn.
        turns.beginFile(static_cast<int>(i + 1), result.matching, file.path);
        if (!steps.load(file.path)) {
            // An empty image marks the turn as failed when it is told.
            turns.endFile({});
            continue;
        }
        if (!settingsAsked) {
            // Asked in the open: everything before it told first.
            turns.tellAll();
            if (turns.stopped() || !readyForImages(request, steps, outputPlace, result)) return;
            turns.resumeFile();
            settingsAsked = true;
        }
        // imageJob runs here while this file's crossword is loaded; only the work it returns goes
        // to another thread.
        turns.endFile(steps.imageJob(outputName(request.outputPattern, outputPlace, file.number)));
        if (!outputPlace) break;
    }
    // Set before the pipeline's destructor tells the last turns, so a false from `progress` among
    // them stops nothing more.
    result.outcome = SeriesOutcome::Finished;
}

}  // namespace

SeriesResult runSeries(const SeriesRequest& request, const SeriesSteps& steps) {
    SeriesResult result;
    // A pattern of 2 characters or fewer returns the default Refused outcome without a message.
    if (request.inputPattern.size() <= 2) return result;
    int from = request.from;
    int to = request.to;
    const std::optional<NumberPlace> inputPlace = findNumberPlace(request.inputPattern);
    switch (checkRange(from, to, inputPlace.has_value())) {
        case RangeCheck::Refused:
            platform::showMessage(kSeriesRangeRefused, kSeriesRangeRefusedCaption);
            return result;
        case RangeCheck::AskAllFiles:
            if (platform::showMessage(kSeriesRangeWithoutPlace, kSeriesRangeWithoutPlaceCaption,
                                      platform::Icon::Question,
                                      platform::Buttons::YesNo) != platform::Answer::Yes)
                return result;
            // After a yes, a range of 0 and 0 lets every found file through.
            from = to = 0;
            break;
        case RangeCheck::Accepted:
            break;
    }
    const std::vector<SeriesFile> files =
        matchingFiles(request.inputPattern, inputPlace, from, to, result.found);
    result.matching = static_cast<int>(files.size());
    // Set here so that every early return from now on reads as stopped by the user.
    result.outcome = SeriesOutcome::Cancelled;
    if (files.empty()) {
        // No matching files is a finished series with nothing done.
        result.outcome = SeriesOutcome::Finished;
        return result;
    }
    if (steps.beforeFirstLoad && !steps.beforeFirstLoad()) return result;

    // The turns are used only for image output with imageJob and more than one worker thread;
    // printing always goes one file at a time.
    if (steps.imageJob && !request.printer && workerThreads(steps.threads) > 1)
        outputInTurns(request, steps, files, result);
    else
        outputOneByOne(request, steps, files, result);
    return result;
}

}  // namespace output
