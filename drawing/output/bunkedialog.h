#pragma once
// The series dialog "Multiple print": a thin window over BunkTrans.
#include <QDialog>

#include "bunktrans.h"

class QLineEdit;
class QRadioButton;

namespace output {

class BunkeDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `transfer`; OK writes the controls back into it.
    BunkeDialog(BunkTrans& transfer, QWidget* parent = nullptr);

    void accept() override;

private:
    BunkTrans& transfer_;
    QLineEdit* input_;
    QLineEdit* from_;
    QLineEdit* to_;
    QRadioButton* printer_;
    QRadioButton* imageFiles_;
    QLineEdit* output_;
};

}  // namespace output
