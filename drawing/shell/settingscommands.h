#pragma once
// The commands that change the drawing settings (each repaints the active crossword window),
// the size and zoom of crosswords made from now on, and "Save setup".
#include "drawing/shell/commandcontext.h"

namespace shell {

void GeneralZoom(const CommandContext& c);
// Writes the settings section; the active crossword window's squeeze when there is one.
bool SaveSetup(const CommandContext& c);
void ToggleCentreText(const CommandContext& c);
void LineThickness(const CommandContext& c);
void LetterThickness(const CommandContext& c);
// The clue or solution font into the settings and the active window's copy.
void SetClueFont(const CommandContext& c);
void SetSolutionFont(const CommandContext& c);
void SqueezeFont(const CommandContext& c);
// The size of crosswords made from now on.
void DefaultSize(const CommandContext& c);

}  // namespace shell
