#pragma once
// The space needed and available, as the setup-type and custom pages show it: two captions in
// one column, each figure beside its caption.
#include <QLabel>

#include "setup/common/texts.h"

namespace wizard::pages {

class SpaceLabels {
public:
    QLabel* neededCaption = nullptr;
    QLabel* neededLabel = nullptr;
    QLabel* availableCaption = nullptr;
    QLabel* availableLabel = nullptr;

protected:
    // Makes the four labels on `page`.
    void makeSpaceLabels(QWidget* page, const WizardTexts& t);
    // The captions at `left`, as wide as the wider of them; the rows `height` high, the first
    // at `top` and the second `step` below it.
    void placeSpaceLabels(int left, int top, int step, int height);
};

}  // namespace wizard::pages
