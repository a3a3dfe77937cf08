/*
 * Wraps a DocumentEdit whose action has already run as a QUndoCommand. The first redo, the one
 * from the push, is skipped. Later undos and redos replay the edit on the view and then run the
 * changed callback. Steps of the same typing run may merge.
 */
#include "drawing/shell/editcommand.h"

namespace shell {

namespace {

constexpr int kTypingId = 1;  // QUndoStack merges only steps with the same id

}  // namespace

EditCommand::EditCommand(render::CrosswordView& view, std::unique_ptr<DocumentEdit> edit,
                         const QString& text, int typingRun, std::function<void()> changed)
    : QUndoCommand(text),
      view_(view),
      edit_(std::move(edit)),
      typingRun_(typingRun),
      changed_(std::move(changed)) {}

void EditCommand::undo() {
    edit_->undo(view_);
    if (changed_) changed_();
}

void EditCommand::redo() {
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    edit_->redo(view_);
    if (changed_) changed_();
}

// Every typing step shares one id, so the stack offers them to mergeWith; -1 keeps a step out of
// merging.
int EditCommand::id() const { return typingRun_ > 0 ? kTypingId : -1; }

bool EditCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const EditCommand*>(other);
    if (!later || later->typingRun_ != typingRun_) return false;
    return edit_->absorb(*later->edit_);
}

}  // namespace shell
