#pragma once
// The review dialog (resource 7): ten rows of a word button, its relations, the two collect
// boxes and its position, a scroll bar over the words and the footer, over a WordReview.
#include <QDialog>
#include <array>
#include <string>

#include "drawing/words/collectfilenames.h"
#include "drawing/words/wordreview.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace words {

class SymBase;

class opslagsdia : public QDialog {
    Q_OBJECT
public:
    // `base` (may be null) serves the word buttons; `names` is changed by "Filenames";
    // `startDir` is where the file dialogs begin.
    opslagsdia(WordReview& review, SymBase* base, CollectFileNames& names, std::string startDir,
               QWidget* parent);

    // The control ids of the ten rows: hidden box, word, relations, collect1, collect2,
    // position.
    static const std::array<std::array<int, 6>, WordReview::kRows> kRowIds;

private:
    struct Row {
        QCheckBox* hidden;
        QPushButton* word;
        QLabel* relations;
        QCheckBox* collect1;
        QCheckBox* collect2;
        QLabel* position;
    };
    void fill();
    void scrolled(int position);

    WordReview& review_;
    SymBase* base_;
    CollectFileNames& names_;
    std::string startDir_;
    std::array<Row, WordReview::kRows> rows_{};
    QScrollBar* scroll_;
    QLabel* footer_;
};

// The text of the review dialog's Help box.
extern const char* const kReviewHelpText;

}  // namespace words
