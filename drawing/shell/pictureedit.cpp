/*
 * An undo step that adds the picture list to DocumentEdit's record. The constructor and finish()
 * save the list before and after the action. Undo and redo put back the matching list before the
 * base class does its part.
 */
#include "drawing/shell/pictureedit.h"

namespace shell {

PictureEdit::PictureEdit(const render::CrosswordView& before)
    : DocumentEdit(before), before_(before.doc.pictures) {}

void PictureEdit::finish(const render::CrosswordView& after) {
    DocumentEdit::finish(after);
    after_ = after.doc.pictures;
}

void PictureEdit::undo(render::CrosswordView& view) const {
    view.doc.pictures = before_;
    DocumentEdit::undo(view);
}

void PictureEdit::redo(render::CrosswordView& view) const {
    view.doc.pictures = after_;
    DocumentEdit::redo(view);
}

}  // namespace shell
