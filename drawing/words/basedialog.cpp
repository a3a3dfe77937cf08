/*
 * Builds the word dialog and wires each button to BaseDialogModel. Every button goes through
 * run(), which copies the controls into the model, does the work, and then refreshes the controls
 * from the model's fields. Texts cross between Qt strings and the model's cp1252 bytes, and line
 * ends are converted between "\n" in the controls and "\r\n" in the model. A double click in the
 * pattern field fills in the word and searches for it.
 */
#include "drawing/words/basedialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/words/dialogbutton.h"
#include "drawing/words/patternfield.h"
#include "platform/qt/qtcp1252.h"
#include "platform/qt/titleroom.h"

namespace words {
namespace {

// A multi-line edit that takes at most `limit` characters.
QPlainTextEdit* limitedEdit(int limit, QWidget* parent) {
    // The edit is cut back after each change. Setting the shortened text fires textChanged once
    // more, but the text then fits, so the handler returns at once.
    auto* edit = new QPlainTextEdit(parent);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const QString text = edit->toPlainText();
        if (text.size() <= limit) return;
        // The limit counts Qt characters, not cp1252 bytes.
        edit->setPlainText(text.left(limit));
        // Setting the text would otherwise leave the cursor at the start.
        edit->moveCursor(QTextCursor::End);
    });
    return edit;
}

}  // namespace

BaseDialog::BaseDialog(SymBase& base, QWidget* parent) : QDialog(parent), model_(base) {
    setWindowTitle(QStringLiteral("Correct and add word in the word database"));
    setObjectName(QStringLiteral("BaseDialog4823"));

    word_ = new QLineEdit(this);
    word_->setMaxLength(BaseDialogModel::kWordChars);
    // textEdited fires only for the user's own edits, so the setText below does not call this
    // handler again. The model upper-cases the word and cuts it, so typing "abc" shows "ABC", and
    // the cursor is put back where it was.
    connect(word_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int at = word_->cursorPosition();
        model_.setWord(platform::cp1252FromQt(typed));
        word_->setText(platform::qtFromCp1252(model_.fields.word));
        word_->setCursorPosition(at);
    });
    synonyms_ = new QComboBox(this);
    synonyms_->setEditable(true);
    // Pressing Enter does not add the typed text to the list; only Add does, through the model.
    synonyms_->setInsertPolicy(QComboBox::NoInsert);
    // The edit holds what the user typed or picked: an inline completion would turn "CAN"
    // into a listed "CANID" (letter case ignored), and Add and Delete would act on that.
    synonyms_->setCompleter(nullptr);
    synonyms_->setMinimumWidth(220);
    synonyms_->lineEdit()->setMaxLength(BaseDialogModel::kSynonymEditChars);
    text_ = limitedEdit(BaseDialogModel::kTextChars, this);
    inflexions_ = limitedEdit(BaseDialogModel::kInflexionChars, this);
    inflexions_->setMaximumHeight(70);

    auto* add = dialogButton(" Add ", 108, this);
    auto* removeSynonym = dialogButton("Delete", 105, this);
    auto* search = dialogButton("Search", 127, this);
    auto* save = dialogButton(" Save ", 210, this);
    auto* remove = dialogButton("Delete", 141, this);
    auto* next = dialogButton(" > ", 142, this);
    auto* previous = dialogButton(" < ", 245, this);
    auto* close = dialogButton("Return", 2, this);

    auto* left = new QGridLayout;
    left->addWidget(new QLabel(QStringLiteral("Word:"), this), 0, 0);
    left->addWidget(word_, 0, 1, 1, 2);
    left->addWidget(search, 0, 3);
    left->addWidget(new QLabel(QStringLiteral("Synonyms"), this), 1, 0, 1, 2);
    left->addWidget(synonyms_, 2, 0, 1, 2);
    left->addWidget(add, 2, 2);
    left->addWidget(removeSynonym, 2, 3);
    left->addWidget(new QLabel(QStringLiteral("Inflexions"), this), 3, 0, 1, 2);
    left->addWidget(inflexions_, 4, 0, 1, 4);
    left->setRowStretch(5, 1);
    // The words of a pattern beside the entry; a double click looks the word up.
    pattern_ = new PatternField(&base, this);
    // setText does not fire textEdited, so the chosen word reaches the model through run's
    // toModel.
    connect(pattern_, &PatternField::wordChosen, this, [this](const QString& chosen) {
        word_->setText(chosen);
        run([this] { model_.search(); });
    });
    auto* patternColumn = new QVBoxLayout;
    patternColumn->addWidget(new QLabel(QStringLiteral("Pattern:"), this));
    patternColumn->addWidget(pattern_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(text_, 2);
    top->addLayout(patternColumn, 1);
    auto* buttons = new QHBoxLayout;
    // The record buttons sit on the left in this order, and Return is pushed to the far right by
    // the stretch.
    for (QPushButton* b : {save, remove, previous, next}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(880, 320);

    connect(search, &QPushButton::clicked, this, [this] { run([this] { model_.search(); }); });
    // A save or delete that went through may have changed the words the pattern lists; one
    // that failed (the base locked) is not followed by a search that would wait again.
    connect(save, &QPushButton::clicked, this, [this] {
        run([this] {
            if (model_.save()) pattern_->search();
        });
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        run([this] {
            if (model_.deleteWord()) pattern_->search();
        });
    });
    connect(next, &QPushButton::clicked, this, [this] { run([this] { model_.next(); }); });
    connect(previous, &QPushButton::clicked, this, [this] { run([this] { model_.previous(); }); });
    connect(add, &QPushButton::clicked, this, [this] { run([this] { model_.addSynonym(); }); });
    connect(removeSynonym, &QPushButton::clicked, this,
            [this] { run([this] { model_.deleteSynonym(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Shows the record that the model displayed when it was built.
    fromModel();
    platform::makeRoomForTitle(*this);
}

void BaseDialog::toModel() {
    model_.setWord(platform::cp1252FromQt(word_->text()));
    // For an editable combo box the current text is the edit's text, whether typed or picked.
    model_.fields.synonymEdit = platform::cp1252FromQt(synonyms_->currentText());
    // The program keeps CR LF line ends in its texts.
    const auto crlf = [](QString t) {
        return platform::cp1252FromQt(t.replace(QChar('\n'), QStringLiteral("\r\n")));
    };
    model_.fields.text = crlf(text_->toPlainText());
    model_.fields.inflexions = crlf(inflexions_->toPlainText());
}

void BaseDialog::fromModel() {
    const auto& f = model_.fields;
    word_->setText(platform::qtFromCp1252(f.word));
    // The edit text is set after the items are refilled, so the refill does not leave a picked
    // item in the edit.
    synonyms_->clear();
    for (const std::string& s : f.synonyms) synonyms_->addItem(platform::qtFromCp1252(s));
    synonyms_->setEditText(platform::qtFromCp1252(f.synonymEdit));
    // The stored "\r\n" becomes "\n" again, so the edit shows no doubled line breaks.
    text_->setPlainText(
        platform::qtFromCp1252(f.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    inflexions_->setPlainText(
        platform::qtFromCp1252(f.inflexions).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

template <typename Work>
void BaseDialog::run(Work work) {
    // What the user typed is passed in first, so the work acts on the controls' current texts and
    // not on stale fields. Refreshing afterwards shows what the work changed, such as a search
    // that loaded a new record.
    toModel();
    work();
    fromModel();
}

void openWordDialog(SymBase& base, QWidget* parent) {
    // exec blocks until Return or the window's close, and the dialog is destroyed when the
    // function ends.
    BaseDialog dialog(base, parent);
    dialog.exec();
}

}  // namespace words
