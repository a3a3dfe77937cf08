#pragma once
// Where the program's code page 1252 texts and font descriptions meet Qt.
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "drawing/render/fontdescription.h"
#include "platform/qt/qtcp1252.h"

namespace shell {

// The shell's short names for the conversion at the user interface's edge.
inline QString qt(std::string_view cp1252Bytes) { return platform::qtFromCp1252(cp1252Bytes); }
inline std::string cp1252(const QString& text) { return platform::cp1252FromQt(text); }

// The font a description stands for on the screen (character height = |height| pixels).
QFont toQFont(const render::FontDescription& font);

}  // namespace shell
