/*
 * Builds the F-key layout dialog: twelve key buttons in a grid of two rows, then a row with Save,
 * Load and a captionless cancel button, each closing the dialog through done() with its own result
 * code. Auto-default is switched off on every button, so none becomes a default button that Enter
 * would press. reject() routes Escape and window closing to the cancel code, so the caller reads
 * every outcome from exec().
 */
#include "diaftast.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/titleroom.h"

namespace clue {

namespace {

// Load's 8 and Save's 9 are the codes the layout store takes as read and write.
constexpr int kCancel = 2;
constexpr int kLoad = 8;
constexpr int kSave = 9;

// F1..F9 answer 11..19, F11 and F12 21 and 22; F10 (20) is never given.
int resultOfKey(int key) { return key + 10; }

}  // namespace

DiaFTast::DiaFTast(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Save a layout for a cluesquare under an F-key");

    auto* group = new QGroupBox("Save current layout under... ");
    auto* keys = new QGridLayout(group);
    // Keys 1 to 6 fill row 0 and 7 to 12 row 1: F8 lands at row (8-1)/6 = 1, column (8-1)%6 = 1.
    for (int key = 1; key <= 12; ++key) {
        const QString name = QString("F%1").arg(key);
        auto* button = new QPushButton(name);
        button->setObjectName(name);
        button->setAutoDefault(false);
        // F10 is shown but disabled, so its result 20 is never returned.
        if (key == 10) button->setEnabled(false);
        // The key is captured by value, so each button keeps its own number after the loop ends.
        connect(button, &QPushButton::clicked, this, [this, key] { done(resultOfKey(key)); });
        keys->addWidget(button, (key - 1) / 6, (key - 1) % 6);
    }

    auto* save = new QPushButton("Save");
    auto* load = new QPushButton("Load");
    auto* cancel = new QPushButton;  // the dialog's cancel button has no caption
    save->setObjectName("Save");
    load->setObjectName("Load");
    cancel->setObjectName("cancel");
    cancel->setToolTip("Cancel");
    cancel->setAccessibleName("Cancel");
    for (QPushButton* button : {save, load, cancel}) button->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { done(kSave); });
    connect(load, &QPushButton::clicked, this, [this] { done(kLoad); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });

    auto* row = new QHBoxLayout;
    row->addWidget(save);
    row->addWidget(load);
    row->addStretch(1);
    row->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(row);
    platform::makeRoomForTitle(*this);
}

// QDialog's own reject() would end with Rejected (0); this gives the cancel code 2 instead, like
// the cancel button.
void DiaFTast::reject() { done(kCancel); }

}  // namespace clue
