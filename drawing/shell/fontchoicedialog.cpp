/*
 * Builds a dialog for face, size, weight, the three style flags and colour, starting from a font
 * description and a colour, and redraws a sample label after every change. chosenFont rebuilds the
 * result from a copy of the starting description and changes a field only when its widget differs
 * from what that field showed. Untouched fields therefore keep their exact stored values. The
 * sample uses the same chosenFont as the caller does after the dialog closes.
 */
#include "drawing/shell/fontchoicedialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/qtcp1252.h"

namespace shell {

namespace {

// The font a description stands for on the screen (character height = |height| pixels).
QFont toQFont(const render::FontDescription& font) {
    QFont q(platform::qtFromCp1252(font.faceName));
    // Height 0 falls back to 20 pixels and a negative height is drawn at its absolute value, so
    // -12 and 12 both give a 12-pixel sample.
    q.setPixelSize(font.height == 0 ? 20 : std::abs(font.height));
    // Weight 0 becomes 400 and any other weight is clamped to 1..1000, so a stored 1200 is drawn
    // as 1000.
    q.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
    q.setItalic(font.italic != 0);
    q.setUnderline(font.underline != 0);
    q.setStrikeOut(font.strikeOut != 0);
    return q;
}

// Scalable faces that write the Latin script: the screen's counterpart of the TrueType,
// ANSI-only list the font commands ask for.
QStringList scalableLatinFaces() {
    QStringList faces;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family)) {
            faces << family;
        }
    }
    return faces;
}

// Height 0 (the face's own size) shows as the default 20.
int shownSize(const render::FontDescription& font) {
    return font.height == 0 ? 20 : std::abs(font.height);
}

}  // namespace

FontChoiceDialog::FontChoiceDialog(const QString& title, const render::FontDescription& font,
                                   const render::Rgb& colour, QWidget* parent)
    : QDialog(parent), start_(font), colour_(colour.red, colour.green, colour.blue) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    face_ = new QComboBox;
    face_->setObjectName("face");
    face_->setEditable(true);
    face_->setInsertPolicy(QComboBox::NoInsert);
    face_->addItems(scalableLatinFaces());
    const QString current = platform::qtFromCp1252(font.faceName);
    // A stored face that the list lacks, even ignoring case, is put at the top so its name still
    // shows.
    if (face_->findText(current, Qt::MatchFixedString) < 0) face_->insertItem(0, current);
    face_->setCurrentText(current);
    form->addRow("&Font:", face_);

    // The size in the units the settings hold it (its sign, cell or character height, is kept).
    size_ = new QSpinBox;
    size_->setObjectName("size");
    // The minimum is 1, so a stored height of 0 shows as 20 and stays 0 unless the user changes
    // the number.
    size_->setRange(1, 9999);
    size_->setValue(shownSize(font));
    form->addRow("&Size:", size_);

    weight_ = new QSpinBox;
    weight_->setObjectName("weight");
    weight_->setRange(0, 1000);
    weight_->setSingleStep(100);
    weight_->setValue(font.weight);
    form->addRow("&Weight:", weight_);

    italic_ = new QCheckBox("&Italic");
    underline_ = new QCheckBox("&Underline");
    strikeOut_ = new QCheckBox("Stri&ke-out");
    italic_->setChecked(font.italic != 0);
    underline_->setChecked(font.underline != 0);
    strikeOut_->setChecked(font.strikeOut != 0);
    for (QCheckBox* box : {italic_, underline_, strikeOut_}) {
        form->addRow(QString(), box);
        connect(box, &QCheckBox::toggled, this, &FontChoiceDialog::showSample);
    }

    colourButton_ = new QPushButton("&Colour...");
    form->addRow(QString(), colourButton_);
    connect(colourButton_, &QPushButton::clicked, this, [this] {
        // A cancelled colour dialog returns an invalid colour, which leaves the old one in place.
        const QColor c = QColorDialog::getColor(colour_, this);
        if (c.isValid()) colour_ = c;
        showSample();
    });

    sample_ = new QLabel("AaBbYyZz \xC3\x86\xC3\x98\xC3\x85");
    sample_->setMinimumHeight(60);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(" OK ", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(" Cancel ", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(face_, &QComboBox::currentTextChanged, this, &FontChoiceDialog::showSample);
    connect(size_, &QSpinBox::valueChanged, this, &FontChoiceDialog::showSample);
    connect(weight_, &QSpinBox::valueChanged, this, &FontChoiceDialog::showSample);
    showSample();
}

render::FontDescription FontChoiceDialog::chosenFont() const {
    render::FontDescription font = start_;
    // The face is written back only when the text differs from the converted stored name, so an
    // unedited face keeps its stored bytes.
    if (face_->currentText() != platform::qtFromCp1252(start_.faceName))
        font.setFace(platform::cp1252FromQt(face_->currentText()).c_str());
    // Compared with the shown value, not the stored one: a stored 0 shows 20, so leaving 20 keeps
    // 0. The stored sign is kept, so stored -12 with 14 chosen gives -14.
    if (size_->value() != shownSize(start_)) {
        font.height = start_.height < 0 ? -size_->value() : size_->value();
    }
    font.weight = weight_->value();
    const auto flag = [](QCheckBox* box, std::uint8_t& value) {
        // A flag is rewritten only when the box disagrees with its truth value, so a stored
        // non-zero such as 255 survives an unchanged box instead of becoming 1.
        if (box->isChecked() != (value != 0)) value = box->isChecked() ? 1 : 0;
    };
    flag(italic_, font.italic);
    flag(underline_, font.underline);
    flag(strikeOut_, font.strikeOut);
    return font;
}

render::Rgb FontChoiceDialog::chosenColour() const {
    return {static_cast<std::uint8_t>(colour_.red()), static_cast<std::uint8_t>(colour_.green()),
            static_cast<std::uint8_t>(colour_.blue())};
}

void FontChoiceDialog::showSample() {
    sample_->setFont(toQFont(chosenFont()));
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, colour_);
    sample_->setPalette(palette);
    // The button text is drawn in the chosen colour as a second preview.
    colourButton_->setStyleSheet(QString("color: %1").arg(colour_.name()));
}

}  // namespace shell
