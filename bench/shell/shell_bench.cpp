// Start-up of the drawing program to its first painted crossword window, one full repaint of
// a 50 x 50 crossword in a 1920 x 1080 window, and the undo steps of typing and of a new size
// on a 100 x 100 crossword. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <filesystem>

#include "drawing/document/kztfile.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/resizeedit.h"
#include "drawing/shell/squareedit.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "drawing/shell/trelmoapp.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmomdichild.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "platform/messages.h"

namespace {

namespace fs = std::filesystem;

// The application lives in main() below, so that it goes before the toolkit's own statics.
QApplication& qtApp() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

// Half letter squares, half clue squares of three lines with an arrow.
document::Crossword bigCrossword() {
    document::Crossword doc(50, 50);
    for (int x = 1; x <= 50; ++x) {
        for (int y = 1; y <= 50; ++y) {
            if ((x + y) % 2) {
                doc.grid.at(x, y).MakeLetter(static_cast<char>('A' + (x * y) % 26));
            } else {
                doc.grid.at(x, y) = document::KPoint("FIRST|LINE|^|THIRD", 30, 0, 100, 0);
            }
        }
    }
    return doc;
}

struct Fixture {
    fs::path dir;
    std::string crossword;
    platform::MessageRecorder quiet;
    Fixture() {
        qtApp();
        dir = fs::temp_directory_path() / ("trelmo-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        crossword = (dir / "big.kzt").string();
        document::Crossword doc = bigCrossword();
        document::Save(doc, crossword);
    }
    ~Fixture() { fs::remove_all(dir); }
};

Fixture* current = nullptr;
Fixture& fixture() { return *current; }

void BM_StartUpToFirstPaintedWindow(benchmark::State& state) {
    Fixture& f = fixture();
    platform::ScopedMessageService quiet(f.quiet);
    int round = 0;
    for (auto _ : state) {
        shell::testing::ScriptedDialogs dialogs;
        shell::TTrelmoApp app(f.dir.string(), dialogs);
        const std::string unique = std::to_string(::getpid()) + "-" + std::to_string(round++);
        app.workspace().handOver = {"TrelmoBenchBlock-" + unique, "TrelmoBenchMsg-" + unique};
        app.initInstance({});
        shell::TTrelmoMDIChild* child = app.frame()->client()->OpenCrossword(f.crossword);
        benchmark::DoNotOptimize(child->crosswordWindow()->viewport()->grab());
    }
}
BENCHMARK(BM_StartUpToFirstPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FullRepaint1920x1080(benchmark::State& state) {
    Fixture& f = fixture();
    platform::ScopedMessageService quiet(f.quiet);
    render::DrawSettings settings;
    render::FontDescription lastClueFont;
    const output::PrintDepth printDepth;
    shell::testing::ScriptedDialogs dialogs;
    shell::TTrelmoWindow window(
        shell::WindowServices{settings, lastClueFont, printDepth, dialogs, {}});
    window.Load(f.crossword, f.dir.string());
    window.resize(1920, 1080);
    window.show();
    QWidget* area = window.viewport();
    QImage target(area->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        area->render(&target);
    }
    state.counters["square_px"] = window.paintedSquare().height;
}
BENCHMARK(BM_FullRepaint1920x1080)->Unit(benchmark::kMillisecond);

// One typed letter as the window records it: the step that can take it back, made around the
// action, on the largest grid the size dialog allows.
void BM_TypingStepOn100x100(benchmark::State& state) {
    render::CrosswordView view;
    view.doc = document::Crossword(100, 100);
    const shell::Viewport port{0, 0, 2000, 2000, {10, 10}};
    const shell::EditingState editing;
    for (auto _ : state) {
        view.cursorColumn = 1 + static_cast<int>(state.iterations() % 100);
        auto step = std::make_unique<shell::SquareEdit>(view);
        step->watch(view, view.cursorColumn, view.cursorRow);
        shell::ScrollRequest scroll;
        shell::typeCharacter(view, editing, 'A', port, scroll);
        step->finish(view);
        benchmark::DoNotOptimize(step);
    }
    state.counters["step_bytes"] = 2 * sizeof(document::KPoint);
}
BENCHMARK(BM_TypingStepOn100x100);

// The worst new size: 100 x 100 down to 1 x 1 keeps every square cut off.
void BM_SizeStep100x100To1x1(benchmark::State& state) {
    render::CrosswordView view;
    view.doc = document::Crossword(100, 100);
    for (auto _ : state) {
        shell::ResizeEdit step(view, 1, 1);
        shell::resizeGrid(view, 1, 1);
        step.finish(view);
        step.undo(view);
    }
    state.counters["step_MB"] = 9999.0 * sizeof(document::KPoint) / 1e6;
}
BENCHMARK(BM_SizeStep100x100To1x1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Headless unless told otherwise (test discovery runs without the test environment).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture fixture;
    current = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
