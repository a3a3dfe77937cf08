#pragma once
// One crossword written in any output format, by the writer its kind names: what --export
// and the vector export commands call.
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "exportsettings.h"
#include "outputformat.h"
#include "vectorexport.h"
#include "writecrosswordimage.h"
#include "writeresult.h"

namespace output {

struct OutputRequest {
    OutputFormat format = OutputFormat::Tiff;
    // The image's size, resolution and colours; its background is every format's.
    ExportSettings image;
    ImageExportOptions imageOptions;
    VectorOptions vector;  // the vector formats' title and size on paper
};

// `view` as a window `clientHeight` pixels high shows it, written to `path`; problems are told
// as the format's writer tells them.
WriteResult writeOutput(const render::CrosswordView& view, int clientHeight,
                        const render::DrawSettings& settings, const OutputRequest& request,
                        const std::string& path);

}  // namespace output
