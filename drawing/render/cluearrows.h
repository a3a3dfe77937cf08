#pragma once
// The arrows in a clue text, and the text with the arrows the grid asks for put in. A clue
// text holds one clue, or several separated by rules ('_' starting a line, "|_" as the arrow
// chooser inserts it); each clue has its own arrow.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arrowkinds.h"

namespace render {

// The arrows the text's markup draws, in text order, read as the clue layout reads the text.
std::vector<ArrowKind> arrowsInText(std::string_view text);

// `text` with the n-th clue pointing the n-th of `arrows`: a clue that has exactly that arrow
// (black or blue) stays as it is; otherwise its arrows are taken out and the chooser's markup
// of the arrow (arrowMarkup) goes at the clue's end, in place of the line break before the
// rule that follows it. An arrow whose element moves up (right-then-down) goes at the end of
// the whole text instead: the layout draws it beside the lines above it, and anything after
// it would be lifted over them. Arrows beyond the clues each get a new clue after a rule
// ("|_"); clues beyond the arrows stay as they are. Putting in the same arrows again changes
// nothing.
std::string withArrows(std::string_view text, std::span<const ArrowKind> arrows);

}  // namespace render
