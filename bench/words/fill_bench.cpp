// Filling grids from the English word base (build/wordbases/xwords.dat): an 11 x 9 and a
// 15 x 15 arrowword with about a quarter clue squares, and a 15 x 15 crossword of the blocked
// kind, each timed over many seeds (each
// iteration takes the next seed). Counters: `no_fill`, the share of seeds that found no fill
// within the time (10 s); `restarts`, the new starts of the bounded search per fill.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing/words/fillproblem.h"
#include "drawing/words/fillsolver.h"
#include "drawing/words/patternstore.h"
#include "drawing/words/tests/fillgrids.h"

namespace {

constexpr double kSecondsPerFill = 10;

const words::PatternIndex& englishIndex() {
    static const words::PatternIndex index = [] {
        std::string error;
        auto loaded = words::loadPatternIndex(WORDS_BENCH_BASE, error);
        if (!loaded) {
            std::fprintf(stderr, "%s: %s\n", WORDS_BENCH_BASE, error.c_str());
            std::exit(1);
        }
        return std::move(*loaded);
    }();
    return index;
}

void fill(benchmark::State& state, const std::vector<std::string_view>& picture) {
    const words::PatternIndex& index = englishIndex();
    std::string error;
    const auto problem = words::FillProblem::read(words::testing::gridFromPicture(picture), error);
    if (!problem) {
        state.SkipWithError(error.c_str());
        return;
    }
    static std::uint64_t seed = 0;  // every repetition goes on with new seeds
    double fills = 0;
    double unfilled = 0;
    double restarts = 0;
    for (auto _ : state) {
        words::FillOptions options;
        options.seed = ++seed;
        options.seconds = kSecondsPerFill;
        const words::FillResult result = words::fillGrid(*problem, index, options);
        fills += 1;
        if (result.outcome != words::FillOutcome::Filled) unfilled += 1;
        restarts += result.progress.restarts;
    }
    state.counters["no_fill"] = unfilled / fills;
    state.counters["restarts"] = restarts / fills;
}

BENCHMARK_CAPTURE(fill, arrowword_11x9, words::testing::kArrowword11x9)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(fill, arrowword_15x15, words::testing::kArrowword15x15)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
// The blocked kind, for comparison: most seeds find nothing within the time.
BENCHMARK_CAPTURE(fill, blocked_15x15, words::testing::kBlocked15x15)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
