// Fitting the clue text of every square of a 50 x 50 crossword of clue squares (four text lines
// and two arrows each, the grid command's work), in a full-HD window and at the size of a
// 10000 x 10000 export, measured with the Qt fonts the check measures with.
#include <benchmark/benchmark.h>

#include "bench/benchsupport.h"
#include "drawing/render/gridfit.h"
#include "drawing/render/qt/qtmeasuringsurface.h"

namespace {

constexpr int kSquares = 50;

void BM_FitGrid(benchmark::State& state) {
    bench::guiApplication();
    const render::CrosswordView crossword = bench::fullCrossword(kSquares);
    const render::DrawSettings settings;
    const int clientHeight = static_cast<int>(state.range(0));
    render::QtMeasuringSurface measuring;
    render::GridFit fit;
    double fitSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        render::CrosswordView view = crossword;
        state.ResumeTiming();
        const auto start = bench::Clock::now();
        fit = render::fitGrid(view, settings, measuring.surface(), clientHeight,
                              render::FitScope::EveryClue);
        fitSeconds += bench::secondsSince(start);
        benchmark::DoNotOptimize(view.doc.grid.at(1, 1).lineHeight[1]);
    }
    state.counters["square"] = render::paintedSquareSize(crossword, clientHeight).height;
    state.counters["changed"] = fit.changed;
    state.counters["refused"] = static_cast<double>(fit.refused.size());
    // Wall-clock time of one square's fit.
    state.counters["us_per_square"] =
        fitSeconds * 1e6 / static_cast<double>(state.iterations()) / (kSquares * kSquares);
}
// A 1080-pixel window's client area; the client height of a 10000-pixel export (196-pixel
// squares, as the painting benchmark draws).
BENCHMARK(BM_FitGrid)->Arg(1000)->Arg((kSquares + 2) * 196)->Unit(benchmark::kMillisecond);

}  // namespace
