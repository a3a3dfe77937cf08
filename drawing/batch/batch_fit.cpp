// --fit: the clue text of every clue square that runs out of its square fitted into it, at the
// size --check measures with the same options; the other squares are saved as they were.
#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_measuring.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/render/gridfit.h"
#include "drawing/render/qt/qtmeasuringsurface.h"
#include "platform/messages.h"

namespace batch {

namespace {

// As --check: 1 means that some squares could not be fitted, so a refusal of any kind is 2.
constexpr int kExitSomeRefused = 1;
constexpr const char* kFitCaption = "Fit clue text";

struct FitArgs {
    std::string in, out;
    ImageOptions image;
};

constexpr auto kOptions = kMeasuringOptions<FitArgs>;
constexpr std::string FitArgs::*kWords[] = {&FitArgs::in, &FitArgs::out};
constexpr Syntax<FitArgs> kSyntax{
    .usage =
        "usage: Trelmo --fit IN OUT [--width N] [--height N] [--dpi N] [--zoom P] "
        "[--width-mm MM] [--height-mm MM]",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = true,
};

}  // namespace

int runFit(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    std::optional<MeasuredCrossword> loaded = loadMeasured(args->in, args->image, kSyntax.usage);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = loaded->batch;
    const auto app = makeApplication();
    render::QtMeasuringSurface measuring;
    const render::GridFit fit = render::fitGrid(
        view, settings, measuring.surface(), loaded->clientHeight, render::FitScope::Overflowing);
    for (const render::SquareRefusal& refused : fit.refused)
        platform::showMessage(render::refusalLine(refused), kFitCaption,
                              platform::Icon::Exclamation);
    if (document::Save(view.doc, args->out) != document::SaveResult::Saved) return kExitRefused;
    return fit.refused.empty() ? kExitOk : kExitSomeRefused;
}

}  // namespace batch
