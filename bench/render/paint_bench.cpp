// Painting a full 50 x 50 crossword of clue squares (four text lines and two arrows each)
// into a 10000 x 10000 image, beside filling that image once. The painting should stay
// within a few fills. Finding the lines that run out of their squares (the legibility check)
// walks the same layout without drawing and should cost less than the painting.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/benchsupport.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/gridoverflow.h"
#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"

namespace {

constexpr int kSide = 10000;
constexpr int kSquares = 50;

QImage& sharedImage() {
    static QImage image(kSide, kSide, QImage::Format_RGB32);
    return image;
}

// Client height that gives squares filling the image: (rows + 2) x 196 pixels.
constexpr int kClientHeight = (kSquares + 2) * ((kSide - 40) / kSquares);

void BM_FillImage(benchmark::State& state) {
    bench::guiApplication();
    QImage& image = sharedImage();
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = double(kSide) * kSide;
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMillisecond);

void BM_PaintGrid(benchmark::State& state) {
    bench::guiApplication();
    QImage& image = sharedImage();
    render::CrosswordView view = bench::fullCrossword(kSquares);
    const render::DrawSettings settings;
    render::SquareSize used;
    const render::Rect area{0, 0, kSide, kSide};
    using bench::Clock;
    // One fill timed beside the painting, for the ratio.
    const auto fillStart = Clock::now();
    image.fill(Qt::white);
    const double fillSeconds = bench::secondsSince(fillStart);
    double paintSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QPainter painter(&image);
        render::QtSurface surface(painter, area);
        used = render::PaintGrid(view, settings, surface, kClientHeight, render::CursorMark::Shown)
                   .square;
        painter.end();
        paintSeconds += bench::secondsSince(start);
    }
    state.counters["square"] = used.height;
    state.counters["fill_ms"] = fillSeconds * 1000;
    state.counters["paint_per_fill"] =
        paintSeconds / static_cast<double>(state.iterations()) / fillSeconds;
}
BENCHMARK(BM_PaintGrid)->Unit(benchmark::kMillisecond);

void BM_FindClueOverflow(benchmark::State& state) {
    bench::guiApplication();
    render::CrosswordView view = bench::fullCrossword(kSquares);
    const render::DrawSettings settings;
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    render::QtSurface surface(painter, render::Rect{0, 0, 1, 1});
    std::size_t overflowing = 0;
    for (auto _ : state)
        overflowing = render::findGridOverflow(view, settings, surface, kClientHeight).size();
    state.counters["overflowing_lines"] = static_cast<double>(overflowing);
}
BENCHMARK(BM_FindClueOverflow)->Unit(benchmark::kMillisecond);

}  // namespace
