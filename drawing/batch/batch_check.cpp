// --check: the clue lines that run out of their squares, measured as a new window paints them.
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/gridoverflow.h"
#include "drawing/render/qt/qtsurface.h"

namespace batch {

namespace {

// 1 means that some lines do not fit, so a refusal of any kind is 2.
constexpr int kExitSomeOverflow = 1;

struct CheckArgs {
    std::string in;
};

constexpr std::string CheckArgs::*kWords[] = {&CheckArgs::in};
constexpr Syntax<CheckArgs> kSyntax{
    .usage = "usage: Trelmo --check IN",
    .usageExit = kExitRefused,
    .options = {},
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};

}  // namespace

int runCheck(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    const std::optional<BatchView> loaded = loadBatchView(args->in);
    if (!loaded) return kExitRefused;
    const auto& [settings, view] = *loaded;

    const auto app = makeApplication();
    // The fonts are measured, nothing is drawn: any device will do.
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    render::QtSurface surface(painter, render::Rect{0, 0, 1, 1});
    const auto overflows = render::findGridOverflow(view, settings, surface, kBatchClientHeight);
    for (const render::SquareOverflow& found : overflows)
        std::printf("%d,%d: line %d runs past the %s\n", found.column, found.row, found.line.line,
                    found.line.edge == render::LineOverflow::Edge::Right ? "right edge" : "bottom");
    if (std::fflush(stdout) != 0) return kExitRefused;
    return overflows.empty() ? kExitOk : kExitSomeOverflow;
}

}  // namespace batch
