/*
 * Builds the Multiple print dialog from a BunkTrans and writes it back on OK: the constructor
 * fills each control from the record, accept copies every control into it before closing, and
 * Cancel leaves the record as it was.
 */
#include "bunkedialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace output {

namespace {

// Text passes between std::string and the control in the local 8-bit encoding, here and in s
// below; maxChars caps what can be typed.
QLineEdit* edit(int maxChars, const std::string& text, const char* name) {
    auto* edit = new QLineEdit(QString::fromLocal8Bit(text.c_str()));
    edit->setMaxLength(maxChars);
    edit->setObjectName(name);
    return edit;
}

std::string s(const QLineEdit* edit) { return edit->text().toLocal8Bit().toStdString(); }

}  // namespace

BunkeDialog::BunkeDialog(BunkTrans& transfer, QWidget* parent)
    : QDialog(parent), transfer_(transfer) {
    setWindowTitle("Multiple print");
    input_ = edit(511, transfer.inputPattern, "input");
    input_->setMinimumWidth(360);
    from_ = edit(3, transfer.from, "from");
    to_ = edit(3, transfer.to, "to");
    // The validator accepts an empty box as well as one to three digits.
    for (QLineEdit* number : {from_, to_}) {
        number->setFixedWidth(50);
        // Up to 3 digits: a number place never holds more.
        number->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), number));
    }
    printer_ = new QRadioButton("Output to Printer");
    imageFiles_ = new QRadioButton("Output to IMG-fil");
    printer_->setObjectName("printer");
    imageFiles_->setObjectName("imageFiles");
    (transfer.printer ? printer_ : imageFiles_)->setChecked(true);
    output_ = edit(511, transfer.outputPattern, "output");

    auto* range = new QGridLayout;
    range->addWidget(new QLabel("From No"), 0, 0);
    range->addWidget(from_, 0, 1);
    range->addWidget(new QLabel("To No"), 0, 2);
    range->addWidget(to_, 0, 3);
    range->setColumnStretch(4, 1);

    auto* outputGroup = new QGroupBox("Path to output IMG-files (Rules as for the input-path)");
    auto* outputRow = new QVBoxLayout(outputGroup);
    outputRow->addWidget(output_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Path to crossword-files:"));
    layout->addWidget(input_);
    layout->addWidget(new QLabel("'+' indicate a place to be replaced by a number"));
    layout->addLayout(range);
    layout->addWidget(new QLabel("Give right position for the add-signs starting from behind"));
    layout->addWidget(printer_);
    layout->addWidget(imageFiles_);
    layout->addWidget(outputGroup);
    layout->addWidget(buttons);
}

void BunkeDialog::accept() {
    transfer_.inputPattern = s(input_);
    transfer_.from = s(from_);
    transfer_.to = s(to_);
    transfer_.outputPattern = s(output_);
    transfer_.printer = printer_->isChecked();
    // Both flags come from the buttons, so exactly one of them is true after OK.
    transfer_.imageFiles = imageFiles_->isChecked();
    QDialog::accept();
}

}  // namespace output
