#pragma once
// Small text helpers shared by the settings and registry files and the readers of text files.
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"

namespace platform {

// `s` without blanks (space, tab, CR, vertical tab, form feed) at either end.
inline std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\v\f";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Takes the next line off the front of `rest` into `line`, without its LF or CR LF; false when
// nothing is left. Text after the last LF is a line of its own; an LF at the end adds none.
inline bool takeLine(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    const size_t end = rest.find('\n');
    line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

// A CR or LF would split the line a name or value is written on.
inline bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// True when `names` holds `name` in any letter case (equalsNoCase).
inline bool containsNoCase(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& known : names) {
        if (equalsNoCase(known, name)) return true;
    }
    return false;
}

// True when `s` ends with `suffix` in any letter case (equalsNoCase).
inline bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && equalsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

}  // namespace platform
