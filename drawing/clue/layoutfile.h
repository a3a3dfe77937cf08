#pragma once
// The bytes of "Gempoint.cnf": the twelve stored layouts as square records of the crossword
// file, one after the other, with the reals in fixed notation (45.000000).
#include <array>
#include <string>
#include <string_view>

#include "drawing/document/kpoint.h"

namespace clue {

constexpr int kLayoutSlots = 12;
using LayoutSlots = std::array<document::KPoint, kLayoutSlots>;

// A new clue square with the empty text, every entry at 38 percent, no raise, default widths.
document::KPoint defaultLayout();

std::string layoutFileBytes(const LayoutSlots& slots);

// Reads the records in slot order into `slots`. Returns how many slots were read whole;
// those from the first one that is missing, of an unknown kind (the square reader says so)
// or cut short by the end of the bytes on are defaultLayout().
int readLayoutFile(std::string_view bytes, LayoutSlots& slots);

}  // namespace clue
