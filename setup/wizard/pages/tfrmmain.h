#pragma once
// The welcome page and the base of every page: a picture at the left, the text area, the rule
// and the Back, Next and Cancel buttons. Members are named by their role; the design's control
// names (Memo1, panHR, btnBack, btnNext, btnCancel, ...) are the widgets' object names, on this
// page and on every other. Pages are made once and kept; the window that shows them forwards the
// buttons to the wizard.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "setup/common/texts.h"
#include "setup/wizard/core/wizard.h"

namespace wizard::pages {

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMain(Wizard& wizard, QWidget* parent = nullptr);

    // The page's window caption.
    QString caption() const { return caption_; }
    // The page has come to the front (shown, or returned to with Back): show the model's state.
    virtual void activated() {}

    QLabel* picture;
    QPlainTextEdit* textArea;
    QFrame* rule;
    QPushButton* backButton;
    QPushButton* nextButton;
    QPushButton* cancelButton;

    static constexpr int pageWidth = 600;
    static constexpr int pageHeight = 400;
    // Left edge and width of the area right of the picture.
    static constexpr int contentLeft = 160;
    static constexpr int contentWidth = pageWidth - contentLeft - 12;

protected:
    // Sets the caption, the text area's lines and the buttons' texts.
    void setTexts(const std::string& caption, const Lines& lines, const ButtonTexts& buttons);
    // Sizes the button row to its texts; again after a page changes a button's text.
    void fitButtons();

    Wizard& wizard_;

private:
    QString caption_;
};

}  // namespace wizard::pages
