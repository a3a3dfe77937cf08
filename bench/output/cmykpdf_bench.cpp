// The CMYK PDF of a 50 x 50 crossword (every square a clue square) beside the RGB PDF it is
// rewritten from: the counter `cmyk_per_rgb` is the ratio of their export times, and
// `rewrite_share` the part of the CMYK export the rewrite of a ready PDF takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <string>

#include "bench/benchsupport.h"
#include "drawing/output/cmykpdf.h"
#include "drawing/output/vectorexport.h"
#include "drawing/render/crosswordview.h"

namespace {

using bench::Clock;
using bench::secondsSince;

const std::string kPath = "/tmp/output_cmykpdf_bench_" + std::to_string(::getpid()) + ".pdf";

double exportSeconds(const render::CrosswordView& view, output::OutputFormat format) {
    const render::DrawSettings settings;
    const auto start = Clock::now();
    output::writeVectorImage(view, 600, settings, render::kWhite, kPath, format, {"bench", 400, 0});
    return secondsSince(start);
}

void BM_CmykPdf50x50(benchmark::State& state) {
    bench::guiApplication();
    const render::CrosswordView view = bench::fullCrossword(50);
    double cmyk = 0, rgb = 0, rewrite = 0;
    for (auto _ : state) {
        cmyk += exportSeconds(view, output::OutputFormat::CmykPdf);
        state.PauseTiming();
        rgb += exportSeconds(view, output::OutputFormat::Pdf);
        QFile file(QString::fromStdString(kPath));
        file.open(QIODevice::ReadOnly);
        const QByteArray pdf = file.readAll();
        std::string error;
        const auto start = Clock::now();
        benchmark::DoNotOptimize(
            output::convertPdfToCmyk(std::string_view(pdf.constData(), pdf.size()), error));
        rewrite += secondsSince(start);
        state.ResumeTiming();
    }
    std::remove(kPath.c_str());
    state.counters["cmyk_per_rgb"] = cmyk / rgb;
    state.counters["rewrite_share"] = rewrite / cmyk;
}
BENCHMARK(BM_CmykPdf50x50)->Unit(benchmark::kMillisecond);

}  // namespace
