#pragma once
// The font dialog of the two font commands: face, size, weight, italic, underline,
// strike-out and colour, opened on the font in use. The face is shown under the name the
// settings give it, even when the screen draws a substitute for it, and OK changes only what
// the user changed, so OK alone gives back the description byte for byte.
#include <QColor>
#include <QDialog>

#include "drawing/render/fontdescription.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace shell {

class FontChoiceDialog : public QDialog {
    Q_OBJECT
public:
    FontChoiceDialog(const QString& title, const render::FontDescription& font,
                     const render::Rgb& colour, QWidget* parent = nullptr);

    // The description the dialog started from with the user's changes.
    render::FontDescription chosenFont() const;
    render::Rgb chosenColour() const;

private:
    void showSample();

    render::FontDescription start_;
    QColor colour_;
    QComboBox* face_;
    QSpinBox* size_;
    QSpinBox* weight_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strikeOut_;
    QPushButton* colourButton_;
    QLabel* sample_;
};

}  // namespace shell
