/*
 * Locates the first run of '+' in a file pattern and stores it by its distance from the pattern's
 * end and by its width. From it come the '?' search pattern, the number read from a found name,
 * the range tests and the zero-padded output names.
 */
#include "seriesnumbering.h"

#include <climits>

namespace output {

std::optional<NumberPlace> findNumberPlace(std::string_view pattern) {
    const std::size_t first = pattern.find('+');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = first;
    while (last < pattern.size() && pattern[last] == '+') ++last;
    return NumberPlace{pattern.size() - first, last - first};
}

std::string searchPattern(std::string_view pattern, const std::optional<NumberPlace>& place) {
    std::string search(pattern);
    if (place) search.replace(search.size() - place->position, place->width, place->width, '?');
    return search;
}

int fileNumber(std::string_view name, const std::optional<NumberPlace>& place) {
    if (!place) return -1;
    // A name shorter than the place (only when the place is in a folder part) reads from its start.
    std::size_t at = name.size() >= place->position ? name.size() - place->position : 0;
    int number = 0;
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
        const int digit = name[at] - '0';
        if (number > (INT_MAX - digit) / 10) return INT_MAX;  // beyond any range field
        number = number * 10 + digit;
    }
    return number;
}

RangeCheck checkRange(int from, int to, bool hasNumberPlace) {
    // Equal ends are refused as well; a 'to' of 0 skips this test.
    if (to != 0 && from >= to) return RangeCheck::Refused;
    if (!hasNumberPlace && (from != 0 || to != 0)) return RangeCheck::AskAllFiles;
    return RangeCheck::Accepted;
}

bool passesRange(int number, int from, int to) {
    // A number of -1, which means there is no place, passes any range.
    return number < 0 || (number >= from && number <= to);
}

std::string outputName(std::string_view pattern, const std::optional<NumberPlace>& place,
                       int number) {
    std::string name(pattern);
    if (!place) return name;
    std::string digits = std::to_string(number);
    // Fewer digits are padded with zeros, and more keep the last ones: width 3 makes 7 into "007"
    // and 1234 into "234".
    if (digits.size() < place->width) digits.insert(0, place->width - digits.size(), '0');
    if (digits.size() > place->width) digits.erase(0, digits.size() - place->width);
    name.replace(name.size() - place->position, place->width, digits);
    return name;
}

}  // namespace output
