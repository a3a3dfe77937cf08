#pragma once
// The commands that change the drawing settings (each repaints the active crossword window),
// the size and zoom of crosswords made from now on, and "Save setup".
#include "drawing/shell/commandcontext.h"

namespace shell {

void generalZoom(const CommandContext& c);
// Writes the settings section; the active crossword window's squeeze when there is one.
bool saveSetup(const CommandContext& c);
void toggleCentreText(const CommandContext& c);
void lineThickness(const CommandContext& c);
void letterThickness(const CommandContext& c);
// The clue or solution font into the settings and the active window's copy.
void setClueFont(const CommandContext& c);
void setSolutionFont(const CommandContext& c);
void squeezeFont(const CommandContext& c);
// The size of crosswords made from now on.
void defaultSize(const CommandContext& c);

}  // namespace shell
