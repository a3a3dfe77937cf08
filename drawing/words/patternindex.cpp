/*
 * Builds and queries an index over upper-case code page 1252 words kept in byte order, where a
 * word's id is its place in that order. build() sorts and merges the words, then fills two
 * counting-sort tables: ids grouped by length, and ids grouped by length, position and letter,
 * each group ascending. matchIds() sends a pattern without '*' to matchFixed(), which intersects
 * the per-letter lists, and one with '*' to matchRuns(), which scans the words that share the
 * pattern's leading letters and filters them by letter mask, length and a wildcard walk. toBytes()
 * stores the arrays raw in host byte order; fromBytes() checks every offset and id and rebuilds
 * words_ before returning an index.
 */
#include "drawing/words/patternindex.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/cp1252.h"

namespace words {
namespace {

// Every byte value gets its own column in the letter table, so a slot is found by arithmetic
// alone; columns for non-letters stay empty.
constexpr std::size_t kLetters = 256;

// Byte order as SQLite compares the base's keys.
bool bytesBefore(std::string_view a, std::string_view b) {
    // memcmp compares unsigned bytes over the shorter length, and on a tie the shorter string
    // comes first: "AB" sorts before "ABC", and bytes from 0x80 up sort after ASCII.
    const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return c < 0 || (c == 0 && a.size() < b.size());
}

// Bytes 64 apart share a bit, e.g. 65 and 193 both set bit 1, so a mask can only rule words out; a
// word that passes still needs the full match.
std::uint64_t letterBit(unsigned char c) { return std::uint64_t{1} << (c % 64); }

// The marks add nothing, so a pattern's mask holds only the letters it names.
std::uint64_t maskOf(std::string_view letters) {
    std::uint64_t mask = 0;
    for (const char c : letters)
        if (c != PatternIndex::kAnyLetter && c != PatternIndex::kAnyRun)
            mask |= letterBit(static_cast<unsigned char>(c));
    return mask;
}

bool allLetters(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) {
        return PatternIndex::isLetter(static_cast<unsigned char>(c));
    });
}

// Whether `word` matches `pattern` (upper case, with '?' and '*'): the usual wildcard walk
// that returns to the last '*' and lets it take one letter more.
bool wildcardMatch(std::string_view pattern, std::string_view word) {
    // For "*ING" and "SING": the '*' is noted at p 0, 'S' fails against 'I', so the walk goes back
    // and lets the '*' take 'S', then I, N and G match and the pattern is used up.
    std::size_t p = 0, w = 0;
    // star is where the last '*' sits in the pattern; starWord is how far into the word that '*'
    // currently reaches.
    std::size_t star = std::string_view::npos, starWord = 0;
    while (w < word.size()) {
        if (p < pattern.size() && pattern[p] == PatternIndex::kAnyRun) {
            star = p++;
            starWord = w;
        } else if (p < pattern.size() &&
                   (pattern[p] == PatternIndex::kAnyLetter || pattern[p] == word[w])) {
            ++p;
            ++w;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            w = ++starWord;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == PatternIndex::kAnyRun) ++p;
    // Trailing '*'s were skipped just above, so "SING*" matches "SING"; any other pattern
    // character left over means the word is too short.
    return p == pattern.size();
}

// The byte image: a header, then the arrays in the order below, each as its count and items.
constexpr char kMagic[4] = {'L', 'x', 'P', 'x'};
constexpr std::uint32_t kFormat = 2;  // 2: the words' merits
// Written in host byte order, this reads as a different number on a machine of the other order, so
// fromBytes refuses the image.
constexpr std::uint32_t kByteOrderMark = 0x01020304;

// Appends values and arrays as their raw in-memory bytes, each array and text after a 64-bit
// count, so Reader must read them back in the same order and types.
class Writer {
public:
    template <typename T>
    void value(T v) {
        out_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    template <typename T>
    void array(const std::vector<T>& items) {
        value<std::uint64_t>(items.size());
        if (!items.empty())
            out_.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    }
    void text(std::string_view bytes) {
        value<std::uint64_t>(bytes.size());
        out_.append(bytes);
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Every read checks the bytes left before copying and returns false rather than going past the
// view.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    template <typename T>
    bool value(T& v) {
        if (in_.size() - at_ < sizeof v) return false;
        std::memcpy(&v, in_.data() + at_, sizeof v);
        at_ += sizeof v;
        return true;
    }
    template <typename T>
    bool array(std::vector<T>& items) {
        std::uint64_t count = 0;
        // Dividing the bytes left by sizeof(T), instead of multiplying by count, keeps a huge
        // count from overflowing the check; 12 bytes left allow at most 3 uint32 items.
        if (!value(count) || count > (in_.size() - at_) / sizeof(T)) return false;
        items.resize(count);
        if (count) std::memcpy(items.data(), in_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
        return true;
    }
    bool text(std::string_view& bytes) {
        std::uint64_t size = 0;
        if (!value(size) || size > in_.size() - at_) return false;
        // The text is a view into the input, valid only while those bytes live.
        bytes = in_.substr(at_, size);
        at_ += size;
        return true;
    }
    bool atEnd() const { return at_ == in_.size(); }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// Offsets that start at 0, never fall and end at `total`.
bool validOffsets(const std::vector<std::uint32_t>& offsets, std::size_t total) {
    // For example, {0, 2, 2, 5} with total 5 passes; an empty list fails because every offset
    // table has at least one entry.
    return !offsets.empty() && offsets.front() == 0 && offsets.back() == total &&
           std::is_sorted(offsets.begin(), offsets.end());
}

}  // namespace

bool PatternIndex::isLetter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
        case 0x9F:  // Ÿ
            return true;
        default:
            return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

std::string PatternIndex::patternError(std::string_view pattern) {
    if (pattern.empty()) return "the pattern is empty";
    for (const char c : pattern) {
        if (c == kAnyLetter || c == kAnyRun || isLetter(static_cast<unsigned char>(c))) continue;
        // The offending byte is converted to UTF-8 so the message can be shown as UTF-8 text.
        return "\"" + platform::cp1252ToUtf8(std::string_view(&c, 1)) +
               "\" is no letter, nor '?' (any one letter) or '*' (any letters)";
    }
    return {};
}

PatternIndex PatternIndex::build(std::vector<std::string> words, std::vector<WordMerit> merits) {
    PatternIndex index;
    // scored is decided before the resize, which makes merits non-empty whenever there are words;
    // a short merits list is padded with default merits and a long one is cut.
    const bool scored = !merits.empty();
    merits.resize(words.size());
    std::vector<std::pair<std::string, WordMerit>> entries;
    entries.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Upper-casing comes before the checks, so "hund" and "HUND" become one entry; a dropped
        // word drops its merit with it.
        std::string word = platform::cp1252UpperCase(words[i]);
        if (word.empty() || word.size() > kMaxLength || !allLetters(word)) continue;
        entries.emplace_back(std::move(word), merits[i]);
    }
    words.clear();
    // Sorting pairs keeps each merit with its word and puts equal words side by side, so the loop
    // below can merge them.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return bytesBefore(a.first, b.first); });
    for (auto& [word, merit] : entries) {
        if (!index.words_.empty() && index.words_.back() == word) {
            // A repeat (two spellings of one word) keeps the more common merit.
            if (scored && merit.score > index.merits_.back().score) index.merits_.back() = merit;
            continue;
        }
        index.words_.push_back(std::move(word));
        if (scored) index.merits_.push_back(merit);
    }
    const auto& all = index.words_;

    std::size_t longest = 0;
    for (const auto& word : all) longest = std::max(longest, word.size());

    // Ids by length: counted, then placed in id order so every list is ascending.
    index.lengthStart_.assign(longest + 2, 0);
    // For AB, C and DE (ids 0, 1, 2), counting at size + 1 gives {0, 0, 1, 2} and the sums {0, 0,
    // 1, 3}, so length 1 is byLength_[0, 1) = {1} and length 2 is byLength_[1, 3) = {0, 2}.
    for (const auto& word : all) ++index.lengthStart_[word.size() + 1];
    for (std::size_t n = 1; n < index.lengthStart_.size(); ++n)
        index.lengthStart_[n] += index.lengthStart_[n - 1];
    index.byLength_.resize(all.size());
    // next[n] starts at the first free place for length n and moves on with each id placed; ids
    // are placed in ascending order, so every group comes out ascending.
    std::vector<std::uint32_t> next(index.lengthStart_.begin(), index.lengthStart_.end() - 1);
    index.letterMasks_.resize(all.size());
    for (std::uint32_t id = 0; id < all.size(); ++id) {
        index.byLength_[next[all[id].size()]++] = id;
        index.letterMasks_[id] = maskOf(all[id]);
    }

    // Ids by length, position and letter, the same way.
    index.tableStart_.resize(longest + 1);
    std::size_t slots = 0;
    // Length n has n positions of kLetters slots each, so length 0 gets none; with a longest word
    // of 2, tableStart_ is {0, 0, 256} and there are 768 slots.
    for (std::size_t n = 0; n <= longest; ++n) {
        index.tableStart_[n] = static_cast<std::uint32_t>(slots);
        slots += n * kLetters;
    }
    // One entry more than there are slots, so letterStart_[slot + 1] always exists; its last entry
    // is the number of letters in all words.
    index.letterStart_.assign(slots + 1, 0);
    auto slotOf = [&](const std::string& word, std::size_t p) {
        // A two-letter word with 'B' (66) at position 1 lands in slot 256 + 256 + 66 = 578.
        return index.tableStart_[word.size()] + p * kLetters + static_cast<unsigned char>(word[p]);
    };
    for (const auto& word : all)
        for (std::size_t p = 0; p < word.size(); ++p) ++index.letterStart_[slotOf(word, p) + 1];
    for (std::size_t s = 1; s <= slots; ++s) index.letterStart_[s] += index.letterStart_[s - 1];
    index.byLetter_.resize(index.letterStart_.back());
    next.assign(index.letterStart_.begin(), index.letterStart_.end() - 1);
    for (std::uint32_t id = 0; id < all.size(); ++id)
        for (std::size_t p = 0; p < all[id].size(); ++p)
            index.byLetter_[next[slotOf(all[id], p)]++] = id;
    return index;
}

std::span<const std::uint32_t> PatternIndex::slice(const std::vector<std::uint32_t>& ids,
                                                   std::size_t begin, std::size_t end) const {
    return std::span<const std::uint32_t>(ids.data() + begin, end - begin);
}

std::span<const std::uint32_t> PatternIndex::ofLength(std::size_t length) const {
    // A length beyond the longest word, or any length in a default-built index, gives an empty
    // span instead of reading past lengthStart_.
    if (length + 1 >= lengthStart_.size()) return {};
    return slice(byLength_, lengthStart_[length], lengthStart_[length + 1]);
}

std::span<const std::uint32_t> PatternIndex::withLetterAt(std::size_t length, std::size_t position,
                                                          unsigned char letter) const {
    if (length >= tableStart_.size() || position >= length) return {};
    const std::size_t slot = tableStart_[length] + position * kLetters + letter;
    return slice(byLetter_, letterStart_[slot], letterStart_[slot + 1]);
}

std::pair<std::uint32_t, std::uint32_t> PatternIndex::prefixRange(std::string_view prefix) const {
    // Cutting each word to the prefix's length splits the byte order into three bands: before the
    // prefix, starting with it, and after it. The two partition points bound the middle band, and
    // an empty prefix gives every word.
    auto startsBefore = [&](const std::string& word) {
        return bytesBefore(std::string_view(word).substr(0, prefix.size()), prefix);
    };
    auto startsWithin = [&](const std::string& word) {
        return !bytesBefore(prefix, std::string_view(word).substr(0, prefix.size()));
    };
    const auto first = std::partition_point(words_.begin(), words_.end(), startsBefore);
    const auto last = std::partition_point(first, words_.end(), startsWithin);
    return {static_cast<std::uint32_t>(first - words_.begin()),
            static_cast<std::uint32_t>(last - words_.begin())};
}

// No '*': the lists of the given letters at their positions, walked from the shortest, each
// id looked up in the others from where the previous look-up ended.
void PatternIndex::matchFixed(std::string_view pattern, std::size_t max,
                              std::vector<std::uint32_t>& found) const {
    std::vector<std::span<const std::uint32_t>> lists;
    for (std::size_t p = 0; p < pattern.size(); ++p)
        if (pattern[p] != kAnyLetter)
            lists.push_back(
                withLetterAt(pattern.size(), p, static_cast<unsigned char>(pattern[p])));
    // A pattern of '?' only names no letters, so every word of its length is a candidate.
    if (lists.empty()) lists.push_back(ofLength(pattern.size()));
    // Walking the shortest list does the least work; the other lists are only searched.
    std::sort(lists.begin(), lists.end(),
              [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::vector<const std::uint32_t*> cursors;
    for (std::size_t i = 1; i < lists.size(); ++i) cursors.push_back(lists[i].data());
    for (const std::uint32_t id : lists.front()) {
        bool inAll = true;
        for (std::size_t i = 1; i < lists.size() && inAll; ++i) {
            const std::uint32_t* end = lists[i].data() + lists[i].size();
            // The walked ids rise, so each cursor only moves forward: walking {3, 8} against {1,
            // 3, 5, 8} finds 3 at the second place, and the search for 8 starts from there.
            cursors[i - 1] = std::lower_bound(cursors[i - 1], end, id);
            inAll = cursors[i - 1] != end && *cursors[i - 1] == id;
        }
        if (!inAll) continue;
        found.push_back(id);
        if (found.size() == max) return;
    }
}

// With '*': the words that start with the letters before the first mark are one run of ids;
// length and the letters they must hold sort most out before the wildcard walk.
void PatternIndex::matchRuns(std::string_view pattern, std::size_t max,
                             std::vector<std::uint32_t>& found) const {
    // "H?ND*" gives the prefix "H"; "*ING" gives an empty prefix and so the whole base.
    const std::size_t prefixEnd = pattern.find_first_of("?*");
    const auto [first, last] = prefixRange(pattern.substr(0, prefixEnd));
    // Each '*' may match nothing and every other character takes one letter, so "H?ND*" needs at
    // least 4 letters.
    const std::size_t shortest = pattern.size() - std::count(pattern.begin(), pattern.end(), '*');
    const std::uint64_t needed = maskOf(pattern);
    for (std::uint32_t id = first; id < last; ++id) {
        // The cheap mask and length tests come before the wildcard walk.
        if ((letterMasks_[id] & needed) != needed || words_[id].size() < shortest) continue;
        if (!wildcardMatch(pattern, words_[id])) continue;
        found.push_back(id);
        if (found.size() == max) return;
    }
}

std::vector<std::uint32_t> PatternIndex::matchIds(std::string_view pattern, std::size_t max,
                                                  Order order) const {
    std::vector<std::uint32_t> found;
    // An empty pattern fails patternError, so it returns no words as well.
    if (max == 0 || !patternError(pattern).empty()) return found;
    const bool byScore = order == Order::Score && hasScores();
    // The best-scored `max` can be anywhere in the base's order: all are found, then cut.
    const std::size_t limit = byScore ? std::numeric_limits<std::size_t>::max() : max;
    // Lower-case letters in a pattern still match, since build() upper-cased the words the same
    // way.
    const std::string upper = platform::cp1252UpperCase(pattern);
    if (upper.find(kAnyRun) == std::string::npos)
        matchFixed(upper, limit, found);
    else
        matchRuns(upper, limit, found);
    if (byScore) {
        // Both match paths yield ids in ascending order, so the stable sort leaves equal scores in
        // the base's order.
        std::stable_sort(found.begin(), found.end(), [this](std::uint32_t a, std::uint32_t b) {
            return merits_[a].score > merits_[b].score;
        });
        if (found.size() > max) found.resize(max);
    }
    return found;
}

std::vector<std::string> PatternIndex::match(std::string_view pattern, std::size_t max,
                                             Order order) const {
    std::vector<std::string> result;
    for (const std::uint32_t id : matchIds(pattern, max, order)) result.push_back(words_[id]);
    return result;
}

std::string PatternIndex::toBytes() const {
    Writer out;
    // The magic bytes, format and byte-order mark come first, so fromBytes can refuse a foreign or
    // older image before it reads any array.
    out.text(std::string_view(kMagic, sizeof kMagic));
    out.value(kFormat);
    out.value(kByteOrderMark);
    // Words are kept as one joined text plus a byte per length; one byte is enough because no kept
    // word is longer than kMaxLength.
    std::string joined;
    std::vector<std::uint8_t> lengths;
    lengths.reserve(words_.size());
    for (const auto& word : words_) {
        joined += word;
        lengths.push_back(static_cast<std::uint8_t>(word.size()));
    }
    out.text(joined);
    out.array(lengths);
    out.array(letterMasks_);
    out.array(byLength_);
    out.array(lengthStart_);
    out.array(byLetter_);
    out.array(letterStart_);
    out.array(tableStart_);
    // merits_ goes last and is empty when the index has no scores, which fromBytes accepts.
    out.array(merits_);
    return out.take();
}

std::optional<PatternIndex> PatternIndex::fromBytes(std::string_view bytes) {
    Reader in(bytes);
    std::string_view magic;
    std::uint32_t format = 0, byteOrder = 0;
    if (!in.text(magic) || magic != std::string_view(kMagic, sizeof kMagic) || !in.value(format) ||
        format != kFormat || !in.value(byteOrder) || byteOrder != kByteOrderMark)
        return std::nullopt;
    PatternIndex index;
    std::string_view joined;
    std::vector<std::uint8_t> lengths;
    // Bytes left after the last array also make the image refused.
    if (!in.text(joined) || !in.array(lengths) || !in.array(index.letterMasks_) ||
        !in.array(index.byLength_) || !in.array(index.lengthStart_) || !in.array(index.byLetter_) ||
        !in.array(index.letterStart_) || !in.array(index.tableStart_) || !in.array(index.merits_) ||
        !in.atEnd())
        return std::nullopt;

    // Everything a look-up indexes with is checked, so a damaged image cannot lead a reader
    // past its arrays.
    const std::size_t count = lengths.size();
    if (index.letterMasks_.size() != count || index.byLength_.size() != count) return std::nullopt;
    if (!index.merits_.empty() && index.merits_.size() != count) return std::nullopt;
    for (const WordMerit& merit : index.merits_)
        if (merit.score > WordMerit::kMaxScore) return std::nullopt;
    std::size_t total = 0, longest = 0;
    for (const auto n : lengths) {
        if (n == 0 || n > kMaxLength) return std::nullopt;
        total += n;
        longest = std::max<std::size_t>(longest, n);
    }
    if (total != joined.size()) return std::nullopt;
    // An empty index skips these size checks; validOffsets still requires lengthStart_ to start
    // and end at 0.
    if (count > 0 &&
        (index.lengthStart_.size() != longest + 2 || index.tableStart_.size() != longest + 1))
        return std::nullopt;
    if (!validOffsets(index.lengthStart_, count)) return std::nullopt;
    std::size_t slots = 0;
    // tableStart_ must match exactly what build() computes, so no slot number can point into
    // another length's table.
    for (std::size_t n = 0; n < index.tableStart_.size(); ++n) {
        if (index.tableStart_[n] != slots) return std::nullopt;
        slots += n * kLetters;
    }
    // letterStart_ must end at byLetter_'s size and never fall, so every span from withLetterAt
    // stays inside byLetter_.
    if (index.letterStart_.size() != slots + 1 ||
        !validOffsets(index.letterStart_, index.byLetter_.size()))
        return std::nullopt;
    auto validId = [count](std::uint32_t id) { return id < count; };
    if (!std::all_of(index.byLength_.begin(), index.byLength_.end(), validId) ||
        !std::all_of(index.byLetter_.begin(), index.byLetter_.end(), validId))
        return std::nullopt;

    index.words_.reserve(count);
    std::size_t at = 0;
    for (const auto n : lengths) {
        // Each word is copied into its own string, so the index does not depend on `bytes` once it
        // is returned.
        index.words_.emplace_back(joined.substr(at, n));
        at += n;
    }
    // A kept index that is whole but wrong would give words that do not match; refused, it is
    // built again from the base's words.
    if (index.byLetter_.size() != total || !index.describesItsWords()) return std::nullopt;
    return index;
}

bool PatternIndex::describesItsWords() const {
    for (std::size_t id = 0; id < words_.size(); ++id) {
        // Each word must sort strictly after the one before it, which also rules out repeats.
        if (!allLetters(words_[id]) || letterMasks_[id] != maskOf(words_[id])) return false;
        if (id > 0 && !bytesBefore(words_[id - 1], words_[id])) return false;
    }
    // Strictly ascending lists whose ids all have what the list stands for, as many ids as
    // there are words (letters): every word (letter) is listed once, where it belongs.
    auto listsHold = [this](std::span<const std::uint32_t> ids, auto&& holds) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if ((i > 0 && ids[i - 1] >= ids[i]) || !holds(words_[ids[i]])) return false;
        return true;
    };
    // Every length from 0 up is checked, so a length list holding a word of the wrong size fails.
    for (std::size_t n = 0; n + 1 < lengthStart_.size(); ++n) {
        if (!listsHold(ofLength(n), [n](const std::string& word) { return word.size() == n; }))
            return false;
    }
    // Every slot is visited, empty ones included; the longest allowed length alone has 39 * 256
    // lists.
    for (std::size_t n = 1; n < tableStart_.size(); ++n) {
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t c = 0; c < kLetters; ++c) {
                const auto holds = [n, p, c](const std::string& word) {
                    return word.size() == n && static_cast<unsigned char>(word[p]) == c;
                };
                if (!listsHold(withLetterAt(n, p, static_cast<unsigned char>(c)), holds))
                    return false;
            }
        }
    }
    return true;
}

}  // namespace words
