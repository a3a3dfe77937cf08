/*
 * Implements the shell's Dialogs with Qt widgets. Each method builds a modal dialog, or runs Qt's
 * file, colour or font dialog, parented to the active window, runs exec() and copies the results
 * back into the caller's transfer struct or return value. Texts cross in Windows-1252 through
 * qtFromCp1252 and cp1252FromQt, while chosen file paths come back through toStdString. okCancel
 * gives the hand-built dialogs their shared buttons. qtFilter turns the pipe-separated filter
 * strings into Qt's form. makeRoomForTitle runs before exec on every hand-built dialog except
 * ImStorDia.
 */
#include "drawing/shell/qtdialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>

#include "drawing/shell/fontchoicedialog.h"
#include "drawing/shell/imstordia.h"
#include "platform/qt/qtcp1252.h"
#include "platform/qt/titleroom.h"

namespace shell {

namespace {

// With no active window this is null and the dialog opens without a parent.
QWidget* owner() { return QApplication::activeWindow(); }

// OK and Cancel with the captions of the program's dialogs.
QDialogButtonBox* okCancel(QDialog& dialog) {
    auto* box = new QDialogButtonBox(&dialog);
    // As the default button, OK is pressed by Enter. The box is a child of the dialog, which owns
    // it.
    box->addButton(" OK ", QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(" Cancel ", QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

// "Name (*.x)|*.x|All (*.*)|*.*|" -> "Name (*.x);;All (*.*)": the names carry the patterns.
QString qtFilter(const std::string& filter) {
    QStringList names;
    const QStringList parts = platform::qtFromCp1252(filter).split('|');
    // Parts alternate name and pattern, so only even indexes are taken, and i + 1 < size skips the
    // empty part after a trailing '|'. Example: the five parts of "Name (*.x)|*.x|All (*.*)|*.*|"
    // give the names at 0 and 2, and i = 4 stops the loop.
    for (int i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
    return names.join(";;");
}

// Runs a file dialog; the chosen file, or nothing on Cancel. File names on this system are
// case-sensitive, so the default suffix is lower case to match the filter.
std::optional<std::string> chosenFile(QFileDialog& dialog, const std::string& defaultExtension) {
    // Qt adds the suffix only when the typed name has none.
    dialog.setDefaultSuffix(platform::qtFromCp1252(defaultExtension).toLower());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

void copyText(char* dest, std::size_t size, const QString& text) {
    const std::string bytes = platform::cp1252FromQt(text);
    // Copies at most size - 1 bytes and always ends with a zero, so a size of 10 keeps at most 9
    // characters of the Windows-1252 text.
    std::strncpy(dest, bytes.c_str(), size - 1);
    dest[size - 1] = 0;
}

}  // namespace

std::optional<std::string> QtDialogs::prompt(const std::string& title, const std::string& text,
                                             const std::string& initial, int maxChars) {
    QDialog dialog(owner());
    dialog.setWindowTitle(platform::qtFromCp1252(title));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(platform::qtFromCp1252(text)));
    auto* edit = new QLineEdit(platform::qtFromCp1252(initial));
    // The initial text is selected, so typing replaces it.
    edit->setMaxLength(maxChars);
    edit->selectAll();
    layout->addWidget(edit);
    layout->addWidget(okCancel(dialog));
    platform::makeRoomForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return platform::cp1252FromQt(edit->text());
}

bool QtDialogs::sizeDialog(Sizetrans& trans) {
    QDialog dialog(owner());
    dialog.setWindowTitle(" Size of crossword ");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Width and height of crossword:"));
    auto* form = new QFormLayout;
    auto* height = new QLineEdit(platform::qtFromCp1252(trans.height));
    auto* width = new QLineEdit(platform::qtFromCp1252(trans.width));
    height->setMaxLength(9);
    width->setMaxLength(9);
    form->addRow("Height:", height);
    form->addRow("Width:", width);
    layout->addLayout(form);
    layout->addWidget(okCancel(dialog));
    platform::makeRoomForTitle(dialog);
    // The edited texts are written back after OK and after Cancel alike; only the return value
    // tells the two apart.
    const bool ok = dialog.exec() == QDialog::Accepted;
    copyText(trans.height, sizeof trans.height, height->text());
    copyText(trans.width, sizeof trans.width, width->text());
    return ok;
}

bool QtDialogs::separatorDialog(SeparatorTrans& trans) {
    QDialog dialog(owner());
    dialog.setWindowTitle("Delete / make square-seperators");
    auto* layout = new QVBoxLayout(&dialog);
    // Radio buttons sharing a parent box are exclusive in Qt, so each group holds one choice.
    // Returning the Delete button lets its check state carry the answer.
    auto group = [&](const char* addText, bool deleteChosen) {
        auto* box = new QGroupBox(&dialog);
        auto* inner = new QVBoxLayout(box);
        auto* del = new QRadioButton("Delete");
        auto* add = new QRadioButton(addText);
        inner->addWidget(del);
        inner->addWidget(add);
        (deleteChosen ? del : add)->setChecked(true);
        layout->addWidget(box);
        return del;
    };
    QRadioButton* right = group("Add line at right of the square", trans.deleteRight);
    QRadioButton* bottom = group("Add line at bottom of the square", trans.deleteBottom);
    layout->addWidget(okCancel(dialog));
    platform::makeRoomForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    // A checked Delete button gives true, and a checked Add button gives false.
    trans.deleteRight = right->isChecked();
    trans.deleteBottom = bottom->isChecked();
    return true;
}

bool QtDialogs::fillDialog(FillTrans& trans) {
    QDialog dialog(owner());
    dialog.setWindowTitle("Fill grid");
    auto* layout = new QVBoxLayout(&dialog);
    auto* scoreRow = new QHBoxLayout;
    // The '&' together with setBuddy makes Alt+L move the focus to the spin box.
    auto* scoreLabel = new QLabel("&Least word score (0 rare - 100 common):");
    auto* score = new QSpinBox;
    score->setRange(0, 100);
    // Set after the range, so a stored score outside 0-100 is clamped: 150 shows as 100 and comes
    // back as 100 on OK.
    score->setValue(trans.minScore);
    scoreLabel->setBuddy(score);
    scoreRow->addWidget(scoreLabel);
    scoreRow->addWidget(score);
    layout->addLayout(scoreRow);
    auto* names = new QCheckBox("Use proper &names");
    names->setChecked(trans.properNames);
    auto* abbreviations = new QCheckBox("Use &abbreviations");
    abbreviations->setChecked(trans.abbreviations);
    layout->addWidget(names);
    layout->addWidget(abbreviations);
    layout->addWidget(okCancel(dialog));
    platform::makeRoomForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    trans.minScore = score->value();
    trans.properNames = names->isChecked();
    trans.abbreviations = abbreviations->isChecked();
    return true;
}

std::optional<std::string> QtDialogs::openFileName(const std::string& filter,
                                                   const std::string& defaultExtension) {
    QFileDialog dialog(owner(), QString(), QString(), qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The suite's file names are matched without regard to letter case: *.bmp lists A.BMP.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    return chosenFile(dialog, defaultExtension);
}

std::optional<std::string> QtDialogs::saveFileName(const std::string& filter,
                                                   const std::string& defaultExtension,
                                                   const std::string& initialName,
                                                   const std::string& title) {
    // The title is converted from Windows-1252, but the initial name is read as UTF-8 like the
    // returned path.
    QFileDialog dialog(owner(), platform::qtFromCp1252(title), QString::fromStdString(initialName),
                       qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosenFile(dialog, defaultExtension);
}

std::optional<render::Rgb> QtDialogs::chooseColour(const std::string& title, render::Rgb colour,
                                                   std::array<render::Rgb, 16>& custom) {
    // Qt's custom colours are shared by all colour dialogs, so the caller's 16 are loaded before
    // each run.
    for (std::size_t i = 0; i < custom.size(); ++i) {
        QColorDialog::setCustomColor(static_cast<int>(i),
                                     QColor(custom[i].red, custom[i].green, custom[i].blue));
    }
    const QColor chosen = QColorDialog::getColor(QColor(colour.red, colour.green, colour.blue),
                                                 owner(), platform::qtFromCp1252(title));
    // The custom colours the user edited stay, also after Cancel.
    for (std::size_t i = 0; i < custom.size(); ++i) {
        const QColor c = QColorDialog::customColor(static_cast<int>(i));
        custom[i] = {static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                     static_cast<unsigned char>(c.blue())};
    }
    // getColor returns an invalid colour on Cancel.
    if (!chosen.isValid()) return std::nullopt;
    // Qt's components lie in 0-255, so the casts to unsigned char lose nothing.
    return render::Rgb{static_cast<unsigned char>(chosen.red()),
                       static_cast<unsigned char>(chosen.green()),
                       static_cast<unsigned char>(chosen.blue())};
}

bool QtDialogs::chooseFont(const std::string& title, render::FontDescription& font,
                           render::Rgb& colour) {
    FontChoiceDialog dialog(platform::qtFromCp1252(title), font, colour, owner());
    platform::makeRoomForTitle(dialog);
    // On Cancel the font and colour stay as they were.
    if (dialog.exec() != QDialog::Accepted) return false;
    font = dialog.chosenFont();
    colour = dialog.chosenColour();
    return true;
}

int QtDialogs::imStorDia(ImStorModel& model) {
    ImStorDia dialog(model, owner());
    // The dialog's exec() result is passed on unchanged, so the caller gets whatever code
    // ImStorDia ended with.
    return dialog.exec();
}

}  // namespace shell
