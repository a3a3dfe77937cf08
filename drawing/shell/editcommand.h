#pragma once
// One step on a crossword window's undo stack: a DocumentEdit whose action already ran, taken
// back and done again on the window's view. Steps of one typing run merge into one.
#include <QUndoCommand>
#include <functional>
#include <memory>

#include "drawing/render/crosswordview.h"
#include "drawing/shell/documentedit.h"

namespace shell {

class EditCommand : public QUndoCommand {
public:
    // `typingRun` > 0: the run of typed letters the step belongs to; steps of the same run
    // merge. 0: never merged. `changed` runs after every undo and redo (the window repaints).
    // `view` must outlive the command.
    EditCommand(render::CrosswordView& view, std::unique_ptr<DocumentEdit> edit,
                const QString& text, int typingRun, std::function<void()> changed);

    void undo() override;
    // The first call, from the push, does nothing: the action has already run.
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    render::CrosswordView& view_;
    std::unique_ptr<DocumentEdit> edit_;
    int typingRun_;
    std::function<void()> changed_;
    bool pushed_ = false;
};

}  // namespace shell
