/*
 * Keeps an INI-style profile as its list of text lines and edits that list in place, so comments,
 * blank lines and lines it cannot parse survive a load and save unchanged. A lookup finds the
 * first header that matches without regard to letter case, takes its range up to the next header,
 * and searches for keys only inside that range. fromText and load fill the lines, the read and
 * write members work on them, and toText and save write every line back ending in CR LF. The free
 * functions load the file anew on each call.
 */
#include "platform/profile.h"

#include <climits>

#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/text.h"

namespace platform {

namespace {

// Any line whose first non-blank character is '[' counts as a header. The name is the trimmed text
// up to the first ']', or up to the line's end when there is none, so "[ Fonts ] x" gives "Fonts".
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    return trim(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// Headers and ';' comments are not keys. The key is the trimmed text before the first '=' and the
// value the trimmed text after it, so "a = b=c" gives key "a" and value "b=c"; a line starting
// with '=' has an empty key and is skipped.
std::optional<KeyLine> keyLine(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() == '[' || line.front() == ';') return std::nullopt;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, trim(line.substr(eq + 1))};
}

// Removes one matching pair of double or single quotes around the whole value ("'x'" -> "x"); a
// lone quote or a mismatched pair stays.
std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// Reads an optional sign and the leading decimal digits, stopping at the first other character, so
// "12px" gives 12 and "" gives 0. The magnitude is held at INT_MAX + 1 while summing, which keeps
// the sum from overflowing and lets "-2147483648" reach INT_MIN; a positive result such as
// "99999999999" becomes INT_MAX.
int parseProfileInt(std::string_view value) {
    value = trim(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    long long magnitude = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            magnitude = static_cast<long long>(INT_MAX) + 1;
    }
    const long long result = negative ? -magnitude : magnitude;
    return static_cast<int>(result > INT_MAX ? INT_MAX : result);
}

Profile Profile::fromText(std::string_view bytes) {
    Profile profile;
    std::string_view line;
    while (takeLine(bytes, line)) profile.lines_.emplace_back(line);
    return profile;
}

std::string Profile::toText() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Starts from no lines, so a failed read leaves the profile empty; a missing file is not an error
// and reads as an empty profile.
bool Profile::load(const std::string& path, std::string* error) {
    lines_.clear();
    std::string reason;
    const auto bytes = readWholeFile(path, &reason);
    if (!bytes) {
        if (isMissing(path)) return true;
        if (error) *error = reason;
        return false;
    }
    *this = fromText(*bytes);
    return true;
}

bool Profile::save(const std::string& path, std::string* error) const {
    return writeFileAtomically(path, toText(), error);
}

// Only the first header with this name counts, so a later repeat of the section is never read or
// changed.
std::optional<Profile::Range> Profile::findSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (!name || !equalsNoCase(*name, trim(section))) continue;
        size_t end = i + 1;
        while (end < lines_.size() && !sectionName(lines_[end])) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> Profile::findKey(const Range& range, std::string_view key) const {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const auto line = keyLine(lines_[i]);
        if (line && equalsNoCase(line->key, trim(key))) return i;
    }
    return std::nullopt;
}

std::optional<std::string> Profile::readString(std::string_view section,
                                               std::string_view key) const {
    const auto range = findSection(section);
    if (!range) return std::nullopt;
    const auto index = findKey(*range, key);
    if (!index) return std::nullopt;
    return std::string(unquote(keyLine(lines_[*index])->value));
}

std::string Profile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    auto value = readString(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int Profile::readInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = readString(section, key);
    return value ? parseProfileInt(*value) : defaultValue;
}

// Refuses names that would not read back as the same section or key: a ']' that would end the
// header early, a '=' that would split the key, a key that would be taken for a header or comment,
// and any line break.
bool Profile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty() || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';' ||
        hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) {
        return false;
    }
    const auto range = findSection(section);
    if (!range) {
        // A new section goes at the end, after a blank line unless there are no lines or the last
        // one is already blank.
        if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::string(key) + "=" + std::string(value));
        return true;
    }
    if (const auto index = findKey(*range, key)) {
        // The key keeps the spelling already in the file; only its value is replaced.
        const std::string spelling(keyLine(lines_[*index])->key);
        lines_[*index] = spelling + "=" + std::string(value);
        return true;
    }
    size_t insertAt = range->end;
    while (insertAt > range->header + 1 && trim(lines_[insertAt - 1]).empty()) --insertAt;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  std::string(key) + "=" + std::string(value));
    return true;
}

bool Profile::writeInt(std::string_view section, std::string_view key, int value) {
    return writeString(section, key, std::to_string(value));
}

bool Profile::deleteKey(std::string_view section, std::string_view key) {
    const auto range = findSection(section);
    if (!range) return false;
    const auto index = findKey(*range, key);
    if (!index) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

bool Profile::deleteSection(std::string_view section) {
    const auto range = findSection(section);
    if (!range) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

bool Profile::hasSection(std::string_view section) const {
    return findSection(section).has_value();
}

std::vector<std::string> Profile::sections() const {
    std::vector<std::string> names;
    for (const std::string& line : lines_) {
        const auto name = sectionName(line);
        if (!name) continue;
        // Each name is listed once, in its first spelling and order, even though only the first of
        // repeated sections is used.
        if (!containsNoCase(names, *name)) names.emplace_back(*name);
    }
    return names;
}

std::vector<std::string> Profile::keys(std::string_view section) const {
    std::vector<std::string> names;
    const auto range = findSection(section);
    if (!range) return names;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        const auto line = keyLine(lines_[i]);
        if (!line) continue;
        if (!containsNoCase(names, line->key)) names.emplace_back(line->key);
    }
    return names;
}

// A file that cannot be read gives an empty profile, so the default comes back.
std::string readProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
    Profile profile;
    profile.load(path);
    return profile.readString(section, key, defaultValue);
}

int readProfileInt(const std::string& path, std::string_view section, std::string_view key,
                   int defaultValue) {
    Profile profile;
    profile.load(path);
    return profile.readInt(section, key, defaultValue);
}

// Nothing is written when the file exists but cannot be read, or when the names are refused.
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    Profile profile;
    return profile.load(path) && profile.writeString(section, key, value) && profile.save(path);
}

}  // namespace platform
