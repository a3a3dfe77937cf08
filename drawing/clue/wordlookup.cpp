/*
 * Turns look-up box text into a search word and copies a word base entry into plain strings.
 * searchWordOf cuts the text at kLookUpChars and raises three small letters. lookUpEntry cuts the
 * word the same way, has the base load it into its shared record, then copies the record's fixed
 * buffers out through field.
 */
#include "drawing/clue/wordlookup.h"

#include <algorithm>
#include <cstring>

#include "drawing/words/symbase.h"

namespace clue {

namespace {

// Stops at the first zero byte inside the buffer or at `chars`, whichever comes first, so a buffer
// with no zero byte still yields at most `size` bytes.
std::string field(const char* bytes, std::size_t size, std::size_t chars) {
    return std::string(bytes, std::min(::strnlen(bytes, size), chars));
}

}  // namespace

std::string searchWordOf(std::string_view boxText) {
    std::string word(boxText.substr(0, std::min<std::size_t>(boxText.size(), kLookUpChars)));
    for (char& c : word) {
        switch (static_cast<unsigned char>(c)) {
            case 0xE6:
                c = static_cast<char>(0xC6);
                break;
            case 0xF8:
                c = static_cast<char>(0xD8);
                break;
            case 0xE5:
                c = static_cast<char>(0xC5);
                break;
            default:
                break;
        }
    }
    return word;
}

WordLookup lookUpEntry(words::SymBase* base, std::string_view word) {
    const std::string asked(word.substr(0, std::min<std::size_t>(word.size(), kLookUpChars)));
    WordLookup result;
    if (!base) {
        result.word = asked;
        return result;
    }
    base->LookUpWord(asked.c_str());
    const BASESTRUCT& r = base->record();
    for (const SYNONYM& s : r.synonyms) {
        if (s.text[0]) result.synonyms.push_back(field(s.text, sizeof s.text, sizeof s.text));
    }
    result.text = field(r.text, sizeof r.text, kLookUpTextChars);
    result.word = field(r.word, sizeof r.word, sizeof r.word);
    return result;
}

}  // namespace clue
