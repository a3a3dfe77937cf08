/*
 * Works out the client height at which clue text is measured, so that --check and --fit measure at
 * the size an export would draw. loadMeasured refuses a size given both in pixels and in
 * millimetres, loads the crossword, applies the zoom, and only then measures, because the grid's
 * extent depends on the zoom. The grid is sized at kBatchClientHeight and the result is scaled by
 * the ratio of the wanted size to that extent.
 */
#include "batch_measuring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "drawing/output/exportsettings.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/render/paintgrid.h"

namespace batch {

namespace {

constexpr double kMmPerInch = 25.4;

// An image export is painted at kBatchClientHeight and stretched to its width in pixels; a PDF
// or SVG is drawn at its width on paper, measured here in dots of --dpi (the export's 300
// unless given).
int measuredClientHeight(const ImageOptions& options, const render::CrosswordView& view) {
    const bool onPaper = options.widthMm || options.heightMm;
    // With no size option at all, the default client height is kept and the grid is never
    // measured.
    if (!onPaper && !options.width && !options.height && !options.dpi && !options.zoom)
        return kBatchClientHeight;
    const render::GridSize grid = render::GridExtent(view, kBatchClientHeight);
    // An empty extent would mean dividing by zero below, so the default height is returned
    // instead.
    if (grid.width <= 0 || grid.height <= 0) return kBatchClientHeight;
    double scale = 1;
    if (onPaper) {
        const double dotsPerMm =
            options.dpi.value_or(output::ExportSettings{}.resolution) / kMmPerInch;
        // Only the width is used when both sizes are given. For example, --dpi 254 gives 10 dots
        // per mm, so --width-mm 100 is 1000 dots; on a grid 500 wide the scale is 2.
        scale = options.widthMm ? *options.widthMm * dotsPerMm / static_cast<double>(grid.width)
                                : *options.heightMm * dotsPerMm / static_cast<double>(grid.height);
    } else {
        const output::ExportSettings image =
            imageSettingsFor(options, view, output::OutputFormat::Tiff);
        scale = image.width / static_cast<double>(grid.width);
    }
    // Scaling the default height by that ratio gives the client height; clamping to 1..1000000
    // keeps the result a positive int.
    return static_cast<int>(std::clamp(std::lround(kBatchClientHeight * scale), 1L, 1000000L));
}

}  // namespace

std::optional<MeasuredCrossword> loadMeasured(const std::string& in, const ImageOptions& options,
                                              const char* usage) {
    if ((options.width || options.height) && (options.widthMm || options.heightMm)) {
        std::fprintf(stderr, "a size in pixels or one in millimetres, not both\n%s\n", usage);
        return std::nullopt;
    }
    std::optional<BatchView> loaded = loadBatchView(in);
    if (!loaded) return std::nullopt;
    render::CrosswordView& view = loaded->view;
    // The zoom is set before measuring, because measuredClientHeight reads the grid extent of this
    // view.
    if (options.zoom) view.zoom = output::zoomAfterOk(*options.zoom, view.zoom);
    return MeasuredCrossword{std::move(*loaded), measuredClientHeight(options, view)};
}

}  // namespace batch
