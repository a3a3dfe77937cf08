/*
 * Shows a MessageService box as a modal QMessageBox over the active window. The portable icon and
 * button set are mapped to Qt's, the caption and text are converted from 1252, and the button that
 * was clicked is mapped back to an Answer. Button words given through setButtonText replace Qt's
 * own for the matching answers in every later box.
 */
#include "platform/qt/qtmessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/qtcp1252.h"
#include "platform/qt/titleroom.h"

namespace platform {

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonRow {
    QMessageBox::StandardButton button;
    Answer answer;
};

// The rows are in the order the buttons are offered, and show() makes the first one the default
// (Ok, Yes, Retry or Abort); a value outside the enum gets a lone Ok.
std::vector<ButtonRow> buttonRows(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {{QMessageBox::Ok, Answer::Ok}};
        case Buttons::OkCancel:
            return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::YesNo:
            return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        case Buttons::YesNoCancel:
            return {{QMessageBox::Yes, Answer::Yes},
                    {QMessageBox::No, Answer::No},
                    {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::RetryCancel:
            return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
        case Buttons::AbortRetryIgnore:
            return {{QMessageBox::Abort, Answer::Abort},
                    {QMessageBox::Retry, Answer::Retry},
                    {QMessageBox::Ignore, Answer::Ignore}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// What closing the box with Esc or the title bar means.
Answer escapeAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
        case Buttons::RetryCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
        case Buttons::Ok:
            break;
    }
    return Answer::Ok;
}

}  // namespace

Answer QtMessages::show(std::string_view text, std::string_view caption, Icon icon,
                        Buttons buttons) {
    // A title bar shows one line; the text keeps its own breaks.
    QMessageBox box(qtIcon(icon), qtFromCp1252(captionAsTitle(caption)), qtFromCp1252(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const auto rows = buttonRows(buttons);
    QMessageBox::StandardButtons all;
    for (const auto& row : rows) all |= row.button;
    box.setStandardButtons(all);
    box.setDefaultButton(rows.front().button);
    for (const auto& row : rows) {
        auto word = buttonTexts_.find(row.answer);
        // Only answers that have a text set are changed; box.button gives the push button Qt made
        // for that standard button.
        if (word != buttonTexts_.end()) box.button(row.button)->setText(qtFromCp1252(word->second));
    }
    // The spacer goes in after the buttons and texts are set and before exec shows the box and
    // sizes it.
    makeRoomForTitle(box);
    box.exec();
    const auto* clicked = box.clickedButton();
    for (const auto& row : rows) {
        // A null clickedButton, or one that matches none of the rows, falls through to
        // escapeAnswer.
        if (clicked && box.button(row.button) == clicked) return row.answer;
    }
    return escapeAnswer(buttons);
}

void QtMessages::setButtonText(Answer answer, std::string_view text) {
    buttonTexts_[answer] = std::string(text);
}

}  // namespace platform
