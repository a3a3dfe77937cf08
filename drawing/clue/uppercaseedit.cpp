/*
 * A line edit that raises the letter case of everything entered. Typed keys, input-method commits,
 * pastes by key, menu or middle button, and drops are each rewritten through CP-1252 upper-casing
 * before QLineEdit handles them. raised() also turns line breaks into spaces, and insertRaised and
 * pasteRaised send outside text through it. An event whose text is already upper case passes to
 * QLineEdit unchanged.
 */
#include "drawing/clue/uppercaseedit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <memory>

#include "platform/cp1252.h"
#include "platform/qt/qtcp1252.h"

namespace clue {

namespace {

QString upperCase(const QString& text) {
    // Raises the case through CP-1252 bytes, so cp1252UpperCase sets the case rules.
    return platform::qtFromCp1252(platform::cp1252UpperCase(platform::cp1252FromQt(text)));
}

}  // namespace

UpperCaseEdit::UpperCaseEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

QString UpperCaseEdit::raised(const QString& text) {
    QString line = text;
    // CRLF is matched first as one break, so it becomes one space, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n]"));
    line.replace(breaks, QStringLiteral(" "));
    return upperCase(line);
}

void UpperCaseEdit::insertRaised(const QString& text) {
    // A read-only edit takes no inserted text.
    if (isReadOnly()) return;
    insert(raised(text));
}

void UpperCaseEdit::pasteRaised(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    // An empty clipboard still inserts when text is selected, which deletes the selection as a
    // normal paste would.
    if (!text.isEmpty() || hasSelectedText()) insertRaised(text);
}

void UpperCaseEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteRaised(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // A key's text stays as it is but for the letter case (Return's CR is no line of text).
    const QString upper = upperCase(event->text());
    // Keys whose text does not change, such as Return and control keys, go to QLineEdit untouched.
    if (upper == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A copy of the event with only its text raised; its acceptance is copied back to the
    // original.
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), upper,
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void UpperCaseEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString upper = upperCase(event->commitString());
    if (upper == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The preedit and attributes are kept; only the committed text is raised, with the same
    // replacement range.
    QInputMethodEvent composed(event->preeditString(), event->attributes());
    composed.setCommitString(upper, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&composed);
}

void UpperCaseEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the platform has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        pasteRaised(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool UpperCaseEdit::isPasteAction(const QAction& action) {
    // Named so by newer toolkits; older ones give it only its text, "&Paste" and the key.
    if (action.objectName() == QLatin1String("edit-paste")) return true;
    // Compares only the part before the tab, where the shortcut text follows, with the toolkit's
    // translated label.
    return action.text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

void UpperCaseEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's Paste would take the clipboard as it is.
    for (QAction* action : menu->actions()) {
        if (!isPasteAction(*action)) continue;
        // Drops the stock connection, so Paste inserts only the raised text.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteRaised(QClipboard::Clipboard); });
    }
    // The menu is deleted by the unique_ptr after exec returns.
    menu->exec(event->globalPos());
}

void UpperCaseEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData raisedData;
    raisedData.setText(raised(dropped->text()));
    // A new drop event carries the raised text; its action and acceptance are copied back to the
    // original event.
    QDropEvent drop(event->position(), event->possibleActions(), &raisedData, event->buttons(),
                    event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

}  // namespace clue
