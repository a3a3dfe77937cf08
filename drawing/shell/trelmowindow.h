#pragma once
// A crossword window: owns one crossword, its view state and its undo stack, paints it
// through PaintGrid, and carries out the editing keys, mouse clicks and the commands that
// change its document or view. Every change of the document goes onto the undo stack as one
// step per user action; `modified` follows the stack (false exactly at the saved state).
#include <QAbstractScrollArea>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/clue/tlededialog.h"
#include "drawing/output/imageexportcommands.h"
#include "drawing/output/printdepth.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/windowcontroller.h"

class QPoint;
class QUndoStack;

namespace words {
class FillProblem;
}

namespace shell {

class Dialogs;
class DocumentEdit;
class PicturePlacing;

// What a crossword window uses of the run, given when it is made.
struct WindowServices {
    // The program's drawing settings: the window paints with them and its commands change them.
    render::DrawSettings& settings;
    // The clue font of the last window paint, which every paint of a window sets.
    render::FontDescription& lastPaintClueFont;
    // While a print runs, windows paint without the cursor square.
    const output::PrintDepth& printDepth;
    Dialogs& dialogs;
    // What the clue-square editor takes from the run: the drawing settings, the clue font of
    // the last window paint, the layouts on the function keys, the start folder, the word base.
    clue::LedeServices clueEditing;
    // The run's picture placing; without it picture clicks only repaint.
    PicturePlacing* picturePlacing = nullptr;
};

class TTrelmoWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A window with the default document (the default size of new crosswords) and the view
    // values taken from the drawing settings.
    explicit TTrelmoWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~TTrelmoWindow() override;

    render::CrosswordView view;
    EditingState editing;
    int lastArrowThickness = 0;  // 0: the prompt starts from the general arrow thickness
    int recoverySlot = 0;        // the name of its recovery copy; 0 until it has one

    // Loads `path` into the document (a replacement picture "help.bmp" comes from `startDir`,
    // the program's start folder); false (document unchanged) when refused. A loaded document
    // starts a new undo history.
    bool Load(const std::string& path, const std::string& startDir);
    // Loads a recovered copy of `original` (the file it came from, or nothing when `untitled`),
    // which found the original as `stamp` says: the document counts as unsaved until Save, which
    // writes to the title as ever, after asking when the original was changed since. False
    // (document unchanged) when the copy is refused.
    bool loadRecovered(std::string_view bytes, const std::string& original, bool untitled,
                       const std::optional<OriginStamp>& stamp, const std::string& startDir);
    // The original as the recovered copy's edits found it, until the window is saved.
    const std::optional<OriginStamp>& recoveredOrigin() const {
        return controller_.recoveredOrigin();
    }
    // Save to the title's path, or Save as when the document has none. True when written.
    bool Save();
    // Asks for a name and saves there; false on Cancel or when the save failed.
    bool saveAs();
    // The close prompt for a changed document; true when the window may close.
    bool CanClose();

    // Fill grid works on this window between beginFill() and endFill(), waiting in the fill's
    // box. A close asked meanwhile (closeOrStopFill) does not close the window under the fill: it
    // stops the fill, and endFill() closes the window once the fill has stopped.
    void beginFill();
    bool filling() const { return filling_; }
    // Set while a close waits for the fill; the fill's box watches it and stops the search.
    const bool* fillStopAsked() const { return &closeAfterFill_; }
    // True when the window may close now; during a fill false, after asking the fill to stop.
    bool closeOrStopFill();
    // Ends the fill. True when its result is wanted; false when a close was asked meanwhile,
    // which is carried out now (the close prompt as ever).
    bool endFill();
    // The title (the document's path, or Document - N); titleChanged() follows each change.
    const std::string& title() const { return controller_.title(); }
    void setTitle(const std::string& title) { controller_.setTitle(title); }

    // The scroll position, the drawing area and the square size of the last paint.
    Viewport port() const;
    // The square size of the last paint (after Zoom, its new height until the next paint).
    const render::SquareSize& paintedSquare() const { return paintedSquare_; }
    // Pixels of the grid scrolled out of sight to the left and above: a point of the drawing
    // area plus this is a point of the grid.
    QPoint scrollOffset() const;
    void scrollBy(const ScrollRequest& request);
    // Full repaint of the drawing area.
    void repaintAll();

    // The clue-square editor on the square (1-based); OK is one step of the undo stack.
    void editClueSquare(int column, int row);

    // The window's commands.
    void toggleSolution();
    void Zoom();
    void squeeze();
    void askGridSize();
    void turn90();
    // Puts the grid filler's letters (one per square of `problem`, read from this document)
    // into the empty letter squares as one undo step. False, nothing changed, when the grid was
    // edited since `problem` was read from it.
    bool putFill(const words::FillProblem& problem, const std::vector<unsigned char>& letters);
    // Fits the text of every clue square into its square at the window's size
    // (render/gridfit.h), as one undo step; names the squares that cannot fit.
    void fitClueText();
    void arrowThickness();
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    QUndoStack* undoStack() const { return undoStack_; }
    // The window as the image export sees it (no status line: the caller adds it).
    output::ExportWindow exportWindow();
    // Asks for a name and writes the web applet's files there; the name without its
    // extension stays in fileData.
    void saveToWeb();
    // A picture click at a point of the drawing area: places a picture on the square or
    // changes the one there, as one undo step.
    void placePictureAt(const QPoint& point, bool ctrlHeld);

signals:
    void titleChanged();
    // After each change of the undo stack, with the document's `modified`.
    void modifiedChanged(bool modified);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Tab and Backtab stay in the window (a character like any other) instead of moving the
    // keyboard focus away from the grid.
    bool focusNextPrevChild(bool next) override;

private:
    void setScrollRange(int horizontal, int vertical);
    int clientHeight() const;
    void typeText(const QString& text);

    WindowServices services_;
    WindowController controller_;
    // The one way the document changes: `step` was made before the action ran; it is finished
    // and pushed. Typed letters in a row (`typing`) merge into one step.
    void record(std::unique_ptr<DocumentEdit> step, const char* text, bool typing = false);

    render::SquareSize paintedSquare_;
    QUndoStack* undoStack_;  // owned; deleted first by the destructor
    int typingRun_ = 0;
    bool typingRunOpen_ = false;
    bool filling_ = false;
    bool closeAfterFill_ = false;
};

}  // namespace shell
