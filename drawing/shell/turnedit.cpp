/*
 * Each direction of the turn step turns the grid once more, then runs DocumentEdit's part.
 */
#include "drawing/shell/turnedit.h"

#include "drawing/shell/gridediting.h"

namespace shell {

void TurnEdit::undo(render::CrosswordView& view) const {
    turnGrid(view);
    DocumentEdit::undo(view);
}

void TurnEdit::redo(render::CrosswordView& view) const {
    turnGrid(view);
    DocumentEdit::redo(view);
}

}  // namespace shell
