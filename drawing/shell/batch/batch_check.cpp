// --check: the clue lines that run out of their squares, measured as a new window paints them.
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "batch.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/gridoverflow.h"
#include "drawing/render/qt/qtsurface.h"

namespace shell {

namespace {

// 1 means that some lines do not fit, so a refusal of any kind is 2.
constexpr int kExitSomeOverflow = 1;

}  // namespace

int runCheck(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: Trelmo --check IN\n");
        return kExitRefused;
    }
    const render::DrawSettings settings = LoadSettings();
    render::CrosswordView view = render::NewCrosswordView(settings);
    if (document::Load(view.doc, argv[1]) != document::LoadResult::Loaded) return kExitRefused;

    const auto app = MakeApplication();
    // The fonts are measured, nothing is drawn: any device will do.
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    render::QtSurface surface(painter, render::Rect{0, 0, 1, 1});
    const auto overflows = render::FindGridOverflow(view, settings, surface, kBatchClientHeight);
    for (const render::SquareOverflow& found : overflows)
        std::printf("%d,%d: line %d runs past the %s\n", found.column, found.row, found.line.line,
                    found.line.edge == render::LineOverflow::Edge::Right ? "right edge" : "bottom");
    if (std::fflush(stdout) != 0) return kExitRefused;
    return overflows.empty() ? kExitOk : kExitSomeOverflow;
}

}  // namespace shell
