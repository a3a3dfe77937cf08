/*
 * Builds the filler's word store from a pattern index. Letters are counted over the asked lengths,
 * and the most frequent get codes. Then each accepted word whose letters all have codes is
 * appended to its length's block. ofLength and localIds only read what the constructor built.
 */
#include "drawing/words/filllexicon.h"

#include <algorithm>
#include <numeric>

namespace words {

FillLexicon::FillLexicon(const PatternIndex& index, std::span<const std::size_t> lengths,
                         std::span<const unsigned char> extraLetters, const WordFilter& accepts) {
    // Only the loop below gives codes; a letter left out keeps kNoCode, and its words are dropped
    // later.
    codes_.fill(kNoCode);
    const std::size_t longest =
        lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
    lengths_.resize(longest + 1);
    for (std::size_t i = 0; i < lengths_.size(); ++i) lengths_[i].length = i;

    // The letters by how often they occur; the 64 most frequent get codes.
    std::array<std::uint64_t, 256> counts{};
    // The grid's own letters rank ahead of every word letter, so they always get codes; adding
    // word counts to this value still fits in 64 bits.
    for (const unsigned char letter : extraLetters) counts[letter] = ~std::uint64_t{0} >> 1;
    for (const std::size_t length : lengths)
        for (const std::uint32_t id : index.ofLength(length))
            for (const char c : index.words()[id]) ++counts[static_cast<unsigned char>(c)];
    std::array<int, 256> byCount;
    std::iota(byCount.begin(), byCount.end(), 0);
    // Stable, so letters of equal count keep ascending byte order.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [&](int a, int b) { return counts[a] > counts[b]; });
    // Stops at 64 codes or at the first letter never counted, so unseen bytes get no code.
    for (std::size_t code = 0; code < letters_.size() && counts[byCount[code]] > 0; ++code) {
        letters_[code] = static_cast<unsigned char>(byCount[code]);
        codes_[byCount[code]] = static_cast<std::uint8_t>(code);
    }

    for (const std::size_t length : lengths) {
        Length& words = lengths_[length];
        if (!words.ids.empty()) continue;  // asked twice
        for (const std::uint32_t id : index.ofLength(length)) {
            if (accepts && !accepts(id)) continue;
            const std::string& word = index.words()[id];
            const std::size_t start = words.letters.size();
            bool coded = true;
            for (const char c : word) {
                const std::uint8_t code = codes_[static_cast<unsigned char>(c)];
                coded = coded && code != kNoCode;
                words.letters.push_back(code);
            }
            if (coded) {
                words.ids.push_back(id);
            } else {
                // A word with an uncoded letter is taken back out, which keeps letters at
                // ids.size() x length.
                words.letters.resize(start);
            }
        }
    }
}

const FillLexicon::Length& FillLexicon::ofLength(std::size_t length) const {
    static const Length kNone;
    return length < lengths_.size() ? lengths_[length] : kNone;
}

std::vector<std::uint32_t> FillLexicon::localIds(std::size_t length,
                                                 std::span<const std::uint32_t> ids) const {
    const std::vector<std::uint32_t>& known = ofLength(length).ids;
    std::vector<std::uint32_t> local;
    auto from = known.begin();
    for (const std::uint32_t id : ids) {
        // Both lists are ascending, so each search starts where the last one stopped. Example:
        // known {3,7,9} and ids {7,8,9} give the positions {1,2}, and 8 is skipped.
        from = std::lower_bound(from, known.end(), id);
        if (from == known.end()) break;
        if (*from == id) local.push_back(static_cast<std::uint32_t>(from - known.begin()));
    }
    return local;
}

}  // namespace words
