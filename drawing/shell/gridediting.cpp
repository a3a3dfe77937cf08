/*
 * Key handling and grid commands for a CrosswordView: cursor moves, typing and clearing letters,
 * mapping mouse points to squares, turning and resizing the grid, and the size and thickness
 * prompts. Squares are numbered from 1 in both directions. The functions that change the grid's
 * size finish by pulling the cursor back inside it. Cursor moves return a ScrollRequest in scroll
 * units for the caller to apply; nothing here scrolls.
 */
#include "drawing/shell/gridediting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "drawing/document/letters.h"
#include "drawing/shell/numbertext.h"
#include "platform/messages.h"

namespace shell {

namespace {

using render::CrosswordView;

int columns(const CrosswordView& v) { return v.doc.dimensions().width; }
int rows(const CrosswordView& v) { return v.doc.dimensions().height; }

// Scrolls one step back when the cursor column's left edge went out of view on the left.
int scrollLeftIfHidden(const CrosswordView& v, const Viewport& port) {
    // Compares the cursor column's left pixel edge with the visible left edge, which is scrollX
    // units of kScrollUnit pixels. The step back is two square widths expressed in scroll units.
    if ((v.cursorColumn - 1) * port.square.width + v.margin < kScrollUnit * port.scrollX) {
        return (-2 * port.square.width) / kScrollUnit;
    }
    return 0;
}

int scrollRightIfHidden(const CrosswordView& v, const Viewport& port, int step) {
    // Fires when the cursor column's right edge lies past the visible width. The step comes from
    // the caller: two squares for the arrow key, a fixed 30 for typing.
    if (v.cursorColumn * port.square.width + v.margin >
        kScrollUnit * port.scrollX + port.clientWidth) {
        return step;
    }
    return 0;
}

int scrollUpIfHidden(const CrosswordView& v, const Viewport& port) {
    if ((v.cursorRow - 1) * port.square.height + v.margin < kScrollUnit * port.scrollY) {
        return (-2 * port.square.height) / kScrollUnit;
    }
    return 0;
}

int scrollDownIfHidden(const CrosswordView& v, const Viewport& port) {
    if (v.cursorRow * port.square.height + v.margin >
        kScrollUnit * port.scrollY + port.clientHeight) {
        return (2 * port.square.height) / kScrollUnit;
    }
    return 0;
}

bool cursorInside(const CrosswordView& v) {
    return v.cursorColumn >= 1 && v.cursorColumn <= columns(v) && v.cursorRow >= 1 &&
           v.cursorRow <= rows(v);
}

}  // namespace

ScrollRequest pressKey(CrosswordView& v, EditingState& e, GridKey key, const Viewport& port) {
    ScrollRequest scroll;
    switch (key) {
        case GridKey::Left:
            // Arrow moves stop at the grid's edges. Horizontal moves set typing to across, and
            // vertical moves set it to down.
            v.cursorColumn = std::max(1, v.cursorColumn - 1);
            e.typeDown = 0;
            scroll.dx = scrollLeftIfHidden(v, port);
            break;
        case GridKey::Right:
            v.cursorColumn = std::min(columns(v), v.cursorColumn + 1);
            e.typeDown = 0;
            scroll.dx = scrollRightIfHidden(v, port, (2 * port.square.width) / kScrollUnit);
            break;
        case GridKey::Up:
            v.cursorRow = std::max(1, v.cursorRow - 1);
            e.typeDown = 1;
            scroll.dy = scrollUpIfHidden(v, port);
            break;
        case GridKey::Down:
            v.cursorRow = std::min(rows(v), v.cursorRow + 1);
            e.typeDown = 1;
            scroll.dy = scrollDownIfHidden(v, port);
            break;
        case GridKey::PageUp:
            // The page keys only scroll, by two square widths, and leave the cursor where it is.
            scroll.dy = (-2 * port.square.width) / kScrollUnit;
            break;
        case GridKey::PageDown:
            scroll.dy = (2 * port.square.width) / kScrollUnit;
            break;
        case GridKey::Delete:
            clearCursorSquare(v);
            break;
        case GridKey::Backspace:
            // Steps back one square in the current typing direction, then clears the square it
            // lands on, so at column or row 1 it clears the first square itself.
            if (e.typeDown) {
                v.cursorRow = std::max(1, v.cursorRow - 1);
            } else {
                v.cursorColumn = std::max(1, v.cursorColumn - 1);
            }
            scroll.dx = scrollLeftIfHidden(v, port);
            clearCursorSquare(v);
            break;
    }
    return scroll;
}

Typed typeCharacter(CrosswordView& v, const EditingState& e, char c, const Viewport& port,
                    ScrollRequest& scroll) {
    scroll = {};
    if (c != ' ' && !document::IsLetter(c)) return Typed::Ignored;
    // Set before the cursor and clue checks, so a refused key or a key typed outside the grid
    // still marks the document modified.
    v.doc.modified = true;
    if (!cursorInside(v)) return Typed::Ignored;
    document::KPoint& square = v.doc.grid.at(v.cursorColumn, v.cursorRow);
    if (square.isClue) return Typed::Refused;
    square.MakeLetter(c == ' ' ? ' ' : document::UpperLetter(c));
    if (!e.autoAdvance) return Typed::Stored;
    // With autoAdvance on, the cursor moves one square down or right and stops at the last row or
    // column instead of wrapping.
    if (e.typeDown) {
        if (v.cursorRow < rows(v)) v.cursorRow++;
        scroll.dy = scrollDownIfHidden(v, port);
    } else if (v.cursorColumn < columns(v)) {
        v.cursorColumn++;
        scroll.dx = scrollRightIfHidden(v, port, 30);
    }
    return Typed::Stored;
}

void clearCursorSquare(CrosswordView& v) {
    v.doc.modified = true;
    if (!cursorInside(v)) return;
    document::KPoint& square = v.doc.grid.at(v.cursorColumn, v.cursorRow);
    if (!square.isClue) square.MakeLetter(' ');
}

std::optional<Square> squareAt(const CrosswordView& v, const render::SquareSize& square, int x,
                               int y) {
    const int sw = square.width, sh = square.height;
    // Zero-sized squares would divide by zero, so they map to no square.
    if (sw <= 0 || sh <= 0) return std::nullopt;
    if (x < v.margin || x >= v.margin + columns(v) * sw) return std::nullopt;
    if (y < v.margin || y >= v.margin + rows(v) * sh) return std::nullopt;
    // Example: with margin 10 and 20-pixel squares, x = 55 gives (55 - 10) / 20 + 1 = 3.
    return Square{(x - v.margin) / sw + 1, (y - v.margin) / sh + 1};
}

SeparatorTrans separatorPreset(const document::KPoint& square) {
    return {square.lineRight == 1, square.lineBottom == 1};
}

void applySeparators(document::KPoint& square, const SeparatorTrans& trans) {
    // Both sides are written every time: a checked delete box gives 0 and an unchecked one gives
    // 1, whatever the square held before.
    square.lineRight = trans.deleteRight ? 0 : 1;
    square.lineBottom = trans.deleteBottom ? 0 : 1;
}

void turnGrid(CrosswordView& v) {
    const int oldColumns = columns(v);
    const int oldRows = rows(v);
    // Width and height swap, and square (c, r) moves to (r, c), so a 15 by 10 grid becomes 10 by
    // 15.
    document::Samling turned(oldRows, oldColumns);
    for (int c = 1; c <= oldColumns; ++c) {
        for (int r = 1; r <= oldRows; ++r) turned.at(r, c) = v.doc.grid.at(c, r);
    }
    v.doc.grid = std::move(turned);
    v.doc.modified = true;
    keepCursorInside(v);
}

void resizeGrid(CrosswordView& v, int width, int height) {
    v.doc.grid.Resize(width, height);
    v.doc.modified = true;
    keepCursorInside(v);
}

void keepCursorInside(CrosswordView& v) {
    // The upper bound is at least 1, so std::clamp keeps a valid range on a grid with no columns
    // or rows.
    v.cursorColumn = std::clamp(v.cursorColumn, 1, std::max(1, columns(v)));
    v.cursorRow = std::clamp(v.cursorRow, 1, std::max(1, rows(v)));
}

std::string zoomText(double zoom) {
    // Percent with two truncated decimals: zoom 1.5 gives whole 150 and fraction 15000 % 100 = 0,
    // so "150.0".
    const long whole = static_cast<long>(std::trunc(zoom * 100));
    const long fraction = static_cast<long>(std::trunc(zoom * 10000)) % 100;
    char text[64];
    std::snprintf(text, sizeof text, "%ld.%ld", whole, fraction);
    return text;
}

std::optional<GridSize> askSize(GridDialogs& d, int width, int height,
                                const std::function<void()>& onOk) {
    Sizetrans trans;
    std::snprintf(trans.height, sizeof trans.height, "%d", height);
    std::snprintf(trans.width, sizeof trans.width, "%d", width);
    auto accepted = [](const char* name, int value) {
        if (value >= 1 && value <= 100) return true;
        char text[128];
        std::snprintf(text, sizeof text, "The value %s has to be in between %d and %d", name, 1,
                      100);
        platform::showMessage(text, "Wrong input", platform::Icon::Stop);
        return false;
    };
    // Repeats until the input is valid or the user cancels. An out-of-range value shows a message
    // and reopens the dialog with the user's text kept in trans. onOk runs on every OK, before any
    // check, so a refused value followed by Cancel has still called it.
    while (d.sizeDialog(trans)) {
        onOk();
        const int newWidth = readInt(trans.width);
        if (!accepted("Width", newWidth)) continue;
        const int newHeight = readInt(trans.height);
        if (!accepted("Height", newHeight)) continue;
        return GridSize{newWidth, newHeight};
    }
    return std::nullopt;
}

void askThickness(Prompter& d, const char* title, const char* text, int& setting, int low,
                  int high) {
    const auto answer = d.prompt(title, text, std::to_string(setting), 3);
    if (!answer) return;
    const int value = readInt(*answer);
    // A cancelled prompt, or a value outside low..high, leaves the setting unchanged.
    if (value >= low && value <= high) setting = value;
}

Square initialScrollRange(int defaultWidth, int defaultHeight) {
    // The height is fixed at 16 and a non-positive default height is never divided by. The width
    // stays 15 up to an aspect ratio of 1.6, then grows: 30 by 10 gives 30 * 15 / 10 = 45, and 45
    // * 11 / 20 = 24.
    if (defaultHeight <= 0) return {15, 16};
    if (defaultWidth * 10 / defaultHeight <= 16) return {15, 16};
    return {(defaultWidth * 15 / defaultHeight) * 11 / 20, 16};
}

}  // namespace shell
