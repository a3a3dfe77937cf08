#pragma once
// The step of placing a picture or changing its size and placing: the picture list as it was
// before and as the action left it.
#include "drawing/document/tegning.h"
#include "drawing/shell/documentedit.h"

namespace shell {

class PictureEdit : public DocumentEdit {
public:
    explicit PictureEdit(const render::CrosswordView& before);

    void finish(const render::CrosswordView& after) override;
    void undo(render::CrosswordView& view) const override;
    void redo(render::CrosswordView& view) const override;

private:
    document::PictureList before_;
    document::PictureList after_;
};

}  // namespace shell
