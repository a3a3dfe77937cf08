// --check: the clue lines that run out of their squares, measured as a new window paints them
// or, given the export's size options, at the size the export has.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "batch_support.h"
#include "drawing/output/exportsettings.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/gridoverflow.h"
#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"

namespace batch {

namespace {

// 1 means that some lines do not fit, so a refusal of any kind is 2.
constexpr int kExitSomeOverflow = 1;

constexpr double kMmPerInch = 25.4;

struct CheckArgs {
    std::string in;
    ImageOptions image;
};

constexpr auto kOptions = join(kImageSizeOptions<CheckArgs>, kPaperSizeOptions<CheckArgs>);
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

// The client height at which the window's layout is as large as the export's picture: an image
// export is painted at kBatchClientHeight and stretched to its width in pixels; a PDF or SVG is
// drawn at its width on paper, measured here in dots of --dpi (the export's 300 unless given).
// Without size options, the window's own height.
int measuredClientHeight(const ImageOptions& options, const render::CrosswordView& view) {
    const bool onPaper = options.widthMm || options.heightMm;
    if (!onPaper && !options.width && !options.height && !options.dpi && !options.zoom)
        return kBatchClientHeight;
    const render::GridSize grid = render::GridExtent(view, kBatchClientHeight);
    if (grid.width <= 0 || grid.height <= 0) return kBatchClientHeight;
    double scale = 1;
    if (onPaper) {
        const double dotsPerMm =
            options.dpi.value_or(output::ExportSettings{}.resolution) / kMmPerInch;
        scale = options.widthMm ? *options.widthMm * dotsPerMm / static_cast<double>(grid.width)
                                : *options.heightMm * dotsPerMm / static_cast<double>(grid.height);
    } else {
        const output::ExportSettings image =
            imageSettingsFor(options, view, output::OutputFormat::Tiff);
        scale = image.width / static_cast<double>(grid.width);
    }
    return static_cast<int>(std::clamp(std::lround(kBatchClientHeight * scale), 1L, 1000000L));
}

}  // namespace

int runCheck(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    const bool pixels = args->image.width || args->image.height;
    if (pixels && (args->image.widthMm || args->image.heightMm)) {
        std::fprintf(stderr, "a size in pixels or one in millimetres, not both\n%s\n",
                     kSyntax.usage);
        return kSyntax.usageExit;
    }
    std::optional<BatchView> loaded = loadBatchView(args->in);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = *loaded;
    if (args->image.zoom) view.zoom = output::zoomAfterOk(*args->image.zoom, view.zoom);

    const auto app = makeApplication();
    // The fonts are measured, nothing is drawn: any device will do.
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    render::QtSurface surface(painter, render::Rect{0, 0, 1, 1});
    const auto overflows =
        render::findGridOverflow(view, settings, surface, measuredClientHeight(args->image, view));
    for (const render::SquareOverflow& found : overflows)
        std::printf("%d,%d: line %d runs past the %s\n", found.column, found.row, found.line.line,
                    found.line.edge == render::LineOverflow::Edge::Right ? "right edge" : "bottom");
    if (std::fflush(stdout) != 0) return kExitRefused;
    return overflows.empty() ? kExitOk : kExitSomeOverflow;
}

}  // namespace batch
