// --check: the clue lines that run out of their squares, measured as a new window paints them
// or, given the export's size options, at the size the export has.
#include <cstdio>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_measuring.h"
#include "batch_support.h"
#include "drawing/render/gridoverflow.h"
#include "drawing/render/qt/qtmeasuringsurface.h"

namespace batch {

namespace {

// 1 means that some lines do not fit, so a refusal of any kind is 2.
constexpr int kExitSomeOverflow = 1;

struct CheckArgs {
    std::string in;
    ImageOptions image;
};

constexpr auto kOptions = kMeasuringOptions<CheckArgs>;
constexpr std::string CheckArgs::*kWords[] = {&CheckArgs::in};
constexpr Syntax<CheckArgs> kSyntax{
    .usage =
        "usage: Trelmo --check IN [--width N] [--height N] [--dpi N] [--zoom P] [--width-mm MM] "
        "[--height-mm MM]",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};

}  // namespace

int runCheck(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    std::optional<MeasuredCrossword> loaded = loadMeasured(args->in, args->image, kSyntax.usage);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = loaded->batch;
    const auto app = makeApplication();
    render::QtMeasuringSurface measuring;
    const auto overflows =
        render::findGridOverflow(view, settings, measuring.surface(), loaded->clientHeight);
    for (const render::SquareOverflow& found : overflows)
        std::printf("%d,%d: line %d runs past the %s\n", found.column, found.row, found.line.line,
                    found.line.edge == render::LineOverflow::Edge::Right ? "right edge" : "bottom");
    if (std::fflush(stdout) != 0) return kExitRefused;
    return overflows.empty() ? kExitOk : kExitSomeOverflow;
}

}  // namespace batch
