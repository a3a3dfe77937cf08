#pragma once
// The export commands of the active crossword window: "&Image-file", "Background color",
// "Export as PDF…", "Export as SVG…", "Export as CMYK PDF…" and "Serie(s) of images"; progress
// shows in the main window's status bar.
#include "drawing/shell/commandcontext.h"

namespace shell {

void imageFile(const CommandContext& c);
// The colour chooser with the run's 16 custom colours.
void backgroundColor(const CommandContext& c);
// A save dialog, then the vector file.
void exportPdf(const CommandContext& c);
void exportSvg(const CommandContext& c);
void exportCmykPdf(const CommandContext& c);
// The series dialog, then each file into the active crossword window and out as an image or
// on the printer.
void imageSeries(const CommandContext& c);

}  // namespace shell
