#pragma once
// One user action on a crossword document, kept so that it can be taken back and done again.
// Made right before the action runs (it remembers the cursor), finished right after it. The
// base class is a step that changed nothing but still counts as a change (the size dialog
// refused a value and was then cancelled); the subclasses keep what their action changed.
#include "drawing/render/crosswordview.h"

namespace shell {

class DocumentEdit {
public:
    explicit DocumentEdit(const render::CrosswordView& before);
    virtual ~DocumentEdit() = default;
    DocumentEdit(const DocumentEdit&) = delete;
    DocumentEdit& operator=(const DocumentEdit&) = delete;

    // Call once, right after the action ran on `after`.
    virtual void finish(const render::CrosswordView& after);
    // Puts the document and the cursor back as they were before the action, or as it left
    // them. Only valid on the view in the state the step left it (the undo stack's order).
    // `modified` is the caller's business: only it knows which state was saved.
    virtual void undo(render::CrosswordView& view) const;
    virtual void redo(render::CrosswordView& view) const;
    // Takes a later step of the same run into this one; false when the two stay apart.
    virtual bool absorb(const DocumentEdit& later);

protected:
    struct Cursor {
        int column;
        int row;
    };
    Cursor cursorBefore_;
    Cursor cursorAfter_;
};

}  // namespace shell
