#include "cluearrows.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "cluelayout.h"

namespace render {

namespace {

// A markup element of the text: the character at `at` and what it swallows, up to `end`.
struct Element {
    std::size_t at;
    std::size_t end;
    char code;
};

// Every element, found as the clue layout finds them: a markup character before any text of
// its line.
std::vector<Element> elementsOf(std::string_view text) {
    std::vector<Element> elements;
    bool gathered = false;  // text gathered since the last break or element
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isLineBreak(c)) {
            gathered = false;
        } else if (gathered || !isMarkup(c)) {
            gathered = true;
        } else {
            const std::size_t last = c == '_' ? swallowAfterRule(text, i) : i;
            elements.push_back({i, last + 1, c});
            i = last;
        }
    }
    return elements;
}

// One clue of the text: its own characters [start, end) and the rule after it, up to
// `separatorEnd` (the break before the rule included).
struct Clue {
    std::size_t start;
    std::size_t end;
    std::size_t separatorEnd;
};

std::vector<Clue> cluesOf(std::string_view text, const std::vector<Element>& elements) {
    std::vector<Clue> clues;
    std::size_t start = 0;
    for (const Element& e : elements) {
        if (e.code != '_') continue;
        const bool breakBefore = e.at > start && isLineBreak(text[e.at - 1]);
        clues.push_back({start, breakBefore ? e.at - 1 : e.at, e.end});
        start = e.end;
    }
    clues.push_back({start, text.size(), text.size()});
    return clues;
}

// `clue` without the arrow element at `at`, and without the line it stood on: the break
// before it goes with it when nothing but a break or the end follows it.
void removeArrow(std::string& clue, std::size_t at) {
    const bool atEnd = at + 1 >= clue.size();
    if (!atEnd && !isLineBreak(clue[at + 1])) {
        clue.erase(at, 1);
    } else if (at > 0 && isLineBreak(clue[at - 1])) {
        clue.erase(at - 1, 2);
    } else {
        clue.erase(at, atEnd ? 1 : 2);
    }
}

// Where the arrows that move up start at the text's end (each with the line break before it):
// drawn beside the lines above them, they stand last, so that they lift nothing after them.
std::size_t liftedArrowsStart(std::string_view text) {
    const std::vector<Element> elements = elementsOf(text);
    std::size_t start = text.size();
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        if (e->end != start || !elementMovesUp(e->code) || !arrowKindOf(e->code)) break;
        start = e->at;
        const auto before = std::next(e);
        const std::size_t earlierEnd = before == elements.rend() ? 0 : before->end;
        if (start > earlierEnd && isLineBreak(text[start - 1])) --start;
    }
    return start;
}

// Whether what follows `text` starts a line: nothing, a line break or an element ends it.
bool endsLine(std::string_view text) {
    if (text.empty() || isLineBreak(text.back())) return true;
    const std::vector<Element> elements = elementsOf(text);
    return !elements.empty() && elements.back().end == text.size();
}

// Whether the last character of `text` is an arrow element.
bool endsInArrow(std::string_view text) {
    const std::vector<Element> elements = elementsOf(text);
    return !elements.empty() && elements.back().end == text.size() &&
           arrowKindOf(elements.back().code);
}

}  // namespace

std::vector<ArrowKind> arrowsInText(std::string_view text) {
    std::vector<ArrowKind> arrows;
    for (const Element& e : elementsOf(text))
        if (const auto kind = arrowKindOf(e.code)) arrows.push_back(*kind);
    return arrows;
}

std::string withArrows(std::string_view whole, std::span<const ArrowKind> arrows) {
    const bool anyMovesUp = std::any_of(arrows.begin(), arrows.end(), [](ArrowKind kind) {
        return elementMovesUp(arrowMarkup(kind).back());
    });
    const std::size_t liftedStart = anyMovesUp ? liftedArrowsStart(whole) : whole.size();
    const std::string_view text = whole.substr(0, liftedStart);
    const std::string_view lifted = whole.substr(liftedStart);
    const std::vector<Element> elements = elementsOf(text);
    const std::vector<Clue> clues = cluesOf(text, elements);
    // The arrow put in that moves up: it goes at the end of the text.
    std::optional<ArrowKind> movingUp;
    std::string result;
    bool endsInNewArrow = false;  // an arrow put in ends the result
    // The rule behind a new arrow needs no line break of its own.
    const auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (endsInNewArrow && isLineBreak(piece.front())) piece.remove_prefix(1);
        result += piece;
        endsInNewArrow = false;
    };
    const auto putIn = [&](ArrowKind kind) {
        if (elementMovesUp(arrowMarkup(kind).back())) {
            movingUp = kind;
            return;
        }
        result += arrowMarkup(kind);
        endsInNewArrow = true;
    };
    for (std::size_t n = 0; n < clues.size(); ++n) {
        const Clue& clue = clues[n];
        const std::string_view own = text.substr(clue.start, clue.end - clue.start);
        const std::string_view separator = text.substr(clue.end, clue.separatorEnd - clue.end);
        if (n >= arrows.size()) {
            append(own);
            append(separator);
            continue;
        }
        std::vector<std::size_t> arrowsAt;  // within `own`
        std::optional<ArrowKind> only;
        for (const Element& e : elements) {
            const auto kind = arrowKindOf(e.code);
            if (!kind || e.at < clue.start || e.at >= clue.end) continue;
            arrowsAt.push_back(e.at - clue.start);
            only = arrowsAt.size() == 1 ? kind : std::nullopt;
        }
        if (only == arrows[n]) {
            append(own);
            append(separator);
            continue;
        }
        std::string changed(own);
        for (auto at = arrowsAt.rbegin(); at != arrowsAt.rend(); ++at) removeArrow(changed, *at);
        append(changed);
        putIn(arrows[n]);
        // A rule that followed a removed arrow directly needs a line of its own again.
        if (!separator.empty() && !isLineBreak(separator.front()) && !endsLine(result))
            result += '|';
        append(separator);
    }
    for (std::size_t n = clues.size(); n < arrows.size(); ++n) {
        endsInNewArrow = endsInNewArrow || endsInArrow(result);
        append("|_");
        putIn(arrows[n]);
    }
    if (!movingUp || arrowsInText(lifted) == std::vector<ArrowKind>{*movingUp}) {
        append(lifted);
    } else {
        endsInNewArrow = endsInNewArrow || endsInArrow(result);
        append(arrowMarkup(*movingUp));
    }
    return result;
}

}  // namespace render
