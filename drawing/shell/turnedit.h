#pragma once
// The step of Turn 90 degrees. Turning is its own inverse: taking it back turns again.
#include "drawing/shell/documentedit.h"

namespace shell {

class TurnEdit : public DocumentEdit {
public:
    using DocumentEdit::DocumentEdit;

    void undo(render::CrosswordView& view) const override;
    void redo(render::CrosswordView& view) const override;
};

}  // namespace shell
