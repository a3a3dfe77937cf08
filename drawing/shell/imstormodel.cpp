#include "drawing/shell/imstormodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/document/tegning.h"
#include "drawing/shell/numbertext.h"
#include "platform/messages.h"

namespace shell {

namespace {

constexpr double kMinSize = 0.01;

std::string shown(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(value));
    return std::string(text).substr(0, ImStorModel::kMaxChars);
}

// A text that is no number reads as 0, as do "nan" and "inf". The rest is kept within the
// range a crossword file keeps, so every picture can be drawn and saved.
double number(const std::string& text) {
    const double value = readReal(text);
    if (!std::isfinite(value)) return 0.0;
    return std::clamp(value, -document::kMaxRelative, document::kMaxRelative);
}

}  // namespace

ImStorModel::ImStorModel(const ImStorValues& values)
    : texts{shown(values.relWidth), shown(values.relHeight), shown(values.relDown),
            shown(values.relAcross)},
      values_(values) {}

bool ImStorModel::ok() {
    // Compared before the numbers become floats, so that 0.01 itself is accepted.
    const double width = number(texts[0]);
    if (width < kMinSize) {
        platform::showMessage("Image has to be min. 0.01 in width", "Width-error");
        return false;
    }
    const double height = number(texts[1]);
    if (height < kMinSize) {
        platform::showMessage("Image has to be min. 0.01 in height", "Wrong height");
        return false;
    }
    values_ = {static_cast<float>(width), static_cast<float>(height),
               static_cast<float>(number(texts[2])), static_cast<float>(number(texts[3]))};
    return true;
}

}  // namespace shell
