#pragma once
// The export dialog "Output current crossword as an image-file": a thin window over
// TiffDiaModel, which holds its state and rules.
#include <QDialog>

#include "tiffdiamodel.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace output {

class TiffDia : public QDialog {
    Q_OBJECT
public:
    // `model` is opened by the caller; the dialog shows its record and writes it back.
    TiffDia(TiffDiaModel& model, QWidget* parent = nullptr);

    void accept() override;

private:
    void showRecord();  // record -> controls
    void collect();     // controls -> record
    void showLists();

    TiffDiaModel& model_;
    QLineEdit* zoom_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* widthMm_;
    QLineEdit* heightMm_;
    QLineEdit* fill_;
    QLineEdit* resolution_;
    QRadioButton* bmp_;
    QRadioButton* tiff_;
    QRadioButton* all_;
    QRadioButton* blackAndWhite_;
    QRadioButton* colours_;
    QComboBox* file_;
    QListWidget* fileList_;
    QListWidget* directories_;
    QLabel* filter_;
};

}  // namespace output
