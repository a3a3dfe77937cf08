/*
 * Holds the clue editor's working copy of one grid square and every change the editor makes to it:
 * heights, widths and raises of the selected line, the edit text, fitting and F-key layouts. A
 * letter square becomes a clue square at opening, keeping its letter as the edit text.
 * scrollToLine keeps the scroll position in step with the selected line, and a click in the
 * preview selects a line and may start a drag that sets its raise. ok() and writeBack turn the
 * result into the grid square again, as a letter or as a clue.
 */
#include "drawing/clue/ledeeditor.h"

#include <algorithm>

#include "drawing/clue/layoutstore.h"
#include "drawing/render/cluelayout.h"
#include "drawing/render/metrics.h"

namespace clue {

namespace {

// Each press scales by 2 percent up or down; kShiftStep is the raise change of one up or down
// press.
constexpr double kGrow = 1.02;
constexpr double kShrink = 0.98;
constexpr double kShiftStep = 0.03;

// The first chars characters of text, or all of it when it is shorter.
std::string_view head(std::string_view text, std::size_t chars) {
    return text.substr(0, std::min(text.size(), chars));
}

}  // namespace

// 140 pixels at a text height of 16, in proportion: a height of 20 gives 140 * 20 / 16 = 175.
int LedeEditor::previewSizeFor(int textHeight) { return 140 * textHeight / 16; }

// The WordDown word from the square below; in column 1, when that is a single character, the
// WordAcross word from that square is taken instead.
std::string verticalWordOf(const document::Samling& grid, int column, int row) {
    std::string word = grid.WordDown(column, row + 1);
    if (column == 1 && word.size() == 1) word = grid.WordAcross(column, row + 1);
    return word;
}

// The mirror of verticalWordOf: the WordAcross word from the next column, falling back to WordDown
// in row 1 when it is a single character.
std::string horizontalWordOf(const document::Samling& grid, int column, int row) {
    std::string word = grid.WordAcross(column + 1, row);
    if (row == 1 && word.size() == 1) word = grid.WordDown(column + 1, row);
    return word;
}

LedeEditor::LedeEditor(const document::Samling& grid, int column, int row, int previewSize)
    : working_(grid.at(column, row)),
      previewSize_(previewSize),
      horizontalWord_(horizontalWordOf(grid, column, row)),
      verticalWord_(verticalWordOf(grid, column, row)) {
    if (working_.isClue) {
        opening_.setText(working_.textView());
    } else {
        // A letter square's first character is its letter; 0, a space and '#' count as no letter,
        // which opens with an empty text and the solution flag 0.
        const char letter = working_.text[0];
        const bool empty = letter == 0 || letter == ' ' || letter == '#';
        opening_.solutionSquare = empty ? 0 : 1;
        opening_.setText(empty ? std::string_view() : std::string_view(&letter, 1));
        // The square becomes a clue with that text, its lines set to the opening height.
        working_.MakeClue(opening_.textView());
        working_.SetLines(kOpeningHeight, 0, 100, 0);
    }
    scrollPosition_ = render::RaisePx(working_, kScrollScale, 1) + kScrollOffset;
}

void LedeEditor::bigger() { render::ScaleHeight(working_, selected_, kGrow); }
void LedeEditor::smaller() { render::ScaleHeight(working_, selected_, kShrink); }
void LedeEditor::wider() { render::ScaleWidth(working_, selected_, kGrow); }
void LedeEditor::narrower() { render::ScaleWidth(working_, selected_, kShrink); }
void LedeEditor::startWidth() { render::ResetWidth(working_, selected_); }
void LedeEditor::reset() { working_.SetLines(kOpeningHeight, 0, 100, selected_); }
render::ClueFit LedeEditor::fit(std::string_view editText, render::DrawSurface& surface,
                                const render::DrawSettings& settings,
                                const render::FontDescription& clueFont,
                                const render::CluePlace& place) {
    document::KPoint whole = wholeClue(editText);
    const render::ClueFit fitted = render::fitClue(whole, surface, settings, clueFont, place);
    // Only the RelaFont part is copied back, so working_ keeps the preview's short text; after a
    // failed fit it stays as update() left it.
    if (fitted.fitted) static_cast<document::RelaFont&>(working_) = whole;
    scrollToLine();
    return fitted;
}

void LedeEditor::placeLiftedArrows(std::string_view editText, render::DrawSurface& surface,
                                   const render::DrawSettings& settings,
                                   const render::FontDescription& clueFont,
                                   const render::CluePlace& place) {
    document::KPoint whole = wholeClue(editText);
    render::placeLiftedArrows(whole, surface, settings, clueFont, place);
    // Unlike fit(), the placed arrows are always copied back.
    static_cast<document::RelaFont&>(working_) = whole;
    scrollToLine();
}

// working_ gets the preview's head of the text; the returned copy carries the whole edit text.
document::KPoint LedeEditor::wholeClue(std::string_view editText) {
    update(editText);
    document::KPoint whole = working_;
    whole.MakeClue(editText);
    return whole;
}

render::CluePlace LedeEditor::fitPlace(const render::SquareSize& window, int previewSize) {
    // A window at least one pixel high gives the place in it; otherwise the preview's own square
    // of previewSize.
    if (window.height >= 1) return render::cluePlaceOf(window, 0, 1, 1);
    // The preview draws its square's text at (2, 2).
    return {previewSize, 2, 2, render::Rect{0, 0, previewSize, previewSize}};
}

// Up is a negative shift of the selected line's raise, down a positive one.
void LedeEditor::up() { render::ShiftRaise(working_, selected_, -kShiftStep); }
void LedeEditor::down() { render::ShiftRaise(working_, selected_, kShiftStep); }

void LedeEditor::scroll(int position) {
    // The position is clamped to 0..kScrollMax, and the raise set is position less kScrollOffset,
    // so kScrollOffset is the bar position of no raise.
    scrollPosition_ = std::clamp(position, 0, kScrollMax);
    render::SetRaise(working_, kScrollScale, scrollPosition_ - kScrollOffset, selected_);
}

void LedeEditor::scrollToLine() {
    // The bar shows the shift in its own units whatever the preview's size, so that moving
    // it after choosing a line continues from the line's shift instead of jumping.
    scrollPosition_ = std::clamp(render::RaisePx(working_, kScrollScale, selected_) + kScrollOffset,
                                 0, kScrollMax);
}

void LedeEditor::selectLine(int line) {
    selected_ = std::clamp(line, 0, kLines);
    scrollToLine();
}

void LedeEditor::update(std::string_view editText) {
    working_.MakeClue(head(editText, kPreviewChars));
}

int LedeEditor::previewClick(std::string_view editText, int y) {
    update(editText);
    // The click is looked up a tenth of the preview lower: with a 140-pixel preview, y 30 is
    // looked up at 44.
    const render::LineHit hit = render::LineAt(working_, previewSize_, y + previewSize_ / 10);
    clickLine_ = std::clamp(hit.line, 1, kLines);
    // The clicked element's height is kept as the scale for a following drag.
    clickHeight_ = hit.height;
    // A click is no drag until dragStart is called.
    dragging_ = false;
    selectLine(clickLine_);
    return clickLine_;
}

void LedeEditor::dragStart(int y) {
    dragging_ = true;
    dragY0_ = y;
}

void LedeEditor::dragTo(int y, std::string_view editText) {
    if (!dragging_) return;
    // An element without height (a divider whose shift is 0) gives no scale to drag by; a
    // shift of pixels / 0 would put an infinite raise into the square.
    if (clickHeight_ != 0) render::SetRaise(working_, 2 * clickHeight_, y - dragY0_, clickLine_);
    update(editText);
}

void LedeEditor::endClick(std::optional<int> releaseY, std::string_view editText) {
    // A release point counts only in a running drag; without one the drag ends where the last
    // dragTo left it.
    if (dragging_ && releaseY) dragTo(*releaseY, editText);
    dragging_ = false;
    update(editText);
}

void LedeEditor::applySlot(LayoutStore& store, int slot, std::string_view editText) {
    store.applySlot(slot, working_, editText);
}

LedeTrans LedeEditor::ok(std::string_view editText, bool solutionTicked) {
    LedeTrans trans;
    // The transfer takes the whole edit text, not the preview's head, with the tick as its
    // solution flag.
    trans.setText(editText);
    trans.solutionSquare = solutionTicked ? 1 : 0;
    return trans;
}

void writeBack(document::KPoint& gridSquare, const document::KPoint& working,
               const LedeTrans& trans) {
    gridSquare = working;
    if (trans.solutionSquare) {
        // A solution square keeps only the first character, a space when the text's first
        // character is 0.
        gridSquare.MakeLetter(trans.text[0] ? trans.text[0] : ' ');
    } else {
        gridSquare.MakeClue(trans.textView());
    }
}

bool cutsClueText(const LedeTrans& trans) {
    // True only for a clue whose text is longer than kClueTextSize - 1 characters.
    return !trans.solutionSquare && trans.textView().size() > document::kClueTextSize - 1;
}

std::optional<int> slotOfCommand(int command) {
    // Commands follow F1's command in key order: slot 0 is F1, 11 is F12; slot 9 (F10) and
    // anything outside 0..11 give no slot.
    const int slot = command - keyCommand(kVirtualKeyF1);
    if (slot < 0 || slot > 11 || slot == 9) return std::nullopt;
    return slot;
}

}  // namespace clue
