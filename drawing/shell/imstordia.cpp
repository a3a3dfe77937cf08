/*
 * Edits an ImStorModel's four texts in line edits and closes with the model's result codes. The
 * constructor copies the texts in. ok() copies every edit back and lets the model check them, and
 * only a passing check closes with kOk. Cancel and Change Image close at once with their own
 * codes, and they leave the model's values untouched.
 */
#include "drawing/shell/imstordia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qtcp1252.h"
#include "platform/qt/titleroom.h"

namespace shell {

ImStorDia::ImStorDia(ImStorModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(platform::qtFromCp1252(ImStorModel::kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto* edit = new QLineEdit;
        // Matches the model's own limit, so the edits accept no longer text than the model
        // formats.
        edit->setMaxLength(ImStorModel::kMaxChars);
        edit->setText(platform::qtFromCp1252(model.texts[i]));
        // The control id as text (for example "102") lets the edit be found by name.
        edit->setObjectName(QString::number(ImStorModel::kFields[i].control));
        form->addRow(platform::qtFromCp1252(ImStorModel::kFields[i].label), edit);
        // fields_ keeps the order of kFields, which field() and ok() rely on when they index both
        // arrays together.
        fields_[i] = edit;
    }
    layout->addLayout(form);
    // The captions of the program's other dialogs.
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(" OK ", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(" Cancel ", QDialogButtonBox::RejectRole);
    QPushButton* change = buttons->addButton("Change Image", QDialogButtonBox::ActionRole);
    // Change Image is named by its result code, in the same way as the edits.
    change->setObjectName(QString::number(ImStorModel::kChangeImage));
    // Accepted goes through ok() instead of accept(), so a refused value can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &ImStorDia::ok);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(ImStorModel::kCancel); });
    connect(change, &QPushButton::clicked, this, [this] { done(ImStorModel::kChangeImage); });
    layout->addWidget(buttons);
    platform::makeRoomForTitle(*this);
}

// A linear search over kFields. An id not among the four, such as 105, gives nullptr.
QLineEdit* ImStorDia::field(int control) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (ImStorModel::kFields[i].control == control) return fields_[i];
    }
    return nullptr;
}

void ImStorDia::ok() {
    // All four texts are written back before the check, even when it then refuses them.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        model_.texts[i] = platform::cp1252FromQt(fields_[i]->text());
    // A refused value keeps the dialog open; its message has been shown.
    if (model_.ok()) done(ImStorModel::kOk);
}

}  // namespace shell
