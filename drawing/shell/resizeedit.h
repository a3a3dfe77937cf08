#pragma once
// The step of a new crossword size: done again by resizing, taken back by resizing to the old
// size and putting back the squares the new size cut off.
#include <vector>

#include "drawing/document/kpoint.h"
#include "drawing/shell/documentedit.h"

namespace shell {

class ResizeEdit : public DocumentEdit {
public:
    // Made before the grid takes `width` x `height`: remembers the old size and the squares
    // outside the new one.
    ResizeEdit(const render::CrosswordView& before, int width, int height);

    void undo(render::CrosswordView& view) const override;
    void redo(render::CrosswordView& view) const override;

private:
    struct CutSquare {
        int column;
        int row;
        document::KPoint square;
    };
    int oldWidth_;
    int oldHeight_;
    int newWidth_;
    int newHeight_;
    std::vector<CutSquare> cut_;
};

}  // namespace shell
