// A series of 100 crosswords to 1912 x 1912 black-and-white TIFF files beside 100 single
// exports of the same files (each loaded into a new view, as --export does). `files_per_second`
// is the series' rate; `series_per_single` the ratio of their times, near 1 when the series
// adds no cost of its own. The same series with its images made on every core (as --series
// makes them) gives `every_core_per_single`, near 1 / cores at best; it checks that its files
// equal the single exports byte for byte.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "bench/benchsupport.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/seriesrun.h"
#include "drawing/output/writecrosswordimage.h"
#include "drawing/render/crosswordview.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::secondsSince;

constexpr int kFiles = 100;

// kr000.kzt .. kr099.kzt: 15 x 15 crosswords, a clue square every fourth square; made again
// after a benchmark removed the folder.
const fs::path& folder() {
    // Static, so every call names the same folder. Its contents are made again only when it is
    // missing, which happens after either benchmark removes it with remove_all, so the second
    // benchmark starts from fresh input files.
    static const fs::path folder =
        fs::temp_directory_path() / ("output_series_bench_" + std::to_string(::getpid()));
    if (fs::exists(folder)) return folder;
    fs::create_directories(folder);
    document::Crossword doc(15, 15);
    // Squares where c + r is a multiple of 4 become clue squares, e.g. (1, 3), (2, 2) and (3, 1).
    for (int c = 1; c <= 15; ++c)
        for (int r = 1; r <= 15; ++r)
            if ((c + r) % 4 == 0)
                doc.grid.at(c, r) = document::KPoint("Frugt|Farve|^|Stor|by", 20, 0, 100, 0);
    for (int n = 0; n < kFiles; ++n) {
        // 16 bytes hold the longest name, kr099.kzt, and its terminating null.
        char name[16];
        std::snprintf(name, sizeof name, "kr%03d.kzt", n);
        document::Save(doc, (folder / name).string());
    }
    return folder;
}

output::ExportSettings bwTiffSettings() {
    output::ExportSettings settings;
    settings.width = settings.height = 1912;
    settings.format = output::OutputFormat::Tiff;
    settings.colourMode = output::kBlackAndWhite;
    return settings;
}

double series(bool everyCore, const char* outputPattern) {
    const render::DrawSettings settings;
    // Serial runs reuse this one view: load fills view.doc and writeImage draws it before the next
    // load replaces it.
    render::CrosswordView view = render::newCrosswordView(settings);
    const output::ExportSettings exportSettings = bwTiffSettings();
    output::ImageExportOptions options;
    options.useClipboard = false;
    output::SeriesRequest request;
    request.inputPattern = (folder() / "kr+++.kzt").string();
    request.from = 0;
    request.to = kFiles - 1;
    request.outputPattern = (folder() / outputPattern).string();
    output::SeriesSteps steps;
    steps.load = [&](const std::string& path) {
        return document::Load(view.doc, path) == document::LoadResult::Loaded;
    };
    // Answers yes without asking, so no dialog stops the run.
    steps.askImageSettings = [] { return true; };
    if (everyCore) {
        steps.imageJob = [&](const std::string& name) -> std::function<bool()> {
            // The view is copied when the job is made, right after its load, so each job keeps its
            // own crossword while later loads overwrite view. Settings, exportSettings and options
            // are taken by reference and live only until series() returns, so the jobs must all be
            // finished by then.
            return [view = view, &settings, &exportSettings, &options, name] {
                return output::WriteCrosswordImage(view, 600, settings, exportSettings, name,
                                                   options) == output::WriteResult::Written;
            };
        };
    } else {
        steps.writeImage = [&](const std::string& name) {
            return output::WriteCrosswordImage(view, 600, settings, exportSettings, name,
                                               options) == output::WriteResult::Written;
        };
    }
    const auto start = Clock::now();
    const output::SeriesResult result = output::runSeries(request, steps);
    const double seconds = secondsSince(start);
    // A short series is only reported; its time is still returned and counted.
    if (result.done != kFiles) std::fprintf(stderr, "series wrote %d files\n", result.done);
    return seconds;
}

double singles() {
    const render::DrawSettings settings;
    output::ImageExportOptions options;
    options.useClipboard = false;
    const auto start = Clock::now();
    for (int n = 0; n < kFiles; ++n) {
        char name[16], out[16];
        std::snprintf(name, sizeof name, "kr%03d.kzt", n);
        std::snprintf(out, sizeof out, "one%03d.tif", n);
        // A new view for each file, unlike the serial series, whose one view carries over between
        // files.
        render::CrosswordView view = render::newCrosswordView(settings);
        document::Load(view.doc, (folder() / name).string());
        // The results of Load and WriteCrosswordImage are not checked. The one000..one099 files
        // written here are what the every-core benchmark compares against.
        output::WriteCrosswordImage(view, 600, settings, bwTiffSettings(),
                                    (folder() / out).string(), options);
    }
    return secondsSince(start);
}

void BM_Series100BlackAndWhiteTiffs(benchmark::State& state) {
    bench::guiApplication();
    double seriesSeconds = 0, singleSeconds = 0;
    for (auto _ : state) {
        seriesSeconds += series(false, "out+++.tif");
        // Only the series is timed by the framework; the singles are timed by their own clock
        // while paused.
        state.PauseTiming();
        singleSeconds += singles();
        state.ResumeTiming();
    }
    // With one iteration this is 100; a 20-second series would give 5 files per second.
    const double files = static_cast<double>(state.iterations()) * kFiles;
    state.counters["files_per_second"] = files / seriesSeconds;
    state.counters["single_files_per_second"] = files / singleSeconds;
    state.counters["series_per_single"] = seriesSeconds / singleSeconds;
    fs::remove_all(folder());
}
BENCHMARK(BM_Series100BlackAndWhiteTiffs)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string fileBytes(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_Series100TiffsOnEveryCore(benchmark::State& state) {
    bench::guiApplication();
    double everyCoreSeconds = 0, singleSeconds = 0;
    for (auto _ : state) {
        everyCoreSeconds += series(true, "par+++.tif");
        state.PauseTiming();
        singleSeconds += singles();
        state.ResumeTiming();
    }
    // Compares after the timed loop, against the single exports of the last iteration, which used
    // the same inputs.
    for (int n = 0; n < kFiles; ++n) {
        char made[16], one[16];
        std::snprintf(made, sizeof made, "par%03d.tif", n);
        std::snprintf(one, sizeof one, "one%03d.tif", n);
        if (fileBytes(folder() / made) != fileBytes(folder() / one)) {
            // The counters below are still set after a skip.
            state.SkipWithError("a file made on another core differs from its single export");
            break;
        }
    }
    const double files = static_cast<double>(state.iterations()) * kFiles;
    state.counters["files_per_second"] = files / everyCoreSeconds;
    state.counters["every_core_per_single"] = everyCoreSeconds / singleSeconds;
    // std::thread::hardware_concurrency may report 0 when the count is unknown.
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
    fs::remove_all(folder());
}
BENCHMARK(BM_Series100TiffsOnEveryCore)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
