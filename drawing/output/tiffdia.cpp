/*
 * A dialog over a TiffDiaModel's trans record, used to choose an image file's zoom, size,
 * resolution, format, colour mode and path. Every action keeps one order: collect copies the
 * editable widgets into the record, the model acts on it, and showRecord copies the whole record
 * back. This way each model call sees what was typed last. The millimetre sizes and fill are shown
 * read-only and never collected. OK closes the dialog only when the model's ok accepts the record.
 */
#include "tiffdia.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace output {

namespace {

// A 70-pixel box holding at most maxChars characters; the read-only boxes only display record
// values.
QLineEdit* edit(int maxChars, bool readOnly = false) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxChars);
    edit->setReadOnly(readOnly);
    edit->setFixedWidth(70);
    return edit;
}

// Both directions use the local 8-bit encoding, so record strings and widget text convert with the
// same code page.
QString q(const std::string& text) { return QString::fromLocal8Bit(text.c_str()); }
std::string s(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

TiffDia::TiffDia(TiffDiaModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle("Output current crossword as an image-file");
    zoom_ = edit(5);
    width_ = edit(5);
    height_ = edit(5);
    widthMm_ = edit(5, true);
    heightMm_ = edit(5, true);
    fill_ = edit(5, true);
    resolution_ = edit(9);

    auto* sizes = new QGridLayout;
    sizes->addWidget(new QLabel("Zoom"), 0, 0);
    sizes->addWidget(zoom_, 0, 1);
    sizes->addWidget(new QLabel("Fill %"), 0, 2);
    sizes->addWidget(fill_, 0, 3);
    sizes->addWidget(new QLabel("Size points x: "), 1, 0);
    sizes->addWidget(width_, 1, 1);
    sizes->addWidget(new QLabel(" y: "), 1, 2);
    sizes->addWidget(height_, 1, 3);
    sizes->addWidget(new QLabel("Size in mm   x: "), 2, 0);
    sizes->addWidget(widthMm_, 2, 1);
    sizes->addWidget(new QLabel(" y: "), 2, 2);
    sizes->addWidget(heightMm_, 2, 3);

    auto* tiffInfo = new QGroupBox("Tiff info:");
    auto* dpiRow = new QHBoxLayout(tiffInfo);
    dpiRow->addWidget(new QLabel("DPI:"));
    dpiRow->addWidget(resolution_);

    auto* format = new QGroupBox(" Format:");
    auto* formatRow = new QHBoxLayout(format);
    bmp_ = new QRadioButton("BMP");
    tiff_ = new QRadioButton("TIFF");
    all_ = new QRadioButton("All");
    for (QRadioButton* b : {bmp_, tiff_, all_}) formatRow->addWidget(b);
    // The group makes the three format buttons exclusive of one another, apart from the colour
    // buttons.
    auto* formats = new QButtonGroup(this);
    for (QRadioButton* b : {bmp_, tiff_, all_}) formats->addButton(b);

    auto* colour = new QGroupBox("Color information");
    auto* colourRow = new QHBoxLayout(colour);
    blackAndWhite_ = new QRadioButton("B/W");
    colours_ = new QRadioButton("Colors");
    // The CMYK TIFF separates pictures unlike the drawing: say so where the mode is chosen.
    const QString colourHint =
        "A colour TIFF is CMYK: pictures on squares are separated with grey component "
        "replacement, the drawing's own colours keep their inks.";
    colour->setToolTip(colourHint);
    colours_->setToolTip(colourHint);
    colourRow->addWidget(blackAndWhite_);
    colourRow->addWidget(colours_);

    // Editable, so a name not in the list can be typed, up to 63 characters.
    file_ = new QComboBox;
    file_->setEditable(true);
    file_->lineEdit()->setMaxLength(63);
    // Holds the same names as the combo box; both are refilled together in showLists.
    fileList_ = new QListWidget;  // the combo box's always-open list
    directories_ = new QListWidget;
    filter_ = new QLabel;
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel("Path:"));
    pathRow->addWidget(file_, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(fileList_);
    lists->addWidget(directories_);

    auto* update = new QPushButton("Update");
    auto* viewHeader = new QPushButton("View Header");
    auto* newDir = new QPushButton("New Dir.");
    auto* deleteFile = new QPushButton("Delete File");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {update, viewHeader, newDir, deleteFile}) side->addWidget(b);
    side->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(sizes);
    auto* groups = new QHBoxLayout;
    groups->addWidget(tiffInfo);
    groups->addWidget(format);
    groups->addWidget(colour);
    left->addLayout(groups);
    left->addLayout(pathRow);
    left->addLayout(lists);
    left->addWidget(filter_);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(side);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TiffDia::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TiffDia::reject);
    // Sends the typed values to the model, then redisplays the record, including its read-only
    // fields.
    connect(update, &QPushButton::clicked, this, [this] {
        collect();
        model_.update();
        showRecord();
    });
    // Each format button collects the fields before switching the model's filter, so values typed
    // so far are not lost when the record is shown again.
    const auto filterButton = [this](QRadioButton* button, FileFilter filter) {
        connect(button, &QRadioButton::clicked, this, [this, filter] {
            collect();
            model_.selectFilter(filter);
            showRecord();
        });
    };
    filterButton(tiff_, FileFilter::Tiff);
    filterButton(bmp_, FileFilter::Bmp);
    filterButton(all_, FileFilter::All);
    // Picking a listed name copies it into the path box; an empty name leaves the box alone.
    connect(fileList_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!name.isEmpty()) file_->setEditText(name);
    });
    // The directory changes on activation, such as a double click or Enter, and not on a mere
    // selection.
    connect(directories_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        collect();
        model_.chooseDirectory(s(item->text()));
        showRecord();
    });
    connect(newDir, &QPushButton::clicked, this, [this] {
        QInputDialog ask(this);
        ask.setInputMode(QInputDialog::TextInput);
        ask.setWindowTitle("New dir");
        ask.setLabelText("Write name of the new directory");
        ask.setTextValue(QString());
        // A name of at most 11 characters: the box takes no more than are used.
        if (auto* edit = ask.findChild<QLineEdit*>()) edit->setMaxLength(11);
        if (ask.exec() != QDialog::Accepted) return;
        collect();
        // left(11) cuts the name even when the dialog's own line edit was not found to limit it.
        model_.newDirectory(s(ask.textValue().left(11)));
        showRecord();
    });
    connect(deleteFile, &QPushButton::clicked, this, [this] {
        collect();
        model_.deleteFile();
        showRecord();
    });
    connect(viewHeader, &QPushButton::clicked, this, [this] {
        collect();
        model_.viewHeader();
    });
    // Fills the widgets from the record before the dialog first shows.
    showRecord();
}

void TiffDia::showRecord() {
    const TiffTrans& t = model_.trans;
    zoom_->setText(q(t.zoom));
    width_->setText(q(t.width));
    height_->setText(q(t.height));
    widthMm_->setText(q(t.widthMm));
    heightMm_->setText(q(t.heightMm));
    fill_->setText(q(t.fill));
    resolution_->setText(q(t.resolution));
    // "All" belongs to the same group but is never stored: with neither TIFF nor BMP on it shows.
    if (t.tiff)
        tiff_->setChecked(true);
    else if (t.bmp)
        bmp_->setChecked(true);
    else
        all_->setChecked(true);
    blackAndWhite_->setChecked(t.blackAndWhite);
    colours_->setChecked(t.colours);
    // The lists go first because adding the first name to the emptied combo box makes it current
    // and overwrites the edit text. The record's file name is therefore set only afterwards.
    showLists();
    file_->setEditText(q(t.fileName));
}

void TiffDia::showLists() {
    const TiffTrans& t = model_.trans;
    // Both lists are cleared before refilling, so names do not pile up over repeated redisplays.
    fileList_->clear();
    file_->clear();
    for (const std::string& name : t.fileNames) {
        fileList_->addItem(q(name));
        file_->addItem(q(name));
    }
    directories_->clear();
    for (const std::string& dir : t.directories) directories_->addItem(q(dir));
    filter_->setText(q(t.filter));
}

void TiffDia::collect() {
    TiffTrans& t = model_.trans;
    t.zoom = s(zoom_->text());
    t.width = s(width_->text());
    t.height = s(height_->text());
    t.resolution = s(resolution_->text());
    t.tiff = tiff_->isChecked();
    t.bmp = bmp_->isChecked();
    t.blackAndWhite = blackAndWhite_->isChecked();
    t.colours = colours_->isChecked();
    // For an editable combo box this is the typed text, so a name missing from the list is kept as
    // well.
    t.fileName = s(file_->currentText());
}

void TiffDia::accept() {
    collect();
    // When ok refuses, the dialog stays open, and the values already collected remain in the
    // record.
    if (model_.ok()) QDialog::accept();
}

}  // namespace output
