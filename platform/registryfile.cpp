/*
 * Reads and writes registry export text in the regedit format, keeping it as a list of sections.
 * Each section is a hive and key names with its parsed values, plus the lines it could not parse.
 * parse joins wrapped hex lines, skips the signature, keeps the lines before the first header as a
 * preamble, and merges repeated sections of the same key; sections under an unrecognised root are
 * kept by their header text and never merged. serialize writes the REGEDIT4 signature and then
 * every section. find, exists, create, remove and subkeys treat the known sections as a tree, in
 * which a key also exists through any section below it.
 */
#include "platform/registryfile.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "platform/cp1252.h"
#include "platform/text.h"

namespace platform {

namespace {

// Both spellings are accepted when a header is read; hiveName, and so every header that is
// written, uses the full one.
struct HiveSpelling {
    Hive hive;
    std::string_view full;
    std::string_view shortName;
};

constexpr HiveSpelling kHives[] = {
    {Hive::ClassesRoot, "HKEY_CLASSES_ROOT", "HKCR"},
    {Hive::LocalMachine, "HKEY_LOCAL_MACHINE", "HKLM"},
    {Hive::CurrentUser, "HKEY_CURRENT_USER", "HKCU"},
};

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Same depth and each name equal ignoring case; callers compare the hive themselves.
bool sameNames(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!equalsNoCase(a[i], b[i])) return false;
    }
    return true;
}

// True when `names` lies strictly below `ancestor`.
bool isBelow(const std::vector<std::string>& names, const std::vector<std::string>& ancestor) {
    // ["Software","A","B"] is below ["software","a"]; a path of equal depth is not below, and an
    // empty ancestor has every non-empty path below it.
    if (names.size() <= ancestor.size()) return false;
    for (size_t i = 0; i < ancestor.size(); ++i) {
        if (!equalsNoCase(names[i], ancestor[i])) return false;
    }
    return true;
}

// Reads a quoted string starting at s[0] == '"'; `length` gets the characters used.
std::optional<std::string> readQuoted(std::string_view s, size_t& length) {
    std::string out;
    // A backslash takes the next character as it is, so `"a\"b"` gives a"b with length 6; the
    // result is nothing when the closing quote never comes.
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            out += s[++i];
        } else if (s[i] == '"') {
            length = i + 1;
            return out;
        } else {
            out += s[i];
        }
    }
    return std::nullopt;
}

// The reverse of readQuoted: each backslash and quote gets a backslash in front, so the text reads
// back the same.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// "hex(2):41,42,00" -> "AB"; nothing when the bytes are not well formed.
std::optional<std::string> decodeHexString(std::string_view data) {
    std::string out;
    size_t i = 0;
    while (i < data.size()) {
        while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\\')) ++i;
        if (i == data.size()) break;
        if (i + 1 >= data.size() || hexDigit(data[i]) < 0 || hexDigit(data[i + 1]) < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(hexDigit(data[i]) * 16 + hexDigit(data[i + 1]));
        i += 2;
        while (i < data.size() && (data[i] == ' ' || data[i] == '\t')) ++i;
        if (i < data.size() && data[i] != ',') return std::nullopt;
        ++i;
    }
    while (!out.empty() && out.back() == '\0') out.pop_back();
    if (out.find('\0') != std::string::npos) return std::nullopt;  // a multi-string, not ours
    return out;
}

// Writes each byte as two lower-case hex digits and a comma, then one closing 00: "AB" ->
// "hex(2):41,42,00", which decodeHexString reads back as "AB".
std::string encodeHexString(std::string_view s) {
    std::string out = "hex(2):";
    char byte[4];
    for (unsigned char c : s) {
        std::snprintf(byte, sizeof byte, "%02x,", c);
        out += byte;
    }
    out += "00";
    return out;
}

// The line must be non-empty and start with '@' (the default value, empty name) or with a quoted
// name. The data is tried as a quoted string, then as a dword, then as hex(2); any other data that
// is not empty is kept as written with the type Other, so it is written back unchanged.
std::optional<RegistryValue> parseValueLine(std::string_view line) {
    RegistryValue value;
    size_t used = 0;
    if (line.front() == '@') {
        used = 1;
    } else {
        const auto name = readQuoted(line, used);
        if (!name) return std::nullopt;
        value.name = *name;
    }
    std::string_view rest = trim(line.substr(used));
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    const std::string_view data = trim(rest.substr(1));
    if (!data.empty() && data.front() == '"') {
        const auto text = readQuoted(data, used);
        if (!text) return std::nullopt;
        value.type = ValueType::String;
        value.text = *text;
        return value;
    }
    if (startsWithNoCase(data, "dword:")) {
        const std::string_view digits = data.substr(6);
        std::uint32_t number = 0;
        // Takes one to eight hex digits, so the number fits 32 bits: "dword:0000001f" gives 31,
        // while nine digits fail and the line becomes Other with its text as written.
        bool ok = !digits.empty() && digits.size() <= 8;
        for (char c : digits) {
            ok = ok && hexDigit(c) >= 0;
            if (ok) number = number * 16 + static_cast<std::uint32_t>(hexDigit(c));
        }
        if (ok) {
            value.type = ValueType::Dword;
            value.dword = number;
            return value;
        }
    }
    if (startsWithNoCase(data, "hex(2):")) {
        if (auto text = decodeHexString(data.substr(7))) {
            value.type = ValueType::ExpandString;
            value.text = std::move(*text);
            return value;
        }
    }
    // A name with '=' and no data gives nothing, and parse then keeps the line among the section's
    // other lines.
    if (data.empty()) return std::nullopt;
    value.type = ValueType::Other;
    value.text = std::string(data);
    return value;
}

// `"name"=hex...\` or `@=hex...\`: data that goes on in the next line.
bool isWrappedHexLine(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.back() != '\\') return false;
    size_t used = 1;
    if (line.front() == '"') {
        if (!readQuoted(line, used)) return false;
    } else if (line.front() != '@') {
        return false;
    }
    const std::string_view rest = trim(line.substr(used));
    // Only data starting with "hex" wraps, so a quoted string that ends in a backslash is not
    // taken for a wrapped line.
    return !rest.empty() && rest.front() == '=' && startsWithNoCase(trim(rest.substr(1)), "hex");
}

// The line must start with '['. Text after the last ']' is dropped. A root that matches no hive
// spelling, such as "-HKEY_CURRENT_USER" in a deletion section, leaves the section unknown, and it
// is then written back by its header text.
RegistrySection parseHeader(std::string_view line) {
    RegistrySection section;
    std::string_view inner = trim(line).substr(1);
    const size_t close = inner.rfind(']');
    if (close != std::string_view::npos) inner = inner.substr(0, close);
    section.header = std::string(inner);
    const size_t slash = inner.find('\\');
    const std::string_view root = inner.substr(0, slash);
    section.known = false;
    for (const HiveSpelling& h : kHives) {
        if (equalsNoCase(root, h.full) || equalsNoCase(root, h.shortName)) {
            section.known = true;
            section.hive = h.hive;
        }
    }
    if (section.known && slash != std::string_view::npos) {
        const auto names = splitKeyPath(inner.substr(slash + 1));
        if (names) {
            section.names = *names;
        } else {
            section.known = false;  // "[HKCR\a\\b]": keep it as written
        }
    }
    return section;
}

// The key's hive and names in one lower-case text, for finding repeated sections.
std::string foldedId(const RegistrySection& section) {
    // Starts with the hive's enum value as one character, then each name lowered through
    // cp1252ToLower, so "[HKCU\Software]" and "[HKEY_CURRENT_USER\SOFTWARE]" give the same text.
    std::string id(1, static_cast<char>('0' + static_cast<int>(section.hive)));
    for (const std::string& name : section.names) {
        id += '\\';
        for (char c : name) id += cp1252ToLower(c);
    }
    return id;
}

// A wrapped hex line whose continuation never came (end of file, a section next) ends where
// its backslash is, blanks before it included: read so, and written so, it reads back the same
// and does not swallow the line after it.
std::string_view withoutDanglingContinuation(std::string_view line) {
    while (isWrappedHexLine(line)) {
        line = trim(line);
        line.remove_suffix(1);
        line = trim(line);
    }
    return line;
}

void dropDanglingContinuation(std::string& line) {
    line = std::string(withoutDanglingContinuation(line));
}

// Every written line goes through here, so no output line can join the next one when read back;
// lines end in CR LF.
void appendLine(std::string& out, std::string_view line) {
    out += withoutDanglingContinuation(line);
    out += "\r\n";
}

}  // namespace

std::string_view hiveName(Hive hive) {
    for (const HiveSpelling& h : kHives) {
        if (h.hive == hive) return h.full;
    }
    return {};
}

// keyPath(CurrentUser, {"Software", "A"}) gives "HKEY_CURRENT_USER\Software\A"; with no names it
// gives the hive alone.
std::string keyPath(Hive hive, const std::vector<std::string>& names) {
    std::string text(hiveName(hive));
    for (const std::string& name : names) text += "\\" + name;
    return text;
}

// Known types map to the Windows type numbers for strings, expandable strings and dwords. Other
// data takes its number from its prefix: "hex:" is 3, and "hex(7):" gives 7 from its hex digits,
// the count stopping once it reaches 0x10000; no digits or no ')' gives 0.
int RegistryValue::windowsType() const {
    switch (type) {
        case ValueType::String:
            return 1;
        case ValueType::ExpandString:
            return 2;
        case ValueType::Dword:
            return 4;
        case ValueType::Other:
            break;
    }
    if (startsWithNoCase(text, "hex:")) return 3;
    if (startsWithNoCase(text, "hex(")) {
        int n = 0;
        size_t i = 4;
        for (; i < text.size() && hexDigit(text[i]) >= 0 && n < 0x10000; ++i) {
            n = n * 16 + hexDigit(text[i]);
        }
        if (i > 4 && i < text.size() && text[i] == ')') return n;
    }
    return 0;
}

// An empty path is the hive itself and gives no names, and "a\b" gives {"a", "b"}. An empty name
// (from a doubled, leading or trailing backslash) or a line break gives nothing, so every header
// written from the names stays on one line.
std::optional<std::vector<std::string>> splitKeyPath(std::string_view path) {
    std::vector<std::string> names;
    if (path.empty()) return names;
    size_t pos = 0;
    for (;;) {
        const size_t slash = path.find('\\', pos);
        const std::string_view name = path.substr(pos, slash - pos);
        if (name.empty() || hasLineBreak(name)) {
            return std::nullopt;
        }
        names.emplace_back(name);
        if (slash == std::string_view::npos) return names;
        pos = slash + 1;
    }
}

RegistryFile RegistryFile::parse(std::string_view bytes) {
    RegistryFile file;
    // Split into lines; a hex value whose line ends in a backslash continues on the next
    // (regedit wraps long hex data that way).
    std::vector<std::string> lines;
    // True while the last stored line is a wrapped hex line waiting for its continuation.
    bool continuing = false;
    std::string_view physical;
    while (takeLine(bytes, physical)) {
        // The next line joins the last one, trimmed and without its backslash: `"x"=hex:41,\`
        // followed by `  42` gives `"x"=hex:41,42`. A line starting with '[' never joins; the
        // wrapped line then ends as it stands.
        if (continuing && trim(physical).substr(0, 1) != "[") {
            std::string& last = lines.back();
            last = std::string(trim(last));
            last.pop_back();
            last += trim(physical);
        } else {
            if (continuing) dropDanglingContinuation(lines.back());
            lines.emplace_back(physical);
        }
        // Checked again on the joined line, so data wrapped over several lines goes on joining.
        continuing = isWrappedHexLine(lines.back());
    }
    if (continuing) dropDanglingContinuation(lines.back());

    // The byte order mark and the signature are recognised only as the first non-blank line; blank
    // lines before it do not count.
    bool headerSeen = false;
    RegistrySection* current = nullptr;
    std::unordered_map<std::string, size_t> index;
    for (std::string& raw : lines) {
        std::string_view line = trim(raw);
        if (!headerSeen && line.substr(0, 3) == "\xEF\xBB\xBF") line = trim(line.substr(3));
        if (line.empty()) continue;
        // The signature is not kept: serialize always writes REGEDIT4, even for a file that said
        // Version 5.00.
        if (!headerSeen && file.sections.empty() && file.preamble.empty() &&
            (equalsNoCase(line, "REGEDIT4") ||
             equalsNoCase(line, "Windows Registry Editor Version 5.00"))) {
            headerSeen = true;
            continue;
        }
        headerSeen = true;
        if (line.front() == '[') {
            RegistrySection section = parseHeader(line);
            // An index instead of find(): a large hand-made file must not cost quadratic time.
            const std::string id = section.known ? foldedId(section) : std::string();
            // Unknown sections have no id and are never merged; each one is kept as a section of
            // its own.
            const auto seen = section.known ? index.find(id) : index.end();
            if (seen != index.end()) {
                // A repeated key goes on filling its first section. The pointer into sections is
                // taken again at each header, after any push_back.
                current = &file.sections[seen->second];
            } else {
                if (section.known) index.emplace(id, file.sections.size());
                file.sections.push_back(std::move(section));
                current = &file.sections.back();
            }
            continue;
        }
        // Lines before the first header, such as comments, go to the preamble untrimmed; blank
        // ones were skipped above.
        if (!current) {
            file.preamble.push_back(raw);
            continue;
        }
        std::optional<RegistryValue> value;
        // Unknown sections keep all their lines unparsed, and so do comments and lines that fail
        // to parse in known sections.
        if (current->known && (line.front() == '@' || line.front() == '"')) {
            value = parseValueLine(line);
        }
        if (!value) {
            current->otherLines.emplace_back(line);
            continue;
        }
        // A name given twice (also across repeated sections): the later one wins, as an import.
        bool replaced = false;
        for (RegistryValue& existing : current->values) {
            if (equalsNoCase(existing.name, value->name)) {
                existing = std::move(*value);
                replaced = true;
                break;
            }
        }
        if (!replaced) current->values.push_back(std::move(*value));
    }
    return file;
}

// Known headers are rebuilt from hive and names, so "[HKCU\Software]" is written as
// "[HKEY_CURRENT_USER\Software]". Within a section the values come first and the other lines after
// them, and each section is followed by a blank line.
std::string RegistryFile::serialize() const {
    std::string out;
    appendLine(out, "REGEDIT4");
    for (const std::string& line : preamble) appendLine(out, line);
    appendLine(out, "");
    for (const RegistrySection& section : sections) {
        appendLine(
            out,
            "[" + (section.known ? keyPath(section.hive, section.names) : section.header) + "]");
        for (const RegistryValue& value : section.values) {
            std::string line = value.name.empty() ? "@=" : quoted(value.name) + "=";
            switch (value.type) {
                case ValueType::String:
                    line += quoted(value.text);
                    break;
                case ValueType::ExpandString:
                    line += encodeHexString(value.text);
                    break;
                case ValueType::Dword: {
                    char digits[16];
                    std::snprintf(digits, sizeof digits, "dword:%08x", value.dword);
                    line += digits;
                    break;
                }
                case ValueType::Other:
                    line += value.text;
                    break;
            }
            appendLine(out, line);
        }
        for (const std::string& line : section.otherLines) appendLine(out, line);
        appendLine(out, "");
    }
    return out;
}

// Only known sections can be found; since parse merges repeats, a parsed key has at most one
// section.
const RegistrySection* RegistryFile::find(Hive hive, const std::vector<std::string>& names) const {
    for (const RegistrySection& section : sections) {
        if (section.known && section.hive == hive && sameNames(section.names, names)) {
            return &section;
        }
    }
    return nullptr;
}

RegistrySection* RegistryFile::find(Hive hive, const std::vector<std::string>& names) {
    return const_cast<RegistrySection*>(std::as_const(*this).find(hive, names));
}

// A key with no section of its own still exists when a section lies below it. No names means the
// hive itself, which always exists.
bool RegistryFile::exists(Hive hive, const std::vector<std::string>& names) const {
    if (names.empty()) return true;
    for (const RegistrySection& section : sections) {
        if (section.known && section.hive == hive &&
            (sameNames(section.names, names) || isBelow(section.names, names))) {
            return true;
        }
    }
    return false;
}

// Makes every missing level from the top, placing each one after its parent's section and all
// sections below it, or at the end for a top-level key. With [A], [A\x], [B], creating A\y finds A
// and then inserts A\y after A\x, giving [A], [A\x], [A\y], [B]. No names gives the hive's own
// section.
RegistrySection& RegistryFile::create(Hive hive, const std::vector<std::string>& names) {
    std::vector<std::string> level;
    RegistrySection* section = nullptr;
    for (size_t depth = 0; depth < std::max<size_t>(names.size(), 1); ++depth) {
        if (!names.empty()) level.push_back(names[depth]);
        section = find(hive, level);
        if (section) continue;
        // After the parent's section and everything below it, else at the end.
        std::vector<std::string> parent(level.begin(), level.end() - (level.empty() ? 0 : 1));
        size_t insertAt = sections.size();
        for (size_t i = 0; i < sections.size(); ++i) {
            const RegistrySection& s = sections[i];
            if (s.known && s.hive == hive &&
                (sameNames(s.names, parent) || isBelow(s.names, parent)) && !parent.empty()) {
                insertAt = i + 1;
            }
        }
        RegistrySection made;
        made.hive = hive;
        made.names = level;
        section = &*sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(insertAt),
                                    std::move(made));
    }
    return *section;
}

// Removes only a leaf: nothing is removed for no names, for a missing key, or for a key with any
// section below it.
bool RegistryFile::remove(Hive hive, const std::vector<std::string>& names) {
    if (names.empty() || !exists(hive, names)) return false;
    for (const RegistrySection& section : sections) {
        if (section.known && section.hive == hive && isBelow(section.names, names)) return false;
    }
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].known && sections[i].hive == hive && sameNames(sections[i].names, names)) {
            sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Lists the names one level below `names`, taken from deeper sections too, so a lone [A\x\y] gives
// A the subkey x. Each name appears once, in its first spelling and in section order.
std::vector<std::string> RegistryFile::subkeys(Hive hive,
                                               const std::vector<std::string>& names) const {
    std::vector<std::string> result;
    for (const RegistrySection& section : sections) {
        if (!section.known || section.hive != hive || !isBelow(section.names, names)) continue;
        const std::string& child = section.names[names.size()];
        if (!containsNoCase(result, child)) result.push_back(child);
    }
    return result;
}

}  // namespace platform
