/*
 * Builds and places the rows for space needed and space available on a page that mixes in
 * SpaceLabels. makeSpaceLabels must run before placeSpaceLabels, because placing reads the
 * captions' size hints to line both figures up in one column.
 */
#include "setup/wizard/pages/spacelabels.h"

#include <algorithm>

#include "platform/qt/qtcp1252.h"

namespace wizard::pages {

void SpaceLabels::makeSpaceLabels(QWidget* page, const WizardTexts& t) {
    neededCaption = new QLabel(platform::qtFromCp1252(t.setupType.needed), page);
    neededCaption->setObjectName("Label7");
    neededLabel = new QLabel(page);
    neededLabel->setObjectName("lbSizeNeeded");
    availableCaption = new QLabel(platform::qtFromCp1252(t.setupType.available), page);
    availableCaption->setObjectName("Label8");
    availableLabel = new QLabel(page);
    availableLabel->setObjectName("lbSizeAvailable");
}

void SpaceLabels::placeSpaceLabels(int left, int top, int step, int height) {
    // Both captions get the wider hint so that the figures share a column. For example, hints of
    // 90 and 110 put both figures at left + 115, each 120 wide.
    const int captionWidth =
        std::max(neededCaption->sizeHint().width(), availableCaption->sizeHint().width());
    neededCaption->setGeometry(left, top, captionWidth, height);
    availableCaption->setGeometry(left, top + step, captionWidth, height);
    neededLabel->setGeometry(left + captionWidth + 5, top, 120, height);
    availableLabel->setGeometry(left + captionWidth + 5, top + step, 120, height);
}

}  // namespace wizard::pages
