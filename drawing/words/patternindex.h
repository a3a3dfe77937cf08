#pragma once
// The single words of a word base indexed for pattern search and grid filling: by length, and
// by the letter at each position of each length. Words are upper-case code page 1252 bytes of
// letters only (no spaces, hyphens, digits or apostrophes), in byte order, which is the order
// the base keeps them in. A base may give each word a score (how common it is) and marks (a
// proper name, an abbreviation); one without scores works without them. Qt-free and
// SQLite-free; patternstore.h keeps it inside the base.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// How common a word is, 0 (rare or unknown) to 100 (among the commonest), and what it is.
struct WordMerit {
    static constexpr std::uint8_t kProperName = 1;
    static constexpr std::uint8_t kAbbreviation = 2;
    static constexpr std::uint8_t kMaxScore = 100;
    std::uint8_t score = 0;
    std::uint8_t marks = 0;
    bool operator==(const WordMerit&) const = default;
};

class PatternIndex {
public:
    // The longest word a base can hold (its record's word field less the NUL).
    static constexpr std::size_t kMaxLength = 39;
    // Marks in a pattern: any one letter, any run of letters (possibly none).
    static constexpr char kAnyLetter = '?';
    static constexpr char kAnyRun = '*';

    PatternIndex() = default;

    // Upper-cases the words, keeps those made of letters only (at most kMaxLength of them),
    // drops repeats and sorts them into byte order. `merits`, when given, holds one merit per
    // word (a repeat keeps the best); the index then has scores.
    static PatternIndex build(std::vector<std::string> words, std::vector<WordMerit> merits = {});

    // The words; a word's id is its position here.
    const std::vector<std::string>& words() const { return words_; }
    std::size_t maxLength() const { return lengthStart_.empty() ? 0 : lengthStart_.size() - 2; }
    // Whether the words have scores and marks; without, every word's merit is the same.
    bool hasScores() const { return !merits_.empty(); }
    WordMerit merit(std::uint32_t id) const { return merits_.empty() ? WordMerit{} : merits_[id]; }

    // Ids of the words of `length` letters, ascending; empty for a length no word has.
    std::span<const std::uint32_t> ofLength(std::size_t length) const;
    // Ids of the words of `length` letters with `letter` (upper case) at `position` (0-based),
    // ascending; empty when out of range.
    std::span<const std::uint32_t> withLetterAt(std::size_t length, std::size_t position,
                                                unsigned char letter) const;

    // How matches are listed: the base's (byte) order, or the best-scored first (in the
    // base's order among equal scores, and as the base's order when there are no scores).
    enum class Order { Base, Score };

    // The words matching `pattern` (letters in either case, kAnyLetter, kAnyRun), at most
    // `max` of them, the first in `order`. A pattern with other characters matches nothing;
    // patternError() says why.
    std::vector<std::string> match(std::string_view pattern, std::size_t max,
                                   Order order = Order::Base) const;
    // Ids of the same words.
    std::vector<std::uint32_t> matchIds(std::string_view pattern, std::size_t max,
                                        Order order = Order::Base) const;

    // Empty when `pattern` (code page 1252 bytes) can be searched for, else why not.
    static std::string patternError(std::string_view pattern);
    // The code page 1252 letters: A-Z, a-z, the accented and national letters (Æ Ø Å, Ä Ö Ü ß,
    // Ñ, É, Š, Œ, Ž, Ÿ, ...); not ª º µ ƒ, which are signs as often as letters.
    static bool isLetter(unsigned char c);

    // The index as bytes for keeping, and back. fromBytes refuses (nullopt) anything it did
    // not write on a machine of the same byte order, never reading past `bytes`.
    std::string toBytes() const;
    static std::optional<PatternIndex> fromBytes(std::string_view bytes);

private:
    std::span<const std::uint32_t> slice(const std::vector<std::uint32_t>& ids, std::size_t begin,
                                         std::size_t end) const;
    // The ids [first, last) of the words that start with `prefix`.
    std::pair<std::uint32_t, std::uint32_t> prefixRange(std::string_view prefix) const;
    void matchFixed(std::string_view pattern, std::size_t max,
                    std::vector<std::uint32_t>& found) const;
    void matchRuns(std::string_view pattern, std::size_t max,
                   std::vector<std::uint32_t>& found) const;
    // Whether the arrays say what build() would make of words_: the words in byte order, each
    // list ascending and naming exactly the words it stands for, the masks of their letters.
    bool describesItsWords() const;

    std::vector<std::string> words_;
    // Per word when the base has scores; empty when it has none.
    std::vector<WordMerit> merits_;
    // Per word: bit (letter % 64) set for each letter it holds, a quick test before matching.
    std::vector<std::uint64_t> letterMasks_;
    // byLength_[lengthStart_[n] .. lengthStart_[n + 1]): the ids of length n (n = 0..max).
    std::vector<std::uint32_t> byLength_;
    std::vector<std::uint32_t> lengthStart_;
    // For length n, position p and letter c, slot = tableStart_[n] + p * 256 + c; its ids are
    // byLetter_[letterStart_[slot] .. letterStart_[slot + 1]).
    std::vector<std::uint32_t> byLetter_;
    std::vector<std::uint32_t> letterStart_;
    std::vector<std::uint32_t> tableStart_;
};

}  // namespace words
