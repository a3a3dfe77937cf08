#pragma once
// The word dialog (resource 4823, "Correct and add word in the word database"): a thin window
// over BaseDialogModel. Modal; every button goes through the model.
#include <QDialog>

#include "drawing/words/basedialogmodel.h"
#include "drawing/words/lockwaitfeedback.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace words {

class PatternField;

class BaseDialog : public QDialog {
    Q_OBJECT
public:
    BaseDialog(SymBase& base, QWidget* parent);

    BaseDialogModel& model() { return model_; }

private:
    // Control texts into the model, then the model's fields back into the controls.
    void toModel();
    void fromModel();
    // Runs a button's work between the two transfers.
    template <typename Work>
    void run(Work work);

    // Save and Delete may wait for another program's lock: the dialog stays painted meanwhile.
    LockWaitFeedback waitFeedback_;
    BaseDialogModel model_;
    QLineEdit* word_;
    QComboBox* synonyms_;
    QPlainTextEdit* text_;
    QPlainTextEdit* inflexions_;
    PatternField* pattern_;
};

// Command "Word database": the dialog on the shared record, parented to `parent`.
void openWordDialog(SymBase& base, QWidget* parent);

}  // namespace words
