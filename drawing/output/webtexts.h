#pragma once
// The texts of the web crossword applet "kryds.class", built from the grid. Every line ends
// with CR LF; bytes are code page 1252 as in the grid.
#include <string>
#include <string_view>

#include "drawing/document/samling.h"

namespace output {

struct WebTexts {
    std::string letterFile;     // the grid row by row, then four lines " "
    std::string acrossSection;  // "vandrette ord", then one line per word position
    std::string downList;       // "lodrette ord", then one line per word position
    // The clue file: the across section, " ", the down list, then four lines " ".
    std::string clueFile() const;
};

WebTexts makeWebTexts(const document::Samling& grid);

// The HTML fragment that embeds the applet for a grid of `columns` x `rows` squares; `model`
// is the base name the applet finds the letter and clue files by (code page 1252).
std::string makeAppletTag(std::string_view model, int columns, int rows);

// The name chosen for the files without its extension: cut at the last '.' of its file name
// part ("web.kzt" -> "web"; a '.' in a folder name stays).
std::string webBaseName(std::string_view chosen);
// The base name without its folder: what follows the last '/' or '\', else the last ':'.
std::string modelName(std::string_view baseName);

}  // namespace output
