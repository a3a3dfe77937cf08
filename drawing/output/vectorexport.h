#pragma once
// The crossword as a vector file (PDF or SVG) through the same grid painting: lines as strokes,
// texts as real text (the PDF embeds its fonts), one page or canvas the size of the grid and
// its margin as a window `clientHeight` pixels high shows it, without the cursor.
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "outputformat.h"
#include "writeresult.h"

namespace output {

// Refused (with a message) when the grid is beyond the drawable size; Failed (with a message)
// when the file cannot be written. `background` fills the page first; no cursor is marked.
struct VectorOptions {
    // The crossword's file name (any folder is left off): the file's title.
    std::string title;
    // The size on paper in millimetres; 0: a drawing unit is 1/96 inch. A width alone keeps
    // the proportions, a height alone too.
    double widthMm = 0;
    double heightMm = 0;
};

// The size of a vector file of `view` at its natural scale (a unit 1/96 inch), in millimetres.
double naturalWidthMm(const render::CrosswordView& view, int clientHeight);

// PDF, CMYK PDF and SVG (the vector formats) have the same size on paper. The CMYK PDF is the
// PDF with its colours in print inks (cmykpdf.h).
WriteResult writeVectorImage(const render::CrosswordView& view, int clientHeight,
                             const render::DrawSettings& settings, render::Rgb background,
                             const std::string& path, OutputFormat format,
                             const VectorOptions& options = {});

}  // namespace output
