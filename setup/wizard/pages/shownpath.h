#pragma once
// Paths and names of the file system on the pages. They stay the file system's bytes in the
// wizard's core; a page shows them through displayText and takes a typed name as UTF-8, never
// through the 1252 conversion of the wizard's own texts.
#include <QString>
#include <string>
#include <string_view>

#include "setup/common/pathtext.h"

namespace wizard::pages {

inline QString qtFromNative(std::string_view native) {
    return QString::fromStdString(displayText(native));
}

inline std::string nativeFromQt(const QString& typed) { return typed.toStdString(); }

}  // namespace wizard::pages
