// Filling grids from the English word base (build/wordbases/xwords.dat): an 11 x 9 and a
// 15 x 15 arrowword with about a quarter clue squares, and a 15 x 15 crossword of the blocked
// kind, each timed over many seeds (each
// iteration takes the next seed) with the default options (common words, no names or
// abbreviations). Counters: `no_fill`, the share of seeds that found no fill within the time
// (10 s); `restarts`, the new starts of the bounded search per fill; `common`, the share of the
// filled words that the 50-size American English list (Debian's wamerican, its lower-case
// words) holds; `shared`, the share of the words one seed's fill has in common with the next
// seed's; `median_ms`, the median time of a fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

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

// The lower-case words of wamerican, upper-cased as the grid spells them (ASCII only: the
// English fills use no other letters).
const std::unordered_set<std::string>& commonWords() {
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> set;
        std::ifstream in("/usr/share/dict/american-english");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() ||
                !std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                continue;
            for (char& c : line) c = static_cast<char>(c - 'a' + 'A');
            set.insert(line);
        }
        return set;
    }();
    return words;
}

std::vector<std::string> filledWords(const words::FillProblem& problem,
                                     const std::vector<unsigned char>& letters) {
    std::vector<std::string> found;
    for (const words::FillProblem::Run& run : problem.runs()) {
        std::string word;
        for (const int square : run.squares)
            word += static_cast<char>(letters[square] ? letters[square]
                                                      : problem.squares()[square].letter);
        found.push_back(word);
    }
    return found;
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
    double words = 0, common = 0, pairs = 0, shared = 0;
    std::vector<double> times;
    std::set<std::string> previous;
    for (auto _ : state) {
        words::FillOptions options;
        options.seed = ++seed;
        options.seconds = kSecondsPerFill;
        const auto start = std::chrono::steady_clock::now();
        const words::FillResult result = words::fillGrid(*problem, index, options);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        fills += 1;
        restarts += result.progress.restarts;
        if (result.outcome != words::FillOutcome::Filled) {
            unfilled += 1;
            continue;
        }
        state.PauseTiming();
        const std::vector<std::string> filled = filledWords(*problem, result.letters);
        std::set<std::string> these(filled.begin(), filled.end());
        for (const std::string& word : filled) common += commonWords().count(word);
        words += static_cast<double>(filled.size());
        if (!previous.empty()) {
            std::vector<std::string> both;
            std::set_intersection(these.begin(), these.end(), previous.begin(), previous.end(),
                                  std::back_inserter(both));
            shared += static_cast<double>(both.size()) / static_cast<double>(these.size());
            pairs += 1;
        }
        previous = std::move(these);
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    state.counters["no_fill"] = unfilled / fills;
    state.counters["restarts"] = restarts / fills;
    state.counters["common"] = words > 0 ? common / words : 0;
    state.counters["shared"] = pairs > 0 ? shared / pairs : 0;
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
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
