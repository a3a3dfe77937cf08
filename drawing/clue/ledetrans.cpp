#include "drawing/clue/ledetrans.h"

#include <algorithm>
#include <cstring>

namespace clue {

std::string_view LedeTrans::textView() const { return {text, ::strnlen(text, kTextSize - 1)}; }

void LedeTrans::setText(std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), kTextSize - 1);
    if (n) std::memcpy(text, s.data(), n);  // an empty view may have no data at all
    std::memset(text + n, 0, kTextSize - n);
}

}  // namespace clue
