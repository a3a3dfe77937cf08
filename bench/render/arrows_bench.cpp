// The arrows read from the grid for every clue square of a 50 x 50 arrowword (441 of its
// squares clue squares, each with two clues), and the whole `Trelmo --arrows` listing
// of it: loading the file, reading the arrows and printing a line a square.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/batch/batch.h"
#include "drawing/document/kztfile.h"
#include "drawing/render/gridarrows.h"

namespace {

constexpr int kSquares = 50;

// The border's every other square and a scattering inside are clue squares, the rest letters.
document::Crossword arrowword() {
    document::Crossword doc(kSquares, kSquares);
    for (int x = 1; x <= kSquares; ++x) {
        for (int y = 1; y <= kSquares; ++y) {
            const bool border = (x == 1 || y == 1) && (x + y) % 2 == 0;
            const bool inside = (3 * x + 7 * y) % 6 == 0;
            if (border || inside)
                doc.grid.at(x, y).MakeClue("ONE CLUE|#_|AND ONE|!");
            else
                doc.grid.at(x, y).MakeLetter(static_cast<char>('A' + (x * y) % 26));
        }
    }
    return doc;
}

void BM_ArrowsOfEveryClueSquare(benchmark::State& state) {
    const document::Crossword doc = arrowword();
    std::size_t squares = 0;
    for (auto _ : state) {
        const auto found = render::arrowsOfClueSquares(doc.grid);
        squares = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["clue_squares"] = static_cast<double>(squares);
}
BENCHMARK(BM_ArrowsOfEveryClueSquare)->Unit(benchmark::kMicrosecond);

// The listing goes to /dev/null: the terminal's speed is not the command's.
void BM_ArrowsListing(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("arrows_bench_" + std::to_string(getpid()));
    std::ofstream(file, std::ios::binary) << document::saveToString(arrowword());
    std::string in = file.string();
    char name[] = "Trelmo", command[] = "--arrows";
    char* argv[] = {name, command, in.data(), nullptr};
    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    int exit = 0;
    for (auto _ : state) exit = batch::runBatchCommand(3, argv).value_or(-1);
    std::fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    close(null);
    close(savedOut);
    std::filesystem::remove(file);
    if (exit != 1) state.SkipWithError("--arrows did not find the missing arrows");
}
BENCHMARK(BM_ArrowsListing)->Unit(benchmark::kMillisecond);

}  // namespace
