#include "batch_measuring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "batch.h"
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

bool sizeGivenOneWay(const ImageOptions& options, const char* usage) {
    const bool pixels = options.width || options.height;
    if (!pixels || !(options.widthMm || options.heightMm)) return true;
    std::fprintf(stderr, "a size in pixels or one in millimetres, not both\n%s\n", usage);
    return false;
}

int measureAsExported(const ImageOptions& options, render::CrosswordView& view) {
    if (options.zoom) view.zoom = output::zoomAfterOk(*options.zoom, view.zoom);
    return measuredClientHeight(options, view);
}

}  // namespace batch
