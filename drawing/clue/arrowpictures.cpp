#include "arrowpictures.h"

#include <array>

namespace clue {

namespace {

// The markup of each element as it stands at the start of a new line; 751 and 754 are the
// code page 1252 bytes 0xA4 and 0xBD.
constexpr std::array<ArrowPicture, 14> kPictures{{
    {741, "|@", 8, 0, 47, 44},         // vertical divider
    {742, "|_", 4, 48, 51, 47},        // horizontal rule
    {743, "|__", 5, 98, 97, 46},       // rule over two squares
    {744, "|>", 64, 0, 54, 44},        // right into the next square, then down
    {745, "|!", 64, 48, 51, 47},       // short arrow down under a rule
    {746, "|^", 124, 48, 50, 45},      // down, then right
    {747, "|~", 124, 96, 49, 47},      // up, then right
    {748, "|}", 184, 0, 49, 46},       // blue: right, then down
    {749, "|[", 184, 48, 49, 46},      // blue: down
    {750, "|{", 184, 96, 49, 46},      // blue: down from the top, then right
    {751, "|\xA4", 184, 144, 50, 44},  // blue: left from the right edge, then down
    {752, "|]", 124, 0, 49, 45},       // blue: right
    {753, "|#", 120, 144, 53, 46},     // right across the square's edge
    {754, "|\xBD", 8, 152, 31, 30},    // left into the previous square, then down
}};

}  // namespace

std::span<const ArrowPicture> arrowPictures() { return kPictures; }

std::string_view arrowMarkup(int id) {
    for (const ArrowPicture& picture : kPictures)
        if (picture.id == id) return picture.markup;
    return {};
}

int pictureOfArrow(render::ArrowKind kind) {
    for (const ArrowPicture& picture : kPictures)
        if (picture.markup == render::arrowMarkup(kind)) return picture.id;
    return 0;
}

bool pictureShowsArrow(int id, render::ArrowKind kind) {
    const std::string_view markup = arrowMarkup(id);
    return markup.size() == 2 && render::arrowKindOf(markup[1]) == kind;
}

}  // namespace clue
