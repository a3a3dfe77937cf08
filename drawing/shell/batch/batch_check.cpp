// --check: the clue lines that run out of their squares, measured as a new window paints them.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "batch.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/qtsurface.h"
#include "drawing/render/clueoverflow.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/paintgrid.h"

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
    output::QtSurface surface(painter, render::Rect{0, 0, 1, 1});
    render::FontDescription clueFont = view.clueFont;
    clueFont.weight = settings.letterWeight;  // as the window's paint hands it on

    const document::Samling& grid = view.doc.grid;
    const render::SquareSize size = render::PaintedSquareSize(view, kBatchClientHeight);
    bool someOverflow = false;
    for (int r = 1; r <= grid.height(); ++r) {
        for (int c = 1; c <= grid.width(); ++c) {
            const document::KPoint& square = grid.At(c, r);
            if (!square.isClue) continue;
            const render::CluePlace place = render::CluePlaceOf(size, view.margin, c, r);
            for (const render::LineOverflow& line :
                 render::FindClueOverflow(square, surface, settings, clueFont, place.a, place.x,
                                          place.y0, place.square)) {
                std::printf(
                    "%d,%d: line %d runs past the %s\n", c, r, line.line,
                    line.edge == render::LineOverflow::Edge::Right ? "right edge" : "bottom");
                someOverflow = true;
            }
        }
    }
    if (std::fflush(stdout) != 0) return kExitRefused;
    return someOverflow ? kExitSomeOverflow : kExitOk;
}

}  // namespace shell
