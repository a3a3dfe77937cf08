#pragma once
// Crosswords of one row for the word-review tests.
#include <string>

#include "drawing/document/samling.h"

namespace words::testing {

// One row of squares; '.' is an empty letter square.
inline document::Samling rowOf(const std::string& letters) {
    document::Samling g(static_cast<int>(letters.size()), 1);
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] != '.') g.at(static_cast<int>(i) + 1, 1).MakeLetter(letters[i]);
    return g;
}

}  // namespace words::testing
