// A series of 100 crosswords to 1912 x 1912 black-and-white TIFF files beside 100 single
// exports of the same files (each loaded into a new view, as --export does). `files_per_second`
// is the series' rate; `series_per_single` the ratio of their times, near 1 when the series
// adds no cost of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

// kr000.kzt .. kr099.kzt: 15 x 15 crosswords, a clue square every fourth square.
const fs::path& folder() {
    static const fs::path folder = [] {
        const fs::path made =
            fs::temp_directory_path() / ("output_series_bench_" + std::to_string(::getpid()));
        fs::create_directories(made);
        document::Crossword doc(15, 15);
        for (int c = 1; c <= 15; ++c)
            for (int r = 1; r <= 15; ++r)
                if ((c + r) % 4 == 0)
                    doc.grid.at(c, r) = document::KPoint("Frugt|Farve|^|Stor|by", 20, 0, 100, 0);
        for (int n = 0; n < kFiles; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "kr%03d.kzt", n);
            document::Save(doc, (made / name).string());
        }
        return made;
    }();
    return folder;
}

output::ExportSettings bwTiffSettings() {
    output::ExportSettings settings;
    settings.width = settings.height = 1912;
    settings.format = output::OutputFormat::Tiff;
    settings.colourMode = output::kBlackAndWhite;
    return settings;
}

double series() {
    const render::DrawSettings settings;
    render::CrosswordView view = render::newCrosswordView(settings);
    const output::ExportSettings exportSettings = bwTiffSettings();
    output::ImageExportOptions options;
    options.useClipboard = false;
    output::SeriesRequest request;
    request.inputPattern = (folder() / "kr+++.kzt").string();
    request.from = 0;
    request.to = kFiles - 1;
    request.outputPattern = (folder() / "out+++.tif").string();
    output::SeriesSteps steps;
    steps.load = [&](const std::string& path) {
        return document::Load(view.doc, path) == document::LoadResult::Loaded;
    };
    steps.askImageSettings = [] { return true; };
    steps.writeImage = [&](const std::string& name) {
        return output::WriteCrosswordImage(view, 600, settings, exportSettings, name, options) ==
               output::WriteResult::Written;
    };
    const auto start = Clock::now();
    const output::SeriesResult result = output::runSeries(request, steps);
    const double seconds = secondsSince(start);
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
        render::CrosswordView view = render::newCrosswordView(settings);
        document::Load(view.doc, (folder() / name).string());
        output::WriteCrosswordImage(view, 600, settings, bwTiffSettings(),
                                    (folder() / out).string(), options);
    }
    return secondsSince(start);
}

void BM_Series100BlackAndWhiteTiffs(benchmark::State& state) {
    bench::guiApplication();
    double seriesSeconds = 0, singleSeconds = 0;
    for (auto _ : state) {
        seriesSeconds += series();
        state.PauseTiming();
        singleSeconds += singles();
        state.ResumeTiming();
    }
    const double files = static_cast<double>(state.iterations()) * kFiles;
    state.counters["files_per_second"] = files / seriesSeconds;
    state.counters["single_files_per_second"] = files / singleSeconds;
    state.counters["series_per_single"] = seriesSeconds / singleSeconds;
    fs::remove_all(folder());
}
BENCHMARK(BM_Series100BlackAndWhiteTiffs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
