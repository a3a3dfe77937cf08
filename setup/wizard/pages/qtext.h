#pragma once
// The wizard's texts are code page 1252 bytes; widgets get and give QString.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/qt/qtcp1252.h"

namespace wizard::pages {

// Short names for the conversion at the user interface's edge (platform/qt/qtcp1252.h).
inline QString q(const std::string& cp1252) { return platform::qtFromCp1252(cp1252); }

inline std::string fromQ(const QString& text) { return platform::cp1252FromQt(text); }

inline QString joinLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << q(line);
    return list.join(QLatin1Char('\n'));
}

}  // namespace wizard::pages
