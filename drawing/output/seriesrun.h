#pragma once
// A series run: the numbered crossword files of an input pattern, each loaded and then written
// as an image (or printed), numbered by the output pattern. The window, the export and the
// printer come in as steps, so the crossword window and the command line run the same series.
#include <functional>
#include <string>

namespace output {

struct SeriesRequest {
    std::string inputPattern;  // native path; the first run of '+' is where the number stands
    int from = 0;              // 0 and 0: no range
    int to = 0;
    std::string outputPattern;  // image output: where the images go, numbered alike
    bool printer = false;       // print each crossword in place of writing an image
};

struct SeriesSteps {
    // Before the first file replaces the window's crossword: false stops (the save question
    // was cancelled). May be left empty.
    std::function<bool()> beforeFirstLoad;
    // Before each file: `index` of `count` (1-based). False stops the series there.
    std::function<bool(int index, int count, const std::string& path)> progress;
    // Loads `path` into the window; false when the load refused it (having said why).
    std::function<bool(const std::string& path)> load;
    // Image output, once at the first crossword loaded: false when cancelled.
    std::function<bool()> askImageSettings;
    // Writes the loaded crossword to `name`; true when written (failures told by the writer).
    std::function<bool(const std::string& name)> writeImage;
    // In writeImage's place, images made on other threads: returns, made on this thread from
    // the crossword now loaded, the work that writes it to `name` (true when written), safe to
    // run on another thread at the same time as others.
    std::function<std::function<bool()>(const std::string& name)> imageJob;
    // The threads imageJob's work runs on; 0: one per core.
    int threads = 0;
    // Printer output of the loaded crossword; true when printed.
    std::function<bool()> print;
};

enum class SeriesOutcome {
    Refused,    // the pattern or range was refused, or the output pattern cannot name images
    Cancelled,  // stopped by the user
    Finished,
};

struct SeriesResult {
    SeriesOutcome outcome = SeriesOutcome::Refused;
    int found = 0;     // files the input pattern finds
    int matching = 0;  // files found that the range lets through
    int done = 0;      // written or printed
    int failed = 0;    // not loaded, not written or not printed
};

// Runs the series. Messages go through the message service. A file that cannot be loaded is
// skipped (the crossword before it is not output again in its place); the image settings are
// asked at the first crossword loaded. With imageJob (image output), the next files load while
// the images are made; each file's `progress` and messages are told on this thread once its
// image is done, in the files' order, so they come as one file at a time would tell them, and
// a false from `progress` stops the series after the files already begun.
SeriesResult runSeries(const SeriesRequest& request, const SeriesSteps& steps);

}  // namespace output
