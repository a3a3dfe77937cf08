/*
 * Parses crossword makers' word lists. readWordList splits the bytes into lines, decides once for
 * the whole file whether it is UTF-8, and passes each non-empty line to readLine. readLine yields
 * an upper-case code page 1252 word with an optional score, or nothing for a bad line; bad lines
 * are only counted, and the first one's number is kept. readWordListFile and addExcludedWords read
 * the file from disk first.
 */
#include "drawing/words/wordlistfile.h"

#include <charconv>

#include "drawing/words/patternindex.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"

namespace words {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Trailing carriage returns are stripped as well, so CR LF files read like LF ones.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<WordListEntry> readLine(std::string_view line, bool utf8) {
    WordListEntry entry;
    const std::size_t semicolon = line.find(';');
    if (semicolon != std::string_view::npos) {
        // Only the first semicolon splits the line. The score must be decimal digits with nothing
        // after them, from 0 to kMaxScore. Example: "ice-cream ; 70" gives score 70 and the word
        // ICECREAM, while "WORD;7x" and "WORD;" are bad lines.
        const std::string_view number = trimmed(line.substr(semicolon + 1));
        int score = -1;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), score);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
            score < 0 || score > WordMerit::kMaxScore)
            return std::nullopt;
        entry.score = static_cast<std::uint8_t>(score);
        line = trimmed(line.substr(0, semicolon));
    }
    // ISO 8859-1 is code page 1252 but for 0x80-0x9F, control codes no word holds.
    const std::string bytes = utf8 ? platform::utf8ToCp1252(line, '\0') : std::string(line);
    // Spaces and hyphens are dropped inside the word; any other byte that is not a letter refuses
    // the whole line.
    for (const char c : bytes) {
        if (c == ' ' || c == '-') continue;
        if (!PatternIndex::isLetter(static_cast<unsigned char>(c))) return std::nullopt;
        entry.word += platform::cp1252ToUpper(c);
    }
    // The length limit is checked after spaces and hyphens are dropped.
    if (entry.word.empty() || entry.word.size() > PatternIndex::kMaxLength) return std::nullopt;
    return entry;
}

}  // namespace

WordList readWordList(std::string_view bytes) {
    WordList list;
    // A byte order mark says UTF-8; a file that is not well-formed UTF-8 is ISO 8859-1.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const bool utf8 = platform::isUtf8(bytes);
    long number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = trimmed(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Empty lines are counted too, so firstBadLine is the line number as an editor shows it.
        ++number;
        if (line.empty()) continue;
        if (auto entry = readLine(line, utf8)) {
            list.entries.push_back(std::move(*entry));
        } else {
            // The post-increment keeps the number of the first bad line only.
            if (list.badLines++ == 0) list.firstBadLine = number;
        }
    }
    return list;
}

std::optional<WordList> readWordListFile(const std::string& path, std::string& error) {
    std::string why;
    const auto bytes = platform::readWholeFile(path, &why);
    if (!bytes) {
        error = "cannot read " + path + (why.empty() ? "" : ": " + why);
        return std::nullopt;
    }
    return readWordList(*bytes);
}

bool addExcludedWords(const std::string& path, bool mayBeMissing, std::vector<std::string>& words,
                      std::string& error) {
    if (mayBeMissing && platform::isMissing(path)) return true;
    const auto list = readWordListFile(path, error);
    if (!list) return false;
    // Scores are ignored, and bad lines of an exclusion file are skipped without an error.
    for (const WordListEntry& entry : list->entries) words.push_back(entry.word);
    return true;
}

}  // namespace words
