// Load and save of the largest crossword the loader takes: 50 x 50 clue squares, each with
// a 1999-byte text and its own per-line layout.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawing/document/kztfile.h"

namespace {

// Every square gets the same clue text but its own line values, so a save writes 2500 distinct
// layouts. The text loop adds one character per turn: a '|' when i % 9 == 8, otherwise a letter
// cycling from 'a', which gives 222 '|' characters in 1999 bytes.
document::Crossword largest() {
    document::Crossword doc(50, 50);
    std::string text;
    for (int i = 0; text.size() < 1999; ++i) text += i % 9 == 8 ? '|' : char('a' + i % 26);
    text.resize(1999);
    for (int x = 1; x <= 50; ++x)
        for (int y = 1; y <= 50; ++y) {
            document::KPoint& k = doc.grid.at(x, y);
            k.MakeClue(text);
            // All four arguments vary with the square: at x = 3, y = 4 they are 37, 12, 100 and 7;
            // at x = 1, y = 1 they are 32, 0, 100 and 2.
            k.ResetLines(30 + (x + y) % 20, (x * y) % 3 == 0 ? 12 : 0, 100, (x + y) % 11);
            // Cycles through 0, -0.05, -0.1 and -0.15 by row.
            k.lineRaise[3] = -0.05 * (y % 4);
        }
    return doc;
}

// The process id keeps runs started at the same time from writing the same file.
std::string tempPath() {
    return (std::filesystem::temp_directory_path() /
            ("document_file_bench_" + std::to_string(::getpid()) + ".kzt"))
        .string();
}

void BM_SaveToBytes(benchmark::State& state) {
    const document::Crossword doc = largest();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = document::saveToString(doc);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    // Each save of the same crossword has the same size, so the last one's size times the
    // iteration count gives the total.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveToBytes)->Unit(benchmark::kMillisecond);

// The whole save: bytes, temporary file, flush to disk, rename.
void BM_SaveToFile(benchmark::State& state) {
    document::Crossword doc = largest();
    const std::string path = tempPath();
    for (auto _ : state) benchmark::DoNotOptimize(document::Save(doc, path));
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_LoadFromBytes(benchmark::State& state) {
    const std::string file = document::saveToString(largest());
    document::LoadOptions options;
    for (auto _ : state) {
        // A fresh crossword each turn, so no load starts from a filled one.
        document::Crossword doc;
        benchmark::DoNotOptimize(document::loadBytes(doc, file, options));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadFromBytes)->Unit(benchmark::kMillisecond);

// The whole load: reading the file, then parsing.
void BM_LoadFromFile(benchmark::State& state) {
    document::Crossword source = largest();
    const std::string path = tempPath();
    // Saved once before the loop, so the timed part only reads and parses.
    document::Save(source, path);
    for (auto _ : state) {
        document::Crossword doc;
        benchmark::DoNotOptimize(document::Load(doc, path));
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
