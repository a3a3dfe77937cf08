/*
 * Keeps before and after states of single squares for undo. watch() snapshots squares before an
 * action, finish() reads their after states and drops unchanged ones, and undo or redo write one
 * state or the other back. absorb() merges a following square edit into this step.
 */
#include "drawing/shell/squareedit.h"

#include <algorithm>

namespace shell {

namespace {

bool inside(const render::CrosswordView& view, int column, int row) {
    return column >= 1 && column <= view.doc.grid.width() && row >= 1 &&
           row <= view.doc.grid.height();
}

}  // namespace

SquareEdit::Change* SquareEdit::find(int column, int row) {
    const auto it = std::find_if(changes_.begin(), changes_.end(), [&](const Change& c) {
        return c.column == column && c.row == row;
    });
    return it == changes_.end() ? nullptr : &*it;
}

void SquareEdit::watch(const render::CrosswordView& view, int column, int row) {
    // Only the first watch of a square counts, so its before state is the earliest one; both
    // states start equal until finish.
    if (!inside(view, column, row) || find(column, row)) return;
    const document::KPoint& square = view.doc.grid.at(column, row);
    changes_.push_back({column, row, square, square});
}

void SquareEdit::watchAroundCursor(const render::CrosswordView& view) {
    watch(view, view.cursorColumn, view.cursorRow);
    watch(view, view.cursorColumn - 1, view.cursorRow);
    watch(view, view.cursorColumn, view.cursorRow - 1);
}

void SquareEdit::finish(const render::CrosswordView& after) {
    DocumentEdit::finish(after);
    for (Change& change : changes_) {
        // A square no longer inside the grid keeps after equal to before and so is dropped below.
        if (inside(after, change.column, change.row)) {
            change.after = after.doc.grid.at(change.column, change.row);
        }
    }
    dropUnchanged();
}

void SquareEdit::dropUnchanged() {
    std::erase_if(changes_, [](const Change& c) { return c.before == c.after; });
}

void SquareEdit::putBack(render::CrosswordView& view, document::KPoint Change::*state) const {
    for (const Change& change : changes_) {
        // Squares outside the current grid are skipped rather than written out of range.
        if (inside(view, change.column, change.row)) {
            view.doc.grid.at(change.column, change.row) = change.*state;
        }
    }
}

void SquareEdit::undo(render::CrosswordView& view) const {
    putBack(view, &Change::before);
    DocumentEdit::undo(view);
}

void SquareEdit::redo(render::CrosswordView& view) const {
    putBack(view, &Change::after);
    DocumentEdit::redo(view);
}

bool SquareEdit::absorb(const DocumentEdit& later) {
    const auto* squares = dynamic_cast<const SquareEdit*>(&later);
    // Any other kind of edit is not merged; false leaves both steps separate.
    if (!squares) return false;
    for (const Change& change : squares->changes_) {
        if (Change* mine = find(change.column, change.row)) {
            // The earlier before state stays; only the after state moves on.
            mine->after = change.after;
        } else {
            changes_.push_back(change);
        }
    }
    // A square typed and then typed back to what it was is no change any more.
    dropUnchanged();
    cursorAfter_ = squares->cursorAfter_;
    return true;
}

}  // namespace shell
