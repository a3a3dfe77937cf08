#pragma once
// The picture chooser's window: one tab of thumbnails with captions per group of the
// collection, OK (the default: Enter, a double click), Cancel (Esc) and the open-file button.
#include <QDialog>
#include <QSize>
#include <string>
#include <vector>

#include "drawing/picturechooser/picturecollection.h"

class QListWidget;
class QTabWidget;

namespace picturechooser {

struct ChooserLayout {
    QSize window;     // the window's size to start with
    QSize thumbnail;  // one thumbnail's box
    int columns = 5;  // thumbnails shown at once across and down
    int rows = 3;
    int spacing = 10;  // between thumbnails
};

struct ChooserTexts {
    QString title, ok, cancel, openFile;  // the buttons' with '&' before the mnemonic
};

class PictureChooserDialog : public QDialog {
public:
    // exec() gives this when the open-file button was pressed.
    static constexpr int kOpenFileResult = 32;

    // `preselected`: the relative name of the picture to show selected at first (the last one
    // chosen); the first picture of the first group when it is not found.
    PictureChooserDialog(const std::vector<ChoosableGroup>& groups, const ChooserLayout& layout,
                         const ChooserTexts& texts, const std::string& preselected = {},
                         QWidget* parent = nullptr);

    // After Accepted: the selected picture's name relative to the collection folder (code page
    // 1252), empty when none is selected in the shown group.
    std::string chosenName() const;

private:
    QListWidget* makeGroupList(const ChoosableGroup& group, const ChooserLayout& layout,
                               int cellWidth);
    void preselect(const std::string& name);

    QTabWidget* tabs_;
    std::vector<QListWidget*> lists_;
};

}  // namespace picturechooser
