/*
 * Supplies the program's version entries and builds the About box from them. The box stacks an
 * icon, a product line, a special-build line and an OK button vertically. The labels start with
 * fixed text and are overwritten only when the record holds the matching entries.
 */
#include "drawing/shell/aboutdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/resources/icons.h"
#include "platform/qt/qtcp1252.h"
#include "platform/qt/titleroom.h"

namespace shell {

const std::map<std::string, std::string>& versionRecord() {
    // The map is built once, on the first call, and every dialog that takes the default record
    // shares it.
    static const std::map<std::string, std::string> record = {
        {"CompanyName", "Pellomir"},
        {"FileDescription", "Crossword drawing program"},
        {"ProductName", "Pellomir"},
        {"ProductVersion", "2003.5"},
    };
    return record;
}

TTrelmoAboutDlg::TTrelmoAboutDlg(QWidget* parent, const std::map<std::string, std::string>& record)
    : QDialog(parent) {
    setWindowTitle("About the Pellomyr");
    auto* layout = new QVBoxLayout(this);
    // Widgets made without a parent are reparented to the dialog when the layout adds them, so the
    // dialog deletes them.
    auto* icon = new QLabel;
    icon->setPixmap(resources::programIcon().pixmap(48, 48));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    // The texts the dialog resource holds, replaced below from the version record.
    product_ = new QLabel("Crossword drawing program");
    special_ = new QLabel("");
    product_->setAlignment(Qt::AlignCenter);
    special_->setAlignment(Qt::AlignCenter);
    layout->addWidget(product_);
    layout->addWidget(special_);
    const auto name = record.find("ProductName");
    // Both entries must be present, yet only the name's value is shown; the rest of the line is
    // fixed text.
    if (name != record.end() && record.count("ProductVersion")) {
        product_->setText(platform::qtFromCp1252(name->second + " Version 2003.5 \nMay 13 2003"));
    }
    // The default record has no SpecialBuild entry, so this label stays empty unless a caller
    // passes one.
    if (const auto special = record.find("SpecialBuild"); special != record.end()) {
        special_->setText(platform::qtFromCp1252(special->second));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    platform::makeRoomForTitle(*this);
}

}  // namespace shell
