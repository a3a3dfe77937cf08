#pragma once
// The pattern field of the word dialog and the clue editor: an edit for a pattern ('?' any one
// letter, '*' any letters), the list of the base's words that match it, updated as the user
// types, and a line that says how many matched or why none could.
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace words {

class SymBase;

class PatternField : public QWidget {
    Q_OBJECT
public:
    // `base` may be null: the field then says there is no word base.
    PatternField(SymBase* base, QWidget* parent);

    QLineEdit* edit() const { return edit_; }
    QListWidget* list() const { return list_; }
    // Lists the words that match the edit's pattern.
    void search();

protected:
    // Return in the edit or the list chooses the selected word (else the first one listed)
    // instead of reaching the dialog's default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A listed word double-clicked, as the user sees it.
    void wordChosen(const QString& word);

private:
    SymBase* base_;
    QLineEdit* edit_;
    QListWidget* list_;
    QLabel* status_;
};

}  // namespace words
