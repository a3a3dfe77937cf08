#pragma once
// The clue-square editor "Edit Clue-square": a modal window over LedeEditor with the clue
// edit, "Solu. sq.", the line buttons, the preview, the answer words and the word look-up.
// F1..F12 and the right Ctrl key pressed in its controls (all but "Arrows" and "Cancel")
// become dialog commands (keyCommand): the layouts on the function keys and the layout
// dialog. Inside the editor F1 is never the program's help. The grid is not touched: after
// OK the caller writes back result().
#include <QDialog>
#include <QImage>
#include <QSet>
#include <string>
#include <vector>

#include "drawing/clue/ledeeditor.h"
#include "drawing/render/arrowkinds.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/fontdescription.h"
#include "drawing/render/metrics.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace words {
class PatternField;
class SymBase;
}  // namespace words

namespace clue {

class LayoutStore;

// What the editor uses beside its square; all of it is the application's and outlives the
// dialog.
struct LedeServices {
    const render::DrawSettings* settings = nullptr;
    // The clue font of the last window paint (the window's clue font with the letter weight).
    const render::FontDescription* clueFont = nullptr;
    LayoutStore* layouts = nullptr;      // null: the function keys do nothing
    std::string startDir;                // where "Gempoint.cnf" lives
    words::SymBase* wordBase = nullptr;  // null: a look-up shows the word alone
    // The square size of the window the editor opened from, where "Fit" measures (zero: at the
    // preview's size).
    render::SquareSize windowSquare;
};

class UpperCaseEdit;

class TLedeDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the square at (column, row) of `grid`; `settings` and `clueFont` of `services`
    // must be set. The first opening in a run reads the stored layouts.
    TLedeDialog(const document::Samling& grid, int column, int row, const LedeServices& services,
                QWidget* parent = nullptr);
    ~TLedeDialog() override;

    LedeEditor& editor() { return editor_; }
    // The controls' contents taken by OK; valid after exec() returned Accepted.
    const LedeTrans& trans() const { return result_; }

    // A command of the function keys (512..523, 417); others do nothing.
    void command(int id);
    // What the preview area shows now (the square and, beside it, the overflow marks).
    const QImage& previewImage() const { return preview_; }
    int previewSize() const { return editor_.previewSize(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Runs an action of the editor on the edit's text, then redraws the preview.
    template <typename Action>
    void act(Action action);
    std::string editText() const;
    // The preview: rectangle and layout, or the layout alone over what is there.
    void redraw(bool clearFirst = true);
    void showScrollPosition();
    void selectRadio(int line);
    void insertArrow();
    // "Arrows from grid": each clue of the edit gets the arrow the grid asks for.
    void insertArrowsFromGrid();
    // "Fit", with the refusal shown when the text does not fit.
    void fit();
    void openLayoutDialog();
    void lookUp(const std::string& word);
    void accept() override;

    friend class PreviewArea;
    void previewPress(int y);
    void previewMove(int y);
    void previewRelease(int y);

    LedeServices services_;
    LedeEditor editor_;
    LedeTrans result_;
    // The arrows the words beside the square ask for.
    std::vector<render::ArrowKind> fromGrid_;
    QImage preview_;
    QWidget* previewArea_ = nullptr;
    UpperCaseEdit* edit_ = nullptr;
    QCheckBox* solution_ = nullptr;
    QRadioButton* radios_[LedeEditor::kLines + 1] = {};
    QScrollBar* scroll_ = nullptr;
    QLabel* horizontal_ = nullptr;
    QLabel* vertical_ = nullptr;
    QLineEdit* lookUpEdit_ = nullptr;
    QListWidget* lookUpList_ = nullptr;
    QPlainTextEdit* lookUpText_ = nullptr;
    words::PatternField* patternField_ = nullptr;
    // The controls whose function keys become commands.
    QSet<QObject*> keyControls_;
    bool pressed_ = false;
};

}  // namespace clue
