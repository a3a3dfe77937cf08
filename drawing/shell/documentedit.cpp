/*
 * Base undo step that keeps only the cursor before and after the action; undo and redo just move
 * the view's cursor back to one of them.
 */
#include "drawing/shell/documentedit.h"

#include "drawing/shell/gridediting.h"

namespace shell {

// Until finish runs, the after cursor equals the before one, so redo of an unfinished step leaves
// the cursor where it began.
DocumentEdit::DocumentEdit(const render::CrosswordView& before)
    : cursorBefore_{before.cursorColumn, before.cursorRow}, cursorAfter_(cursorBefore_) {}

void DocumentEdit::finish(const render::CrosswordView& after) {
    cursorAfter_ = {after.cursorColumn, after.cursorRow};
}

void DocumentEdit::undo(render::CrosswordView& view) const {
    view.cursorColumn = cursorBefore_.column;
    view.cursorRow = cursorBefore_.row;
    keepCursorInside(view);
}

void DocumentEdit::redo(render::CrosswordView& view) const {
    view.cursorColumn = cursorAfter_.column;
    view.cursorRow = cursorAfter_.row;
    keepCursorInside(view);
}

bool DocumentEdit::absorb(const DocumentEdit&) { return false; }

}  // namespace shell
