#pragma once
// How the TIFF writers refuse a bitmap: the reason in a "Warning" box, then a box listing the
// bitmap's information header field by field and byte by byte.
#include <string>
#include <string_view>

#include "dibsource.h"

namespace output {

// The text of the "BITMAPINFOHEADER" box.
std::string infoHeaderText(const BitmapInfoHeader& header);

void showDibRefusal(std::string_view reason, const BitmapInfoHeader& header);

}  // namespace output
