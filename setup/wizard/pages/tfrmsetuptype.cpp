/*
 * Builds the setup-type page on the destination page: it hides the text area and adds three radio
 * buttons in a group, each with a wrapped description to its right, plus the space labels. Ticking
 * a type tells the wizard and refreshes the needed space. refreshDestination is overridden to
 * re-read the available space too, since that depends on the destination. activated shows both on
 * every visit.
 */
#include "setup/wizard/pages/tfrmsetuptype.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/qtcp1252.h"

namespace wizard::pages {

TfrmSetupType::TfrmSetupType(Wizard& wizard, QWidget* parent) : TfrmDestination(wizard, parent) {
    const WizardTexts& t = uiTexts();
    textArea->hide();
    setupTypeGroup = new QGroupBox(this);
    setupTypeGroup->setObjectName("rgSetupType");
    setupTypeGroup->setGeometry(contentLeft, 12, contentWidth, 170);
    // Button i stands for SetupType value i through the cast below, so typeNames and descriptions
    // must be in the enum's order.
    for (int i = 0; i < 3; ++i) {
        typeButtons[i] = new QRadioButton(setupTypeGroup);
        typeButtons[i]->setObjectName(QString("rbSetupType%1").arg(i));
        typeButtons[i]->setText(platform::qtFromCp1252(t.setupType.typeNames[i]));
        // Descriptions are children of the page, not of the group, so they are placed in page
        // coordinates and raised above the group.
        descriptions[i] = new QLabel(this);
        descriptions[i]->setObjectName(QString("lbDescription%1").arg(i));
        descriptions[i]->setWordWrap(true);
        descriptions[i]->setText(platform::qtFromCp1252(t.setupType.descriptions[i]));
    }
    // This is checked before the toggled connections exist, so the starting tick does not call the
    // wizard.
    typeButtons[0]->setChecked(true);

    makeSpaceLabels(this, t);

    // The line list is empty because the text area stays hidden on this page.
    setTexts(t.setupType.caption, {}, t.buttons);
    setupTypeGroup->setTitle(platform::qtFromCp1252(t.setupType.group));
    destinationGroup->setTitle(platform::qtFromCp1252(t.setupType.destinationGroup));
    browseButton->setText(platform::qtFromCp1252(t.setupType.browse));
    fitBrowseButton();

    // Layout rules, applied once the texts are set.
    QFontMetrics radioFont(setupTypeGroup->font());
    int widestName = 0;
    for (QRadioButton* b : typeButtons) {
        widestName = std::max(widestName, radioFont.horizontalAdvance(b->text()));
    }
    // Example: if the widest name is 80 pixels, descriptions start 125 pixels into the group and
    // are groupWidth-130 wide, and each radio button is 110 wide.
    const int descriptionLeft = widestName + 45;
    const int descriptionWidth = setupTypeGroup->width() - widestName - 50;
    for (int i = 0; i < 3; ++i) {
        // Rows start 48 pixels apart: y = 24, 72 and 120, all inside the 170-high group. Each
        // description starts 2 pixels higher and is 44 high.
        const int y = 24 + i * 48;
        typeButtons[i]->setGeometry(10, y, descriptionLeft - 15, 22);
        descriptions[i]->setGeometry(setupTypeGroup->x() + descriptionLeft,
                                     setupTypeGroup->y() + y - 2, descriptionWidth, 44);
        descriptions[i]->raise();
    }
    // Starts at 190, below the group, which ends at 182.
    placeSpaceLabels(contentLeft, 190, 22, 20);

    for (int i = 0; i < 3; ++i) {
        connect(typeButtons[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Switching types fires toggled for both the old and the new button; only the newly
            // ticked one acts.
            if (!on) return;
            wizard_.selectSetupType(static_cast<SetupType>(i));
            neededLabel->setText(platform::qtFromCp1252(wizard_.neededText()));
        });
    }
}

void TfrmSetupType::activated() {
    refreshDestination();
    neededLabel->setText(platform::qtFromCp1252(wizard_.neededText()));
}

void TfrmSetupType::refreshDestination() {
    TfrmDestination::refreshDestination();
    // Available space follows the destination, so it is re-read whenever the destination is shown
    // again.
    availableLabel->setText(platform::qtFromCp1252(wizard_.availableText()));
    neededLabel->setText(platform::qtFromCp1252(wizard_.neededText()));
}

}  // namespace wizard::pages
