#pragma once
// The transfer record of the clue-square editor: what its controls hold, made zeroed for each
// opening, filled before the dialog shows and read after OK. Texts are code page 1252 bytes.
#include <cstdint>
#include <string_view>

namespace clue {

struct LedeTrans {
    static constexpr int kTextSize = 4000;

    char text[kTextSize] = {};        // the clue edit, at most 3999 characters, NUL-terminated
    std::uint8_t solutionSquare = 0;  // "Solu. sq.": the square becomes a letter square

    std::string_view textView() const;
    // Cuts `s` at 3999 bytes.
    void setText(std::string_view s);
};

}  // namespace clue
