#pragma once
// The thumbnailer entry: file managers run the drawing program to show a picture of each
// crossword file. One entry serves every installation; it names the drawing program of the
// installation that wrote it last.
#include <string>

namespace engine {

// $XDG_DATA_HOME/thumbnailers/trelmo.thumbnailer
std::string thumbnailerFile();

// The entry's text for the drawing program `program`: "[Thumbnailer Entry]", TryExec, Exec
// ("<program> --thumbnail %i %o %s", quoted as desktop entries require) and the crossword type.
std::string thumbnailerText(const std::string& program);

// Writes the entry for `program` (its folder must exist). False when it cannot be written.
bool writeThumbnailer(const std::string& program);

// The program the entry at `file` names (its TryExec); empty when there is none.
std::string thumbnailerProgram(const std::string& file);

}  // namespace engine
