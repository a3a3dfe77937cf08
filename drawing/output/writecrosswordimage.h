#pragma once
// Rasterising a crossword into an image file: the crossword painted over the background into
// a bitmap of the export size, stretched to fill it, then written as TIFF or BMP. Image export
// and series output call it with the crossword window's view and client height.
#include <functional>
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "exportsettings.h"
#include "writeresult.h"

namespace output {

struct ImageExportOptions {
    // Leave the picture on the clipboard, as the windows do; the command line has none.
    bool useClipboard = true;
    // Told what is happening: a short text and the part done, 0 to 100.
    std::function<void(const char* stage, int percent)> progress;
};

// The largest width and height a TIFF file states (16-bit fields); larger ones are refused.
constexpr int kMaxTiffSide = 65535;

// Paints `view` as a window `clientHeight` pixels high shows it, margin 1, no cursor, into a
// bitmap of export.width x export.height filled with export.background, and writes it to
// `path` unchanged (no extension added) in export.format and export.colourMode. The file
// replaces `path` only when it is complete. Problems are told through the message service:
// Refused when the bitmap cannot be had, a TIFF would be wider or higher than kMaxTiffSide or a
// writer refuses it, Failed when the file cannot be written. Holds the bitmap and row buffers,
// no more (in black-and-white mode with the clipboard also the 1-bit bitmap the clipboard
// gets).

WriteResult WriteCrosswordImage(const render::CrosswordView& view, int clientHeight,
                                const render::DrawSettings& settings, const ExportSettings& export_,
                                const std::string& path, const ImageExportOptions& options = {});

}  // namespace output
