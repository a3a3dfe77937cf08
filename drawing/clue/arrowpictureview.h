#pragma once
// One picture of the arrow chooser: its markup element drawn by the clue layout itself in a
// clue square fitted into the widget (the square's outline in grey, so that elements reaching
// into the neighbouring squares show where they go). Clicks pass through to the chooser. A
// marked picture (an arrow the grid asks for) has a broad green frame.
#include <QWidget>

#include "drawing/clue/arrowpictures.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/fontdescription.h"

namespace clue {

class ArrowPictureView : public QWidget {
public:
    ArrowPictureView(const ArrowPicture& picture, const render::DrawSettings& settings,
                     const render::FontDescription& clueFont, QWidget* parent, bool marked = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ArrowPicture picture_;
    const render::DrawSettings settings_;
    const render::FontDescription clueFont_;
    const bool marked_;
};

}  // namespace clue
