#include "drawing/clue/ledetrans.h"

#include <algorithm>
#include <cstring>

namespace clue {

std::string_view LedeTrans::Text() const { return {text, ::strnlen(text, kTextSize - 1)}; }

void LedeTrans::SetText(std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), kTextSize - 1);
    std::memcpy(text, s.data(), n);
    std::memset(text + n, 0, kTextSize - n);
}

}  // namespace clue
