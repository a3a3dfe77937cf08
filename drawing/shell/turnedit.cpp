#include "drawing/shell/turnedit.h"

#include "drawing/shell/gridediting.h"

namespace shell {

void TurnEdit::undo(render::CrosswordView& view) const {
    TurnGrid(view);
    DocumentEdit::undo(view);
}

void TurnEdit::redo(render::CrosswordView& view) const {
    TurnGrid(view);
    DocumentEdit::redo(view);
}

}  // namespace shell
