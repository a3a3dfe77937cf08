#pragma once
// The words of a pattern index that a grid's runs can take, ready for the filler: per length,
// each word's letters as small codes in one block, and each code's letter. Codes are bit
// positions in a 64-bit set of letters; a grid needs at most 62 code page 1252 letters, and
// should a base hold more, the words with the rarest of them are left out. Qt-free.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "drawing/words/patternindex.h"

namespace words {

using LetterSet = std::uint64_t;

class FillLexicon {
public:
    static constexpr std::uint8_t kNoCode = 0xFF;

    // Whether a word (the index's id) may be used at all.
    using WordFilter = std::function<bool(std::uint32_t id)>;

    // The words of the given lengths that `accepts` (all without it), and codes for their
    // letters and for `extraLetters`.
    FillLexicon(const PatternIndex& index, std::span<const std::size_t> lengths,
                std::span<const unsigned char> extraLetters, const WordFilter& accepts = {});

    struct Length {
        std::size_t length = 0;
        std::vector<std::uint32_t> ids;     // the index's ids, ascending
        std::vector<std::uint8_t> letters;  // ids.size() x length codes
        const std::uint8_t* word(std::uint32_t local) const {
            return letters.data() + static_cast<std::size_t>(local) * length;
        }
    };
    // The words of `length`; empty when it was not asked for.
    const Length& ofLength(std::size_t length) const;
    // Those of the index's ids (ascending) that ofLength(length) holds, as its positions there.
    std::vector<std::uint32_t> localIds(std::size_t length,
                                        std::span<const std::uint32_t> ids) const;

    std::uint8_t code(unsigned char letter) const { return codes_[letter]; }
    unsigned char letter(std::uint8_t code) const { return letters_[code]; }

private:
    std::array<std::uint8_t, 256> codes_{};
    std::array<unsigned char, 64> letters_{};
    std::vector<Length> lengths_;  // by length
};

}  // namespace words
