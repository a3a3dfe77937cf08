#pragma once
// The kinds of arrow a clue square's markup draws: which way the answer runs from the clue
// square, each with its name on the command line and the markup the arrow chooser inserts.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace render {

// In the order a square's clues take them: the clue at the top points right, the one below
// points down.
enum class ArrowKind {
    Right,          // the answer starts in the square to the right and runs across
    RightThenDown,  // it starts in the square to the right and runs down
    DownThenRight,  // it starts in the square below and runs across
    Down,           // it starts in the square below and runs down
    UpThenRight,
    LeftThenDown,
};

// "right", "right-then-down", "down-then-right", "down", "up-then-right", "left-then-down".
std::string_view arrowName(ArrowKind kind);

// The names joined by " and ": "right and down"; empty for no arrows.
std::string arrowNames(std::span<const ArrowKind> kinds);

// The markup the arrow chooser inserts for the kind, a line break and the black arrow that
// reaches into the neighbouring square: "|#", "|>", "|^", "|!", "|~", "|\xBD".
std::string_view arrowMarkup(ArrowKind kind);

// The kind of arrow the markup element `element` draws (the black ones and the blue ones);
// nothing for the rules, the divider and the vertical text.
std::optional<ArrowKind> arrowKindOf(char element);

}  // namespace render
