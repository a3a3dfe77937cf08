#pragma once
// The numbering rules of a series of crossword files: where the number stands in a path
// pattern, which files a range lets through, and the number written into an output name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace output {

// The first run of '+' in a pattern. Its position is counted from the end of the pattern: the
// characters from the first '+' to the end, both included.
struct NumberPlace {
    std::size_t position = 0;
    std::size_t width = 0;
};

std::optional<NumberPlace> findNumberPlace(std::string_view pattern);

// `pattern` with the '+' of its number place turned into '?' (other '+' stay).
std::string searchPattern(std::string_view pattern, const std::optional<NumberPlace>& place);

// The number in a found file name, read from (length - position) up to the first character
// that is not a digit (none reads as 0); -1 when the input has no number place.
int fileNumber(std::string_view name, const std::optional<NumberPlace>& place);

enum class RangeCheck {
    Accepted,
    Refused,      // a last number not above the first
    AskAllFiles,  // a range without a number place: ask whether every file will do
};
// `to` 0 means no last number was given.
RangeCheck checkRange(int from, int to, bool hasNumberPlace);

// Numbers below 0 (no number place) are never filtered.
bool passesRange(int number, int from, int to);

// `pattern` with `number` over its number place: "%d", padded with '0' in front or cut from the
// front to the place's width. Without a place the pattern itself.
std::string outputName(std::string_view pattern, const std::optional<NumberPlace>& place,
                       int number);

}  // namespace output
