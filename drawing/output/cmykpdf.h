#pragma once
// A PDF as print houses take it: the same pages with every colour in DeviceCMYK. The colour
// operators of the pages (the drawing's own colours) go through the ink rules of the CMYK TIFF,
// so black text and lines are K only and white is no ink; images (the pictures on squares) go
// through the picture separation. Text, fonts and paths are left as they are.
#include <optional>
#include <string>
#include <string_view>

namespace output {

// `pdf` rewritten in CMYK; none, with `error` saying why, when it cannot be read or holds a
// colour this rewrite cannot turn into inks.
std::optional<std::string> convertPdfToCmyk(std::string_view pdf, std::string& error);

}  // namespace output
