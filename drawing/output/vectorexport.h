#pragma once
// The crossword as a vector file (PDF or SVG) through the same grid painting: lines as strokes,
// texts as real text (the PDF embeds its fonts), one page or canvas the size of the grid and
// its margin as a window `clientHeight` pixels high shows it, without the cursor.
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "writeresult.h"

namespace output {

enum class VectorFormat { Pdf, Svg };

// Refused (with a message) when the grid is beyond the drawable size; Failed (with a message)
// when the file cannot be written. `background` fills the page first; no cursor is marked.
WriteResult writeVectorImage(const render::CrosswordView& view, int clientHeight,
                             const render::DrawSettings& settings, render::Rgb background,
                             const std::string& path, VectorFormat format);

}  // namespace output
