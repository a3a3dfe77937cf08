/*
 * Scores words for the base from plain spelling lists. forLanguage reads the lists for a thesaurus
 * language, and addList splits each list into lines. addForm files every written form under an
 * upper-case key, keeping the best score of unmarked forms apart from the best score and marks of
 * capitalised or abbreviated forms. noteThesaurusForm adds what the thesaurus's own spellings
 * show, and meritOf then picks a score and marks for an upper-case word.
 */
#include "drawing/words/wordscores.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/fileio.h"

namespace words {
namespace {

bool isUpper(unsigned char c) {
    // A letter counts as upper case when lowering it changes it, and isLower works the other way
    // round, so a letter with no case counts as neither.
    return PatternIndex::isLetter(c) &&
           platform::cp1252ToLower(static_cast<char>(c)) != static_cast<char>(c);
}
bool isLower(unsigned char c) {
    return PatternIndex::isLetter(c) &&
           platform::cp1252ToUpper(static_cast<char>(c)) != static_cast<char>(c);
}

// What the way a word is written says of it: "GAAP", "a.m." an abbreviation, "Danu" a name.
std::uint8_t caseMarks(std::string_view word) {
    if (word.find('.') != std::string_view::npos) return WordMerit::kAbbreviation;
    int upper = 0, lower = 0;
    for (const char c : word) {
        upper += isUpper(static_cast<unsigned char>(c));
        lower += isLower(static_cast<unsigned char>(c));
    }
    // Example: "GAAP" has four capitals and no small letters, so it is an abbreviation; "Danu" has
    // one capital, so it is a proper name; a lone capital such as "I" is also marked as a proper
    // name.
    if (upper >= 2 && lower == 0) return WordMerit::kAbbreviation;
    if (upper > 0) return WordMerit::kProperName;
    return 0;
}

// The key of a written form: upper case, dots dropped ("a.m." is AM).
std::string keyOf(std::string_view word) {
    std::string key;
    for (const char c : word)
        if (c != '.') key += platform::cp1252ToUpper(c);
    return key;
}

std::string_view trimmedLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

}  // namespace

std::string WordScores::listFolder() {
    const char* folder = std::getenv("TRELMO_WORD_LISTS");
    // An unset or empty variable falls back to /usr/share/dict.
    return folder && *folder ? folder : "/usr/share/dict";
}

std::uint8_t WordScores::scowlScore(int size) {
    // Smaller list sizes hold commoner words: size 50 scores 60 and size 95 scores 15, and no size
    // scores below 1.
    return static_cast<std::uint8_t>(std::clamp(110 - size, 1, int{WordMerit::kMaxScore}));
}

std::string WordScores::thesaurusLanguage(std::string_view path) {
    const std::string name = std::filesystem::path(std::string(path)).filename().string();
    // Example: "th_en_US_v2.dat" gives "en"; a name not starting with "th_" gives "", for which
    // forLanguage loads no list.
    if (name.size() < 5 || name.compare(0, 3, "th_") != 0) return "";
    std::string language = name.substr(3, 2);
    for (char& c : language) c = platform::cp1252ToLower(c);
    return language;
}

WordScores WordScores::forLanguage(std::string_view language, const std::string& dictFolder) {
    WordScores scores;
    auto addFile = [&](const std::string& name, std::uint8_t score, ListKind kind) {
        const auto bytes = platform::readWholeFile(dictFolder + "/" + name);
        if (!bytes) return;
        scores.addList(*bytes, score, kind);
    };
    if (language == "en") {
        static constexpr std::array kSizes = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
        static constexpr std::array<std::pair<const char*, ListKind>, 5> kKinds = {{
            {"words", ListKind::Words},
            {"upper", ListKind::ProperNames},
            {"proper-names", ListKind::ProperNames},
            {"abbreviations", ListKind::Abbreviations},
            {"contractions", ListKind::Abbreviations},
        }};
        // Every variant, kind and size is tried, 150 names in all; a missing file is skipped and
        // is not counted by lists().
        for (const char* variant : {"english", "american", "british"})
            for (const auto& [kind, listKind] : kKinds)
                for (const int size : kSizes)
                    addFile(
                        std::string("scowl/") + variant + "-" + kind + "." + std::to_string(size),
                        scowlScore(size), listKind);
    } else if (language == "da") {
        addFile("danish", kSpellingListScore, ListKind::Words);
    } else if (language == "de") {
        addFile("ngerman", kSpellingListScore, ListKind::Words);
    } else if (language == "es") {
        addFile("spanish", kSpellingListScore, ListKind::Words);
    }
    return scores;
}

void WordScores::addList(std::string_view bytes, std::uint8_t score, ListKind kind) {
    // Each file read is counted, even one that holds no word.
    ++lists_;
    const bool utf8 = platform::isUtf8(bytes);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = trimmedLine(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.empty()) continue;
        // ISO 8859-1 is code page 1252 but for 0x80-0x9F, control codes no word holds.
        const std::string word = utf8 ? platform::utf8ToCp1252(line, '\0') : std::string(line);
        // A line whose converted text holds a zero byte is left out.
        if (word.find('\0') == std::string::npos) addForm(word, score, kind);
    }
}

void WordScores::addForm(std::string_view word, int score, ListKind kind) {
    std::uint8_t marks = caseMarks(word);
    // A proper-names list marks a form only when its case shows nothing; an abbreviation list
    // always marks its forms as abbreviations.
    if (kind == ListKind::ProperNames && marks == 0) marks = WordMerit::kProperName;
    if (kind == ListKind::Abbreviations) marks = WordMerit::kAbbreviation;
    Forms& forms = forms_[keyOf(word)];
    if (marks == 0) {
        forms.commonScore = std::max(forms.commonScore, score);
    } else {
        forms.markedScore = std::max(forms.markedScore, score);
        forms.marks |= marks;
    }
}

void WordScores::noteThesaurusForm(std::string_view word, bool caseMeaningful) {
    const std::uint8_t marks = caseMarks(word);
    if (marks == 0 && !caseMeaningful) return;
    // A form with no marks is noted only when case is meaningful; it then records that the word is
    // also used unmarked, which stops meritOf from giving the word marks.
    Forms& forms = forms_[keyOf(word)];
    if (marks == 0)
        forms.commonElsewhere = true;
    else
        forms.marks |= marks;
}

WordMerit WordScores::meritOf(std::string_view upperWord) const {
    // A word that no list names scores kUnlistedScore, or kNoListsScore when no list was read.
    const std::uint8_t unlisted = hasLists() ? kUnlistedScore : kNoListsScore;
    const auto found = forms_.find(std::string(upperWord));
    if (found == forms_.end()) return {unlisted, 0};
    const Forms& forms = found->second;
    // An unmarked spelling wins and carries no marks. Example: "Danu" at 60 from a proper-names
    // list alone gives 60 with kProperName, but "danu" also found in a words list at 40 gives 40
    // and no marks.
    if (forms.commonScore >= 0) return {static_cast<std::uint8_t>(forms.commonScore), 0};
    if (forms.commonElsewhere || forms.marks == 0) return {unlisted, 0};
    // A negative score means no list gave a marked form, as for a form seen only in the thesaurus,
    // so the unlisted score is used with the marks.
    const int score = forms.markedScore >= 0 ? forms.markedScore : unlisted;
    return {static_cast<std::uint8_t>(score), forms.marks};
}

}  // namespace words
