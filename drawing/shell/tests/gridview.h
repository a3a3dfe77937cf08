#pragma once
// The crossword view of the editing tests: 13 x 10 squares of 40 pixels, and a window that
// shows all of it.
#include "drawing/render/crosswordview.h"
#include "drawing/shell/gridediting.h"

namespace shell::testing {

inline render::CrosswordView makeView(int columns = 13, int rows = 10) {
    render::CrosswordView v;
    v.doc = document::Crossword(columns, rows);
    return v;
}

inline constexpr render::SquareSize kSquare{40, 40};
inline const Viewport kWide{0, 0, 2000, 2000, kSquare};

inline char letterAt(const render::CrosswordView& v, int column, int row) {
    return v.doc.grid.at(column, row).Letter();
}

}  // namespace shell::testing
