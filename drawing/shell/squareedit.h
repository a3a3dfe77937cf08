#pragma once
// A step that changed single squares (typing, clearing, separators): each watched square as it
// was before the action and as the action left it. Squares the action did not change are
// dropped when the step is finished.
#include <vector>

#include "drawing/document/kpoint.h"
#include "drawing/shell/documentedit.h"

namespace shell {

class SquareEdit : public DocumentEdit {
public:
    using DocumentEdit::DocumentEdit;

    // Remembers the square (1-based) as it is now; call before the action may change it.
    // Squares outside the grid and squares already watched are ignored.
    void watch(const render::CrosswordView& view, int column, int row);
    // The squares a key at the cursor can change: the cursor square and the squares before it
    // across and down (Backspace steps back before it clears).
    void watchAroundCursor(const render::CrosswordView& view);

    void finish(const render::CrosswordView& after) override;
    void undo(render::CrosswordView& view) const override;
    void redo(render::CrosswordView& view) const override;
    // A later SquareEdit joins this one: each square keeps its earliest before and its latest
    // after state, the cursor the later step's end.
    bool absorb(const DocumentEdit& later) override;

    // How many squares the step changes.
    std::size_t changedSquares() const { return changes_.size(); }

private:
    struct Change {
        int column;
        int row;
        document::KPoint before;
        document::KPoint after;
    };
    Change* find(int column, int row);
    // Forgets the squares that end as they began.
    void dropUnchanged();
    // Writes each square's `state` (before or after) into the grid.
    void putBack(render::CrosswordView& view, document::KPoint Change::*state) const;
    std::vector<Change> changes_;
};

}  // namespace shell
