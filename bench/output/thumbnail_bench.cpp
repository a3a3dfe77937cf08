// The whole thumbnailer run as a file manager starts it: the drawing program as a new process,
// a 15 x 15 crossword with a clue square every fourth square, a 256 pixel PNG. Real time per
// run, process start, toolkit and fonts included.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drawing/document/kpoint.h"
#include "drawing/document/kztfile.h"

namespace {

namespace fs = std::filesystem;

// Removed again when the benchmark ends.
struct TempFolder {
    fs::path path;
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& folder() {
    static const TempFolder made{[] {
        const fs::path f =
            fs::temp_directory_path() / ("thumbnail_bench_" + std::to_string(::getpid()));
        fs::create_directories(f);
        document::Crossword doc(15, 15);
        for (int c = 1; c <= 15; ++c)
            for (int r = 1; r <= 15; ++r)
                if ((c + r) % 4 == 0)
                    doc.grid.at(c, r) = document::KPoint("Frugt|Farve|^|Stor|by", 20, 0, 100, 0);
        document::Save(doc, (f / "kr15.kzt").string());
        return f;
    }()};
    return made.path;
}

int runThumbnailer(const std::string& in, const std::string& out) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(TRELMO_PROGRAM, TRELMO_PROGRAM, "--thumbnail", in.c_str(), out.c_str(), "256",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_Thumbnail15x15At256(benchmark::State& state) {
    const std::string in = (folder() / "kr15.kzt").string();
    const std::string out = (folder() / "kr15.png").string();
    for (auto _ : state)
        if (runThumbnailer(in, out) != 0) state.SkipWithError("the thumbnailer failed");
}
BENCHMARK(BM_Thumbnail15x15At256)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
