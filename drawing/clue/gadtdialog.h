#pragma once
// The arrow chooser "Choose the arrows you need": the fourteen markup pictures, each drawn
// by the clue layout itself; a click inside a picture closes the dialog with its id
// (741..754), "Cancel" with 2. The arrows the grid asks for come first, in a row above the
// others ("From the grid"), and are marked there and among the fourteen.
#include <QDialog>
#include <span>
#include <utility>
#include <vector>

#include "drawing/render/arrowkinds.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/fontdescription.h"

namespace clue {

class GadTDialog : public QDialog {
    Q_OBJECT
public:
    GadTDialog(const render::DrawSettings& settings, const render::FontDescription& clueFont,
               QWidget* parent = nullptr, std::span<const render::ArrowKind> fromGrid = {});
    // exec() returns the chosen picture's id, or 2.

protected:
    // A left click strictly inside a picture (the pictures are tested in id order).
    void mousePressEvent(QMouseEvent* event) override;

public slots:
    // Escape and closing the window answer as "Cancel" does.
    void reject() override;

private:
    // Every picture with its id, in the order a click tests them: the grid's row first.
    std::vector<std::pair<int, QWidget*>> pictures_;
};

}  // namespace clue
