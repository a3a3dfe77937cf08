#pragma once
// Where a word base's scores come from: word lists graded by how common their words are
// (Debian's scowl lists for English, the spelling lists for Danish, German and Spanish) and
// the letter case the lists and the thesaurus write a word in, which tells proper names
// ("Danu") and abbreviations ("GAAP", "a.m.") from common words. A word that has a common
// form anywhere ("may" beside "May") is a common word. Qt-free.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "drawing/words/patternindex.h"

namespace words {

class WordScores {
public:
    enum class ListKind { Words, ProperNames, Abbreviations };

    // The score of a word that no list holds: low where the language has lists (it is rarer
    // than their rarest), middling where it has none (nothing is known of it).
    static constexpr std::uint8_t kUnlistedScore = 5;
    static constexpr std::uint8_t kNoListsScore = 50;
    // The score of a word of a spelling list that is not graded.
    static constexpr std::uint8_t kSpellingListScore = 60;

    // Where the lists are: $TRELMO_WORD_LISTS, else Debian's /usr/share/dict.
    static std::string listFolder();
    // The lists of `language` (the thesaurus's two-letter code: "en", "da", "de", "es") in
    // `dictFolder` (Debian's /usr/share/dict); none for another language or missing files.
    static WordScores forLanguage(std::string_view language, const std::string& dictFolder);
    // The language of a MyThes file from its name ("th_en_US_v2.dat": "en"); "" when the name
    // does not tell.
    static std::string thesaurusLanguage(std::string_view path);
    // The score a scowl list of `size` (10 the commonest .. 95 the rarest) gives its words.
    static std::uint8_t scowlScore(int size);

    // One word a line, UTF-8 or ISO 8859-1; words outside code page 1252 are left out.
    void addList(std::string_view bytes, std::uint8_t score, ListKind kind);
    // A word as a thesaurus writes it (code page 1252): its case marks it. `caseMeaningful`
    // is false for a form the thesaurus lower-cases regardless (MyThes's English headwords):
    // it then marks nothing.
    void noteThesaurusForm(std::string_view cp1252Word, bool caseMeaningful = true);

    bool hasLists() const { return lists_ > 0; }
    int lists() const { return lists_; }
    // The merit of a word of the base (upper-case code page 1252).
    WordMerit meritOf(std::string_view upperWord) const;

private:
    struct Forms {
        int commonScore = -1;  // best list score of a common (lower-case) form; -1: none
        int markedScore = -1;  // best list score of a name or abbreviation form
        std::uint8_t marks = 0;
        bool commonElsewhere = false;  // a lower-case form outside the lists (the thesaurus)
    };
    void addForm(std::string_view cp1252Word, int score, ListKind kind);

    std::unordered_map<std::string, Forms> forms_;
    int lists_ = 0;
};

}  // namespace words
