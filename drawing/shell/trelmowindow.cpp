/*
 * The window ties one crossword view to Qt. Keys and mouse clicks become grid edits, and each edit
 * is wrapped in a step made before the action runs; `record` then pushes it onto the QUndoStack,
 * whose clean state drives the document's `modified` flag. Painting goes through paintOnScreen and
 * stores the square size it used in paintedSquare_, which hit testing, picture placing, clue
 * editing and Zoom then read. File, zoom and squeeze commands go to the WindowController, which
 * shares the same view. A typing-run counter groups letters typed in a row into one step, and
 * every other action closes the run.
 */
#include "drawing/shell/trelmowindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUndoStack>
#include <cmath>
#include <utility>

#include "drawing/document/kztfile.h"
#include "drawing/render/gridfit.h"
#include "drawing/render/metrics.h"
#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtmeasuringsurface.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/editcommand.h"
#include "drawing/shell/paintsurface.h"
#include "drawing/shell/pictureedit.h"
#include "drawing/shell/pictureplacing.h"
#include "drawing/shell/resizeedit.h"
#include "drawing/shell/squareedit.h"
#include "drawing/shell/turnedit.h"
#include "drawing/words/fillproblem.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/qt/qtcp1252.h"

namespace shell {

namespace {

// The squares the fit left as they were, a dozen at most.
std::string refusedSquaresText(const std::vector<render::SquareRefusal>& refused) {
    // At most twelve refusals are listed, one per line. With 15 refused, the first 12 are shown,
    // followed by "... and 3 more."
    constexpr std::size_t kListed = 12;
    std::string text =
        "The text of these clue squares does not fit even at the smallest readable size; they "
        "were left as they were:";
    for (std::size_t i = 0; i < refused.size() && i < kListed; ++i)
        text += "\n" + render::refusalLine(refused[i]);
    if (refused.size() > kListed)
        text += "\n... and " + std::to_string(refused.size() - kListed) + " more.";
    return text;
}

}  // namespace

// `view` is built first from the settings, and the controller then keeps a reference to it. The
// controller's callbacks read undoStack_ only when they are called, which is after construction
// has set it; its saved callback marks the stack clean, and followStack then clears `modified`.
TTrelmoWindow::TTrelmoWindow(const WindowServices& services, QWidget* parent)
    : QAbstractScrollArea(parent),
      view(render::newCrosswordView(services.settings)),
      services_(services),
      controller_(view, services.dialogs, services.dialogs,
                  {[this] { undoStack_->setClean(); }, [this] { emit titleChanged(); }}),
      undoStack_(new QUndoStack(this)) {
    setFocusPolicy(Qt::StrongFocus);
    // Closing the window does not delete it by itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    viewport()->setAutoFillBackground(false);
    // Scroll bar values count kScrollUnit-pixel units (see scrollOffset), so one arrow step moves
    // one unit.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The document starts as the default one, so the first range comes from the default size of
    // new crosswords.
    const Square range =
        initialScrollRange(services.settings.defaultWidth, services.settings.defaultHeight);
    setScrollRange(range.column, range.row);
    // The document counts as changed exactly while the stack is away from the saved state.
    const auto followStack = [this] {
        view.doc.modified = !undoStack_->isClean();
        emit modifiedChanged(view.doc.modified);
    };
    // Both signals are followed: indexChanged fires on each push, undo and redo, while
    // cleanChanged also fires when setClean or resetClean moves the clean state without moving the
    // index.
    connect(undoStack_, &QUndoStack::indexChanged, this, followStack);
    connect(undoStack_, &QUndoStack::cleanChanged, this, followStack);
}

TTrelmoWindow::~TTrelmoWindow() {
    // As a child the stack would go after `view`, still signalling this window and the MDI
    // client's undo group; it goes first, while the window is whole.
    disconnect(undoStack_, nullptr, this, nullptr);
    // std::exchange leaves the pointer null, so canUndo and canRedo, which test it, return false
    // for the rest of destruction.
    delete std::exchange(undoStack_, nullptr);
}

// typingRun_ grows only when a new run opens, so letters typed in a row all carry the same nonzero
// run number. Any non-typing step carries 0 and closes the run. Typing "ab", moving the cursor and
// typing "c" gives run numbers 1, 1 and 2.
void TTrelmoWindow::record(std::unique_ptr<DocumentEdit> step, const char* text, bool typing) {
    if (typing) {
        if (!typingRunOpen_) ++typingRun_;
        typingRunOpen_ = true;
    } else {
        typingRunOpen_ = false;
    }
    // The step sees the document after the action here, before the push; QUndoStack::push calls
    // the new command's redo at once.
    step->finish(view);
    undoStack_->push(new EditCommand(view, std::move(step), QString::fromLatin1(text),
                                     typing ? typingRun_ : 0, [this] { repaintAll(); }));
}

bool TTrelmoWindow::canUndo() const { return undoStack_ && undoStack_->canUndo(); }

bool TTrelmoWindow::canRedo() const { return undoStack_ && undoStack_->canRedo(); }

// Closing the run keeps a letter typed after an undo from joining a step that was already taken
// back.
void TTrelmoWindow::undo() {
    typingRunOpen_ = false;
    undoStack_->undo();
}

void TTrelmoWindow::redo() {
    typingRunOpen_ = false;
    undoStack_->redo();
}

// A refused load keeps the undo history. The cursor is clamped in either case, since a newly
// loaded grid may be smaller than the cursor position.
bool TTrelmoWindow::Load(const std::string& path, const std::string& startDir) {
    const bool loaded = document::Load(view.doc, path, startDir) == document::LoadResult::Loaded;
    if (loaded) {
        typingRunOpen_ = false;
        undoStack_->clear();
    }
    keepCursorInside(view);
    repaintAll();
    return loaded;
}

bool TTrelmoWindow::loadRecovered(std::string_view bytes, const std::string& original,
                                  bool untitled, const std::optional<OriginStamp>& stamp,
                                  const std::string& startDir) {
    document::LoadOptions options;
    // An untitled copy gets no crossword folder; otherwise the folder is the directory part of the
    // original path.
    options.crosswordFolder = untitled ? std::string() : platform::directoryPart(original, '/');
    options.startDir = startDir;
    if (document::loadBytes(view.doc, bytes, options) != document::LoadResult::Loaded) {
        return false;
    }
    typingRunOpen_ = false;
    undoStack_->clear();
    // No state of this window is the file on disk until it is saved.
    undoStack_->resetClean();
    // Set explicitly as well. After resetClean the stack has no clean index at all, so undoing can
    // never bring the document back to unmodified.
    view.doc.modified = true;
    view.doc.untitled = untitled;
    // Only a titled copy keeps the stamp, which Save compares with the file on disk.
    controller_.setRecoveredOrigin(untitled ? std::nullopt : stamp);
    keepCursorInside(view);
    repaintAll();
    return true;
}

bool TTrelmoWindow::Save() { return controller_.Save(); }

bool TTrelmoWindow::saveAs() { return controller_.saveAs(); }

void TTrelmoWindow::saveToWeb() { controller_.saveToWeb(); }

bool TTrelmoWindow::CanClose() { return controller_.CanClose(); }

void TTrelmoWindow::beginFill() {
    filling_ = true;
    closeAfterFill_ = false;
}

// Outside a fill the close goes ahead. During a fill it only raises closeAfterFill_, which the
// fill's box reads through fillStopAsked.
bool TTrelmoWindow::closeOrStopFill() {
    if (!filling_) return true;
    closeAfterFill_ = true;
    return false;
}

bool TTrelmoWindow::endFill() {
    filling_ = false;
    // Reading and clearing the flag together means the next fill starts with no pending close.
    if (!std::exchange(closeAfterFill_, false)) return true;
    // The frame around this window; its close asks CanClose as every close does.
    if (QWidget* frame = parentWidget()) frame->close();
    // False tells the caller to drop the fill's result, since the window is closing.
    return false;
}

// The scroll position is in scroll units, while the width and height are viewport pixels.
Viewport TTrelmoWindow::port() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value(),
            QAbstractScrollArea::viewport()->width(), QAbstractScrollArea::viewport()->height(),
            paintedSquare_};
}

// With the horizontal bar at 3, the grid is shifted 3 * kScrollUnit pixels to the left.
QPoint TTrelmoWindow::scrollOffset() const {
    return {kScrollUnit * horizontalScrollBar()->value(),
            kScrollUnit * verticalScrollBar()->value()};
}

void TTrelmoWindow::scrollBy(const ScrollRequest& request) {
    // A zero delta skips setValue. Otherwise Qt clamps the new value to the range, and the scroll
    // reaches scrollContentsBy, which repaints.
    if (request.dx) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + request.dx);
    if (request.dy) verticalScrollBar()->setValue(verticalScrollBar()->value() + request.dy);
}

void TTrelmoWindow::repaintAll() { QAbstractScrollArea::viewport()->update(); }

// A negative range, which arises when the content is smaller than the view, becomes 0, so that bar
// cannot move.
void TTrelmoWindow::setScrollRange(int horizontal, int vertical) {
    horizontalScrollBar()->setRange(0, std::max(0, horizontal));
    verticalScrollBar()->setRange(0, std::max(0, vertical));
}

// The deltas are ignored because each paint translates by the current offset; the whole area is
// repainted rather than shifted.
void TTrelmoWindow::scrollContentsBy(int, int) { repaintAll(); }

int TTrelmoWindow::clientHeight() const { return QAbstractScrollArea::viewport()->height(); }

bool TTrelmoWindow::focusNextPrevChild(bool) { return false; }

void TTrelmoWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    repaintAll();
}

void TTrelmoWindow::paintEvent(QPaintEvent* event) {
    QWidget* area = QAbstractScrollArea::viewport();
    QPainter painter(area);
    const QRect dirty = event->rect();
    // The viewport does not fill its own background, so the dirty area is cleared here first.
    painter.fillRect(dirty, Qt::white);
    const QPoint offset = scrollOffset();
    // The painter works in grid coordinates from here on, and the dirty rectangle is moved into
    // the same coordinates.
    painter.translate(-offset);
    const QRect inGrid = dirty.translated(offset);
    // render::Rect takes exclusive right and bottom edges, while QRect's right() and bottom() are
    // inclusive. A dirty area 100 pixels wide starting at 0 has right() 99, which becomes 100.
    const render::Rect rect{inGrid.left(), inGrid.top(), inGrid.right() + 1, inGrid.bottom() + 1};
    const render::PaintResult painted = paintOnScreen(
        view, services_.settings, painter, rect, area->height(), services_.printDepth.cursorMark());
    // services_ is a copy, but lastPaintClueFont is a reference, so the run's shared clue font is
    // updated for the clue editor.
    paintedSquare_ = painted.square;
    services_.lastPaintClueFont = painted.clueFont;
}

void TTrelmoWindow::keyPressEvent(QKeyEvent* event) {
    // The viewport is read before the key changes anything, so pressKey works from the current
    // scroll position.
    const Viewport here = port();
    std::optional<GridKey> key;
    switch (event->key()) {
        case Qt::Key_Left:
            key = GridKey::Left;
            break;
        case Qt::Key_Right:
            key = GridKey::Right;
            break;
        case Qt::Key_Up:
            key = GridKey::Up;
            break;
        case Qt::Key_Down:
            key = GridKey::Down;
            break;
        case Qt::Key_PageUp:
            key = GridKey::PageUp;
            break;
        case Qt::Key_PageDown:
            key = GridKey::PageDown;
            break;
        case Qt::Key_Delete:
            // Ctrl+Del is the image-file command of the frame.
            if (event->modifiers() & Qt::ControlModifier) break;
            key = GridKey::Delete;
            break;
        case Qt::Key_Backspace:
            key = GridKey::Backspace;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter closes the typing run and opens the clue editor on the cursor square;
            // editClueSquare checks that the square still lies in the grid.
            typingRunOpen_ = false;
            editClueSquare(view.cursorColumn, view.cursorRow);
            return;
        default:
            break;
    }
    if (key) {
        if (*key == GridKey::Delete || *key == GridKey::Backspace) {
            // The squares around the cursor are watched before pressKey, because the cursor may
            // move and a neighbouring square may change.
            auto step = std::make_unique<SquareEdit>(view);
            step->watchAroundCursor(view);
            scrollBy(pressKey(view, editing, *key, here));
            // This is recorded as a non-typing step, so it neither joins a typing run nor lets
            // later letters join it.
            record(std::move(step), *key == GridKey::Delete ? "Delete" : "Backspace");
        } else {
            // Moving the cursor ends a run of typing: the next letters are a step of their own.
            typingRunOpen_ = false;
            scrollBy(pressKey(view, editing, *key, here));
        }
        repaintAll();
        return;
    }
    // Text with Ctrl or Alt held is not typed; it goes to the base class instead.
    if (!event->text().isEmpty() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeText(event->text());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TTrelmoWindow::typeText(const QString& text) {
    // Each code page 1252 character becomes its own step. The square is watched where the cursor
    // is now, because typeCharacter may move the cursor.
    for (char c : platform::cp1252FromQt(text)) {
        auto step = std::make_unique<SquareEdit>(view);
        step->watch(view, view.cursorColumn, view.cursorRow);
        ScrollRequest scroll;
        const Typed typed = typeCharacter(view, editing, c, port(), scroll);
        if (typed == Typed::Refused) QApplication::beep();
        // A refused letter changes nothing but counts as a change all the same.
        if (typed != Typed::Ignored) record(std::move(step), "Typing", true);
        // Scrolling follows each character, so the next character is typed against the updated
        // viewport.
        scrollBy(scroll);
    }
    repaintAll();
}

void TTrelmoWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Any click closes the typing run.
    typingRunOpen_ = false;
    // Pictures: the middle button, or the left one with Shift, Ctrl or the middle button held.
    const bool pictureClick = event->button() == Qt::MiddleButton ||
                              (event->button() == Qt::LeftButton &&
                               ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ||
                                (event->buttons() & Qt::MiddleButton)));
    if (pictureClick) {
        // The point stays in viewport coordinates; placePictureAt adds the scroll offset itself.
        placePictureAt(p, (event->modifiers() & Qt::ControlModifier) != 0);
        return;
    }
    const QPoint at = p + scrollOffset();
    // squareAt maps the grid point using the square size of the last paint, and a click outside
    // the grid gives nothing.
    const auto square = squareAt(view, paintedSquare_, at.x(), at.y());
    if (!square) return;
    // The step is made only after the dialog is confirmed, but before applySeparators, so a
    // cancelled dialog records nothing.
    if (event->button() == Qt::RightButton) {
        document::KPoint& target = view.doc.grid.at(square->column, square->row);
        SeparatorTrans trans = separatorPreset(target);
        if (!services_.dialogs.separatorDialog(trans)) return;
        auto step = std::make_unique<SquareEdit>(view);
        step->watch(view, square->column, square->row);
        applySeparators(target, trans);
        record(std::move(step), "Separators");
        repaintAll();
        return;
    }
    // Clicks with any other button do nothing further.
    if (event->button() == Qt::LeftButton) editClueSquare(square->column, square->row);
}

void TTrelmoWindow::editClueSquare(int column, int row) {
    // The cursor may lie outside a grid made smaller since.
    if (column < 1 || row < 1 || column > view.doc.grid.width() || row > view.doc.grid.height())
        return;
    // The services are copied, so setting windowSquare affects only this editor.
    clue::LedeServices clueServices = services_.clueEditing;
    clueServices.windowSquare = paintedSquare_;  // Fit measures as this window paints
    clue::TLedeDialog editor(view.doc.grid, column, row, clueServices, this);
    // The step is made after the dialog closes and before writeBack copies the editor's working
    // copy into the square. On Cancel nothing is recorded.
    if (editor.exec() == QDialog::Accepted) {
        auto step = std::make_unique<SquareEdit>(view);
        step->watch(view, column, row);
        clue::writeBack(view.doc.grid.at(column, row), editor.editor().working(), editor.trans());
        record(std::move(step), "Edit clue square");
    }
    repaintAll();
}

void TTrelmoWindow::placePictureAt(const QPoint& point, bool ctrlHeld) {
    const QPoint at = point + scrollOffset();
    if (PicturePlacing* placing = services_.picturePlacing) {
        // The step comes before click, which may change the document directly. When the outcome is
        // Nothing, the step is simply dropped.
        auto step = std::make_unique<PictureEdit>(view);
        switch (placing->click(view, paintedSquare_, at.x(), at.y(), ctrlHeld, services_.dialogs,
                               services_.dialogs)) {
            case PicturePlacing::Outcome::Placed:
                record(std::move(step), "Place picture");
                break;
            case PicturePlacing::Outcome::Resized:
                record(std::move(step), "Size and placing of image");
                break;
            case PicturePlacing::Outcome::Nothing:
                break;
        }
    }
    repaintAll();
}

void TTrelmoWindow::toggleSolution() {
    view.showSolution = !view.showSolution;
    repaintAll();
}

void TTrelmoWindow::Zoom() {
    // The controller prompts and checks that the new size can be drawn; it returns no range on
    // Cancel or on a refused value.
    const std::optional<ScrollRange> range = controller_.Zoom(clientHeight());
    if (!range) return;
    // Mouse and keys use the new square size until the next paint.
    paintedSquare_.height =
        render::squareHeightFor(clientHeight(), view.zoom, view.doc.dimensions().height);
    setScrollRange(range->horizontal, range->vertical);
    repaintAll();
}

void TTrelmoWindow::squeeze() {
    // Squeeze changes only the view's ratio here, so the scroll range is left as it is.
    if (controller_.squeeze(clientHeight())) repaintAll();
}

void TTrelmoWindow::askGridSize() {
    // Every OK counts as a change, also one whose value is refused before a Cancel.
    bool confirmed = false;
    // askSize calls the callback on each OK, including one whose value is then refused.
    const auto size = askSize(services_.dialogs, view.doc.dimensions().width,
                              view.doc.dimensions().height, [&confirmed] { confirmed = true; });
    if (!size) {
        // A base DocumentEdit that watches nothing still marks the document changed.
        if (confirmed) record(std::make_unique<DocumentEdit>(view), "Size");
        return;
    }
    // The step is built before resizeGrid, so it sees the grid as it was.
    auto step = std::make_unique<ResizeEdit>(view, size->width, size->height);
    resizeGrid(view, size->width, size->height);
    record(std::move(step), "Size");
    repaintAll();
}

void TTrelmoWindow::turn90() {
    // The step is built before the turn; taking it back turns the grid again.
    auto step = std::make_unique<TurnEdit>(view);
    turnGrid(view);
    record(std::move(step), "Turn 90 degrees");
    repaintAll();
}

bool TTrelmoWindow::putFill(const words::FillProblem& problem,
                            const std::vector<unsigned char>& letters) {
    // describes() checks that the grid still matches the problem as it was read.
    if (!problem.describes(view.doc.grid)) return false;
    auto step = std::make_unique<SquareEdit>(view);
    for (const words::FillProblem::Square& square : problem.squares())
        if (!square.letter) step->watch(view, square.column, square.row);
    problem.writeInto(view.doc.grid, letters);
    record(std::move(step), "Fill grid");
    repaintAll();
    return true;
}

void TTrelmoWindow::fitClueText() {
    auto step = std::make_unique<SquareEdit>(view);
    const document::Samling& grid = view.doc.grid;
    // Every clue square is watched beforehand, since the fit may change any of them; rows and
    // columns are 1-based.
    for (int r = 1; r <= grid.height(); ++r)
        for (int c = 1; c <= grid.width(); ++c)
            if (grid.at(c, r).isClue) step->watch(view, c, r);
    render::QtMeasuringSurface measuring;
    // The fit measures text on an off-screen surface at the window's current height.
    const render::GridFit fit = render::fitGrid(view, services_.settings, measuring.surface(),
                                                clientHeight(), render::FitScope::EveryClue);
    // When nothing changed, the step is dropped, so the stack and `modified` stay as they were.
    if (fit.changed > 0) record(std::move(step), "Fit clue text");
    repaintAll();
    if (!fit.refused.empty())
        platform::showMessage(refusedSquaresText(fit.refused), "Fit clue text",
                              platform::Icon::Exclamation);
}

void TTrelmoWindow::arrowThickness() {
    render::DrawSettings& settings = services_.settings;
    // The first prompt starts from the shared setting; later prompts start from this window's last
    // value, limited to 1 to 30.
    if (lastArrowThickness == 0) lastArrowThickness = settings.arrowThickness;
    askThickness(services_.dialogs, "Tykkelse p\xE5 Pile", "Angiv ny piltykkelse",
                 lastArrowThickness, 1, 30);
    // The value is written into the shared settings that every paint reads.
    settings.arrowThickness = lastArrowThickness;
    repaintAll();
}

output::ExportWindow TTrelmoWindow::exportWindow() {
    output::ExportWindow window;
    window.widget = this;
    // The export keeps a pointer to this window's view.
    window.view = &view;
    window.clientWidth = QAbstractScrollArea::viewport()->width();
    window.clientHeight = QAbstractScrollArea::viewport()->height();
    return window;
}

}  // namespace shell
