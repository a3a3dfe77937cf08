/*
 * Builds the destination page on top of the base page: a group box near the bottom of the content
 * area holds the shortened destination and a Browse button, and the text area is cut to end above
 * it. Browse only emits browseRequested, so whoever handles it must call refreshDestination
 * afterwards to show the new path; activated does the same each time the page comes to the front.
 */
#include "setup/wizard/pages/tfrmdestination.h"

#include "platform/qt/qtcp1252.h"
#include "setup/wizard/pages/shownpath.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

TfrmDestination::TfrmDestination(Wizard& wizard, QWidget* parent) : TfrmMain(wizard, parent) {
    backButton->show();
    destinationGroup = new QGroupBox(this);
    destinationGroup->setObjectName("gbDestination");
    // The group starts 120 pixels above the page bottom and is 60 high, so it ends above the rule
    // and button row of the base page.
    destinationGroup->setGeometry(contentLeft, pageHeight - 120, contentWidth, 60);
    destinationLabel = new QLabel(destinationGroup);
    destinationLabel->setObjectName("lbProgramFilesDir");
    destinationLabel->setGeometry(10, 24, contentWidth - 120, 22);
    browseButton = new QPushButton(destinationGroup);
    browseButton->setObjectName("btnBrowse");
    browseButton->setGeometry(contentWidth - 100, 20, 90, 26);
    connect(browseButton, &QPushButton::clicked, this, &TfrmDestination::browseRequested);
    // This must follow the group's creation because the text's height comes from the group's top:
    // the text ends 20 pixels above the group.
    textArea->setGeometry(contentLeft, 12, contentWidth, destinationGroup->y() - 20);

    const WizardTexts& t = uiTexts();
    setTexts(t.destination.caption, t.destination.lines, t.buttons);
    nextButton->setText(platform::qtFromCp1252(t.destination.next));
    destinationGroup->setTitle(platform::qtFromCp1252(t.destination.group));
    browseButton->setText(platform::qtFromCp1252(t.destination.browse));
    fitButtons();
    fitBrowseButton();
}

void TfrmDestination::fitBrowseButton() {
    fitButtonWidth(browseButton, 90);
    // The label ends 20 pixels left of Browse, so a longer Browse text leaves less room for the
    // shown destination.
    destinationLabel->setFixedWidth(browseButton->x() - 20);
}

void TfrmDestination::activated() { refreshDestination(); }

void TfrmDestination::refreshDestination() {
    // The wizard's shortened form of the destination, converted from native bytes, so the label
    // never holds the full path.
    destinationLabel->setText(qtFromNative(wizard_.shortDestination()));
}

}  // namespace wizard::pages
