/*
 * Records a grid resize for undo. The constructor runs before the resize and saves the squares the
 * new size drops; undo grows the grid back and restores them, and redo only resizes again.
 */
#include "drawing/shell/resizeedit.h"

#include "drawing/shell/gridediting.h"

namespace shell {

ResizeEdit::ResizeEdit(const render::CrosswordView& before, int width, int height)
    : DocumentEdit(before),
      oldWidth_(before.doc.grid.width()),
      oldHeight_(before.doc.grid.height()),
      newWidth_(width),
      newHeight_(height) {
    const document::Samling& grid = before.doc.grid;
    // Example: going from 5 x 5 to 3 x 4 saves columns 4-5 of every row plus row 5 of columns 1-3,
    // 13 squares.
    for (int column = 1; column <= oldWidth_; ++column) {
        for (int row = 1; row <= oldHeight_; ++row) {
            if (column > width || row > height) {
                cut_.push_back({column, row, grid.at(column, row)});
            }
        }
    }
}

void ResizeEdit::undo(render::CrosswordView& view) const {
    // The grid is resized first so the cut squares exist again before they are written.
    resizeGrid(view, oldWidth_, oldHeight_);
    for (const CutSquare& cut : cut_) view.doc.grid.at(cut.column, cut.row) = cut.square;
    DocumentEdit::undo(view);
}

void ResizeEdit::redo(render::CrosswordView& view) const {
    resizeGrid(view, newWidth_, newHeight_);
    DocumentEdit::redo(view);
}

}  // namespace shell
