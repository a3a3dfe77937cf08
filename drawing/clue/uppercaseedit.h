#pragma once
// A one-line edit with upper-case input: whatever comes in, typed (keys or an input method),
// pasted (keys, context menu, middle button) or dropped, goes in as capitals of code page
// 1252. Text set from outside keeps its letters as they are, so a clue opened with small
// letters keeps them.
#include <QClipboard>
#include <QLineEdit>

class QAction;

namespace clue {

class UpperCaseEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit UpperCaseEdit(const QString& text, QWidget* parent = nullptr);

    // Capitals of `text`, one line: line breaks become spaces, as the field holds one line.
    static QString raised(const QString& text);
    // Replaces the selection at the caret with `text` raised, as one undo step.
    void insertRaised(const QString& text);
    // Whether `action` is the Paste of the edit's standard context menu.
    static bool isPasteAction(const QAction& action);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteRaised(QClipboard::Mode mode);
};

}  // namespace clue
