#pragma once
// The layout dialog "Save a layout for a cluesquare under an F-key": F1..F9 close it with
// 11..19, F11 and F12 with 21 and 22 (F10 is disabled), Save with 9, Load with 8, the
// captionless cancel button with 2.
#include <QDialog>

namespace clue {

class DiaFTast : public QDialog {
    Q_OBJECT
public:
    explicit DiaFTast(QWidget* parent = nullptr);
    // exec() returns the result above.

public slots:
    // Escape and closing the window answer as the cancel button does.
    void reject() override;
};

}  // namespace clue
