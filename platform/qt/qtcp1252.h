#pragma once
// Code page 1252 bytes, the suite's text encoding, as Qt text and back: the one conversion at
// the edge of the user interface.
#include <QString>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

namespace platform {

inline QString qtFromCp1252(std::string_view bytes) {
    return QString::fromStdString(cp1252ToUtf8(bytes));
}

inline std::string cp1252FromQt(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace platform
