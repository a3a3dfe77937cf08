#pragma once
// Lines of code page 1252 text as one Qt text, the way the pages' text boxes show them.
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/qt/qtcp1252.h"

namespace wizard::pages {

inline QString joinLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << platform::qtFromCp1252(line);
    return list.join(QLatin1Char('\n'));
}

// Lines already in UTF-8 (the summary, whose paths are the file system's) as one Qt text.
inline QString joinUtf8Lines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list.join(QLatin1Char('\n'));
}

}  // namespace wizard::pages
