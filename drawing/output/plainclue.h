#pragma once
// A clue square's text reduced to plain words for the web crossword applet: no markup, no
// hyphens, line breaks between words as spaces.
#include <string>
#include <string_view>

namespace output {

struct PlainClue {
    std::string text;      // " " when the clue is missing
    bool missing = false;  // the text holds no clue `n`, or an empty one
};

// Plain clue `n` (1 or 2) of a clue text, where "|_" separates clue 1 from clue 2. Ends at the
// end of the text or the next '_'; at most 199 characters. Holds no CR or LF: the line ends a
// clue text may hold part words like the line break '|'.
PlainClue makePlainClue(std::string_view text, int n);

}  // namespace output
