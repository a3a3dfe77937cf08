#pragma once
// The clue-square editor without its window: the working square every button acts on, the
// selected line, the scroll bar's position and the two answer words beside the square. The Qt
// dialog (TLedeDialog) shows this state, forwards its controls here and redraws the preview
// when an action says so. The grid square itself changes only through writeBack after OK.
#include <optional>
#include <string>
#include <string_view>

#include "drawing/clue/ledetrans.h"
#include "drawing/document/kpoint.h"
#include "drawing/document/samling.h"
#include "drawing/render/fitclue.h"

namespace clue {

class LayoutStore;

class LedeEditor {
public:
    static constexpr int kEditChars = 3999;    // the clue edit's limit
    static constexpr int kPreviewChars = 39;   // what update() takes into the preview
    static constexpr int kScrollMax = 150;     // the scroll bar's range is 0..150
    static constexpr int kScrollOffset = 50;   // position 50 is no shift
    static constexpr int kScrollScale = 140;   // scroll units are pixels of a 140-pixel square
    static constexpr int kLines = 8;           // radio buttons "1.Line" .. "8.Line"
    static constexpr int kOpeningHeight = 38;  // percent, the layout of a new clue square

    // The preview's side for a system text `textHeight` pixels high: 140 at 16 pixels.
    static int previewSizeFor(int textHeight);

    // Opens on the square at (column, row) of `grid`: a clue square keeps its text; an empty
    // letter square and a letter square become a clue square with every line at 38 percent,
    // the letter ticked as "Solu. sq." and shown as the text.
    LedeEditor(const document::Samling& grid, int column, int row, int previewSize);

    const document::KPoint& working() const { return working_; }
    // The controls' contents at opening.
    const LedeTrans& opening() const { return opening_; }
    int previewSize() const { return previewSize_; }
    // 0 = "All", 1..8 the lines.
    int selectedLine() const { return selected_; }
    int scrollPosition() const { return scrollPosition_; }
    const std::string& horizontalWord() const { return horizontalWord_; }
    const std::string& verticalWord() const { return verticalWord_; }

    // The buttons; each is followed by a redraw of the preview.
    void bigger();
    void smaller();
    void wider();
    void narrower();
    void startWidth();
    void reset();
    // "Fit": the layout fitted (render/fitclue.h) to the whole clue `editText` (cut at 1999
    // bytes) laid out at `place`; the preview then shows the edit as update() shows it and the
    // scroll bar the selected line's new shift. A refusal leaves the layout as it was.
    render::ClueFit fit(std::string_view editText, render::DrawSurface& surface,
                        const render::DrawSettings& settings,
                        const render::FontDescription& clueFont, const render::CluePlace& place);
    // "Arrows from grid" after the text: an arrow the layout lifts put below the first clue of
    // the whole clue `editText` laid out at `place`, as Fit puts it (render/fitclue.h).
    void placeLiftedArrows(std::string_view editText, render::DrawSurface& surface,
                           const render::DrawSettings& settings,
                           const render::FontDescription& clueFont, const render::CluePlace& place);
    // Where Fit lays the clue out: as the grid paints a square of the window's size, or, without
    // one (a size below one pixel), as the preview shows it.
    static render::CluePlace fitPlace(const render::SquareSize& window, int previewSize);
    void up();
    void down();
    // A scroll notification other than the end of scrolling, at `position`.
    void scroll(int position);
    // A radio button: the line (0 = all) and the scroll bar follow it; no redraw.
    void selectLine(int line);
    // The first 39 characters of the edit become the working square's text.
    void update(std::string_view editText);

    // The left button went down on the preview at height `y`: as update(), then the line under
    // the mouse (8 at most) is selected. Returns it.
    int previewClick(std::string_view editText, int y);
    // While the button is held after a click: the first move starts the drag at its height,
    // every event after it (the release included) sets the line's shift from how far the
    // mouse went, each followed by a redraw as update() does; endClick() runs the final update().
    void dragStart(int y);
    void dragTo(int y, std::string_view editText);
    void endClick(std::optional<int> releaseY, std::string_view editText);
    bool dragging() const { return dragging_; }

    // F-key of `slot`: the store's layout with the first 29 characters of the edit.
    void applySlot(LayoutStore& store, int slot, std::string_view editText);

    // OK: what the dialog hands back (the edit's text and the check box).
    static LedeTrans ok(std::string_view editText, bool solutionTicked);

private:
    void scrollToLine();
    // As update(), then the working square with the whole clue `editText` (cut at 1999 bytes),
    // which Fit and the lifted arrows lay out.
    document::KPoint wholeClue(std::string_view editText);

    document::KPoint working_;
    LedeTrans opening_;
    int previewSize_;
    int selected_ = 1;
    int scrollPosition_ = kScrollOffset;
    std::string horizontalWord_;
    std::string verticalWord_;
    // The preview click in progress.
    int clickLine_ = 0;
    int clickHeight_ = 0;
    int dragY0_ = 0;
    bool dragging_ = false;
};

// The answer words shown for the square at (column, row): the word down from the square below
// (across from it, in column 1, when that word has a single letter) and the word across from
// the square to the right (down from it, in row 1, when that word has a single letter).
std::string verticalWordOf(const document::Samling& grid, int column, int row);
std::string horizontalWordOf(const document::Samling& grid, int column, int row);

// After OK, back in the grid: the grid square becomes the working square, then a letter
// square with the text's first character (a space when empty) when "Solu. sq." is ticked,
// else a clue square with the whole text (cut at 1999 bytes). Layout and separators are the
// working square's.
void writeBack(document::KPoint& gridSquare, const document::KPoint& working,
               const LedeTrans& trans);
// Whether writeBack would cut the text: a clue square holds at most 1999 bytes.
bool cutsClueText(const LedeTrans& trans);

// Dialog commands of the function keys: a key-down of F1..F12 or of the right Ctrl key in
// one of the editor's controls becomes the command key code + 400.
constexpr int kVirtualKeyF1 = 0x70;
constexpr int kVirtualKeyControl = 0x11;
constexpr int keyCommand(int virtualKey) { return virtualKey + 400; }
constexpr int kLayoutDialogCommand = keyCommand(kVirtualKeyControl);  // 417
// The slot a command applies: F1..F9 slots 0..8, F11 and F12 slots 10 and 11; F10 none.
std::optional<int> slotOfCommand(int command);

}  // namespace clue
