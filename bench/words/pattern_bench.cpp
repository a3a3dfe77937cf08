// Pattern search in the English word base: loading the index kept in the base (what the first
// search of a run costs), building and keeping it (what a base without it costs once), building
// it from words in memory alone, and single patterns of each kind at the default limit of 200.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing/words/patternstore.h"

namespace {

const words::PatternIndex* englishIndex(benchmark::State& state) {
    static const auto index = [] {
        std::string error;
        return words::loadPatternIndex(WORDS_BENCH_BASE, error);
    }();
    if (index && !index->words().empty()) return &*index;
    state.SkipWithError("the English word base is missing or empty");
    return nullptr;
}

void BM_LoadKeptIndex(benchmark::State& state) {
    if (!englishIndex(state)) return;  // kept by now
    std::string error;
    for (auto _ : state) {
        auto index = words::loadPatternIndex(WORDS_BENCH_BASE, error);
        if (!index) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(index);
    }
}

// A base without a kept index (an old one, or one just changed): the first search reads its
// words, builds the index and keeps it. Run on a copy of the English base.
void BM_BuildAndKeepIndex(benchmark::State& state) {
    if (!englishIndex(state)) return;
    char folder[] = "/tmp/pattern-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string base = std::string(folder) + "/xwords.dat";
    std::filesystem::copy_file(WORDS_BENCH_BASE, base);
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = nullptr;
        sqlite3_open(base.c_str(), &db);
        sqlite3_exec(db, "DELETE FROM pattern_index", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        state.ResumeTiming();
        auto index = words::loadPatternIndex(base, error);
        if (!index) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(index);
    }
    std::filesystem::remove_all(folder);
}

void BM_BuildIndexFromWords(benchmark::State& state) {
    const auto* index = englishIndex(state);
    if (!index) return;
    for (auto _ : state) {
        auto built = words::PatternIndex::build(index->words());
        benchmark::DoNotOptimize(built);
    }
    state.counters["words"] = static_cast<double>(index->words().size());
}

void BM_Pattern(benchmark::State& state, const char* pattern) {
    const auto* index = englishIndex(state);
    if (!index) return;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto words = index->match(pattern, 200);
        found = words.size();
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["found"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK(BM_LoadKeptIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndKeepIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndexFromWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pattern, four_letters_one_given, "?A??")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, six_letters_two_given, "S????R")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, ten_letters_three_given, "??O???I??N")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, fourteen_letters_last_given, "?????????????E")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, seven_unknown, "???????")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, run_then_ending, "*ING")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, run_inside, "*TION*")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, start_and_runs, "A*Z*")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, runs_and_letters, "*E?E*R")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, no_match_fixed, "QX?Z?")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, no_match_runs, "*QXZ*")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pattern, no_match_rare_runs, "*Z*Q*J*")->Unit(benchmark::kMicrosecond);
