#pragma once
// The fourteen pictures of the arrow chooser: each markup element of the clue layout with the
// markup it inserts and its place in the chooser (dialog units).
#include <span>
#include <string_view>

#include "drawing/render/arrowkinds.h"

namespace clue {

struct ArrowPicture {
    int id;                   // 741..754
    std::string_view markup;  // always begins with the line break '|'; code page 1252
    int x, y, width, height;  // dialog units
};

// In id order, 741 to 754.
std::span<const ArrowPicture> arrowPictures();

// The markup of picture `id`; empty for any other id (Cancel included).
std::string_view arrowMarkup(int id);

// The picture that inserts the markup of `kind` (render::arrowMarkup).
int pictureOfArrow(render::ArrowKind kind);

// Whether picture `id` draws an arrow of `kind`, in black or in blue.
bool pictureShowsArrow(int id, render::ArrowKind kind);

}  // namespace clue
