#include "fitclue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "measuringsurface.h"
#include "metrics.h"

namespace render {

namespace {

constexpr int kEntries = document::kLayoutEntries;
// A refusal quotes at most this much of the line.
constexpr std::size_t kQuotedChars = 40;

struct MeasuredLine {
    int line = 0;
    std::string text;
    LineExtent ends;
};

struct PlacedElement {
    int line = 0;
    unsigned char code = 0;
    long long y = 0;
};

// Every drawn text line with where it ends, and the markup elements with their lines.
class FitObserver : public ClueLineObserver {
public:
    void line(const PlacedLine& placed, DrawSurface& surface) override {
        lines.push_back({placed.line, std::string(placed.text), lineExtent(placed, surface)});
    }
    void element(int line, unsigned char code, int y) override {
        elements.push_back({line, code, y});
    }

    std::vector<MeasuredLine> lines;
    std::vector<PlacedElement> elements;
};

// How far below the running y an element's strokes reach (cluelayout.cpp draws them): arrows
// that go down from it and arrowheads around it. The rule lies on it, '~' goes up, and the
// elements placed from the square's top move with no line height.
long long reachBelow(unsigned char code, long long a) {
    switch (code) {
        case '^':
        case '!':
            return a / 3 + a / 16;
        case '>':
        case 0xBD:
        case '<':
            return a / 3;
        case ']':
        case '{':
        case '#':
            return a / 16;
        default:
            return 0;
    }
}

// A candidate layout in the pixels of one square size: the common line height, the character
// width of each entry, the gap above each text line, and how far the first text line moves
// down besides (markup before it can start the text above the square).
struct Shape {
    int height = 0;
    std::array<int, kEntries> width{};
    int gap = 0;
    int lift = 0;
};

// The width a line of `height` pixels has at the standard ratio, and the narrowest allowed.
int standardWidth(int height) {
    return std::max(1, truncPx(height * document::kDefaultWidthRatio + 0.5));
}
// A line shift of `pixels` in a square of `a` pixels, in the middle of its pixel so that the
// six digits of the crossword file give the same pixels.
double shiftOf(int pixels, int a) {
    return pixels < 0 ? (pixels - 0.5) / a : pixels > 0 ? (pixels + 0.5) / a : 0.0;
}

int narrowestWidth(int height) {
    const int least = static_cast<int>(std::ceil(height * kFitMinWidthRatio - 1e-9));
    return std::clamp(least, 1, standardWidth(height));
}

class Fitter {
public:
    Fitter(const KPoint& square, DrawSurface& surface, const DrawSettings& settings,
           const FontDescription& clueFont, const CluePlace& place)
        : original_(square),
          surface_(surface),
          settings_(settings),
          clueFont_(clueFont),
          place_(place) {}

    ClueFit run(KPoint& square) {
        const FitObserver scan = measure(original_);
        if (scan.lines.empty()) return {};
        findTextLines(scan);

        const int a = place_.a;
        int low =
            std::clamp(static_cast<int>(std::ceil(a * kFitMinLineHeight * 0.01 - 1e-9)), 1, a);
        if (const auto refused = firstOverflow(narrowest(low))) return *refused;
        // The arrows below the text stay in the square too, unless the least height cannot
        // keep them there (their own shifts put them out).
        keepElements_ = elementsInside(narrowest(low));
        // The largest height at which every line fits with its narrowest characters.
        int high = a;
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (!fits(narrowest(middle)))
                high = middle - 1;
            else
                low = middle;
        }
        Shape shape = widest(narrowest(low));
        shape.gap = evenGap(shape);

        KPoint fitted = shaped(shape);
        if (!overflows(fitted).empty() || (keepElements_ && !elementsInside(shape))) {
            // Rounding at another line's place may differ: the lines stacked from the top fit.
            shape.gap = 0;
            fitted = shaped(shape);
            if (const auto refused = firstOverflow(shape)) return *refused;
        }
        square = fitted;
        return {};
    }

    // The lifted arrows alone placed, the square otherwise as it is.
    void placeArrows(KPoint& square) {
        const FitObserver scan = measure(original_);
        if (scan.lines.empty()) return;
        findTextLines(scan);
        placeLiftedArrows(square);
    }

private:
    FitObserver measure(const KPoint& square) const {
        MeasuringSurface measuring(surface_);
        FitObserver observer;
        LayOutClue(square, measuring, settings_, clueFont_, place_.a, place_.x, place_.y0,
                   &observer);
        return observer;
    }

    std::vector<LineOverflow> overflows(const KPoint& square) const {
        return findClueOverflow(square, surface_, settings_, clueFont_, place_.a, place_.x,
                                place_.y0, place_.square);
    }

    // Text lines, drawn or empty, up to the last drawn one: every line number no element took.
    void findTextLines(const FitObserver& scan) {
        for (const PlacedElement& element : scan.elements)
            elementCodes_[element.line] = element.code;
        int last = 0;
        for (const MeasuredLine& line : scan.lines) last = std::max(last, line.line);
        for (int line = 1; line <= last; ++line)
            if (elementCodes_.count(line) == 0) textLines_.push_back(line);
        int lastEntry = layoutEntry(textLines_.back());
        for (const auto& [line, code] : elementCodes_) {
            // Lines from the tenth on share one entry: only an arrow with its own can move.
            if (line > textLines_.back() && elementMovesUp(static_cast<char>(code)) &&
                layoutEntry(line) != lastEntry) {
                liftedArrows_.push_back(line);
                lastEntry = layoutEntry(line);
            }
            if (firstRule_ == 0 && isRuleBelowText(line)) firstRule_ = line;
        }
    }

    // A rule drawn below a text line (one above the first text line stays where it is).
    bool isRuleBelowText(int line) const {
        const auto element = elementCodes_.find(line);
        return element != elementCodes_.end() && element->second == '_' &&
               line > textLines_.front();
    }

    // An arrow after the text that the layout lifts beside the lines above it ('>', 0xBD, '<':
    // two thirds of the square up) lands wherever the fitted lines leave it, above the square
    // when they are low. Its own line's shift puts it below the first clue instead (the text
    // lines before the first rule), the clue it points from.
    void placeLiftedArrows(KPoint& square) const {
        if (liftedArrows_.empty()) return;
        const FitObserver placed = measure(square);
        long long clueBottom = 0;
        bool found = false;
        for (const MeasuredLine& line : placed.lines) {
            if (firstRule_ != 0 && line.line > firstRule_) break;
            clueBottom = line.ends.bottom;
            found = true;
        }
        if (!found) return;
        const int a = place_.a;
        int moved = 0;  // each shift moves everything after it
        for (const PlacedElement& element : placed.elements) {
            if (std::find(liftedArrows_.begin(), liftedArrows_.end(), element.line) ==
                liftedArrows_.end())
                continue;
            const int by = static_cast<int>(clueBottom - (element.y + moved));
            square.lineRaise[layoutEntry(element.line)] =
                shiftOf(RaisePx(square, a, element.line) + by, a);
            moved += by;
        }
    }

    bool fits(const Shape& shape) const {
        return !firstOverflow(shape) && (!keepElements_ || elementsInside(shape));
    }

    bool elementsInside(const Shape& shape) const {
        for (const PlacedElement& element : measure(shaped(shape)).elements) {
            if (element.y + reachBelow(element.code, place_.a) > place_.square.bottom) return false;
        }
        return true;
    }

    // The narrowest characters at `height`, the text brought down into the square.
    Shape narrowest(int height) const {
        Shape shape;
        shape.height = height;
        shape.width.fill(narrowestWidth(height));
        long long highest = place_.square.top;
        for (const MeasuredLine& line : measure(shaped(shape)).lines)
            highest = std::min(highest, line.ends.bottom - line.ends.extent);
        shape.lift =
            static_cast<int>(std::clamp<long long>(place_.square.top - highest, 0, place_.a));
        return shape;
    }

    // The first line, in line order, that runs out of the square laid out as `shape`.
    std::optional<ClueFit> firstOverflow(const Shape& shape) const {
        for (const MeasuredLine& line : measure(shaped(shape)).lines) {
            if (const auto edge = edgePassed(line.ends, place_.square))
                return ClueFit{false, line.line, line.text, *edge};
        }
        return std::nullopt;
    }

    // Each entry's characters as wide as its lines allow, up to the standard width. The lines
    // of one entry narrow together and no other line's width depends on them, so all entries
    // are searched at once, one walk a step.
    Shape widest(Shape shape) const {
        std::array<int, kEntries> fits = shape.width;  // known to fit
        std::array<int, kEntries> limit{};
        limit.fill(standardWidth(shape.height));
        while (true) {
            bool open = false;
            for (int e = 0; e < kEntries; ++e) {
                shape.width[e] = fits[e] + (limit[e] - fits[e] + 1) / 2;
                open = open || fits[e] < limit[e];
            }
            if (!open) return shape;
            std::array<bool, kEntries> passes{};
            passes.fill(true);
            for (const MeasuredLine& line : measure(shaped(shape)).lines) {
                if (edgePassed(line.ends, place_.square)) passes[layoutEntry(line.line)] = false;
            }
            for (int e = 0; e < kEntries; ++e) {
                if (fits[e] == limit[e]) continue;
                if (passes[e])
                    fits[e] = shape.width[e];
                else
                    limit[e] = shape.width[e] - 1;
            }
        }
    }

    // The room left below the lowest line (or arrow), shared out as equal gaps above each text
    // line and below the last.
    int evenGap(const Shape& shape) const {
        long long lowest = place_.y0;
        const FitObserver placed = measure(shaped(shape));
        for (const MeasuredLine& line : placed.lines) lowest = std::max(lowest, line.ends.bottom);
        for (const PlacedElement& element : placed.elements) {
            if (keepElements_)
                lowest = std::max(lowest, element.y + reachBelow(element.code, place_.a));
        }
        const long long room = place_.square.bottom - lowest;
        const long long lines = static_cast<long long>(textLines_.size());
        return static_cast<int>(std::max(0LL, room / (lines + 1)));
    }

    // The square with the entries its text lines read set from `shape`. Every value lies in
    // the middle of its pixel, so the six digits of the crossword file give the same pixels.
    KPoint shaped(const Shape& shape) const {
        KPoint square = original_;
        const int a = place_.a;
        const double height = shape.height * 100.0 / a;
        for (int line : textLines_) {
            const int entry = layoutEntry(line);
            square.lineHeight[heightEntry(line)] = height;
            square.lineHeight[entry] = height;
            if (shape.width[entry] >= standardWidth(shape.height)) {
                ResetWidth(square, line);
            } else {
                square.widthSet[entry] = 1;
                square.widthRatio[entry] = static_cast<double>(shape.width[entry]) / shape.height;
            }
            // A rule between two clues sits in the middle of the gap above the line after it,
            // not at its own shift, which was made for lines of the standard height.
            const int ruleShift = isRuleBelowText(line - 1) ? shape.gap / 2 : 0;
            square.lineRaise[entry] = shiftOf(
                line == textLines_.front() ? shape.lift + shape.gap : shape.gap - ruleShift, a);
        }
        for (const auto& element : elementCodes_) {
            const int rule = element.first;
            if (!isRuleBelowText(rule)) continue;
            // Elements between the text line above and the rule (an arrow's stub) move it too.
            int above = 0;
            for (int line = rule - 1; elementCodes_.count(line) != 0; --line)
                above += elementStepPx(square, a, line, elementCodes_.at(line));
            square.lineRaise[layoutEntry(rule)] = shiftOf(shape.gap / 2 - above, a);
        }
        placeLiftedArrows(square);
        return square;
    }

    const KPoint& original_;
    DrawSurface& surface_;
    const DrawSettings& settings_;
    const FontDescription& clueFont_;
    const CluePlace place_;
    std::vector<int> textLines_;
    std::map<int, unsigned char> elementCodes_;  // the markup element on each line that has one
    std::vector<int> liftedArrows_;              // lines of the arrows after the text that move up
    int firstRule_ = 0;                          // line of the first rule below text; 0: none
    bool keepElements_ = false;
};

}  // namespace

ClueFit fitClue(KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                const FontDescription& clueFont, const CluePlace& place) {
    if (place.a < 1) return {};
    return Fitter(square, surface, settings, clueFont, place).run(square);
}

void placeLiftedArrows(KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                       const FontDescription& clueFont, const CluePlace& place) {
    if (place.a < 1) return;
    const KPoint before = square;
    Fitter(before, surface, settings, clueFont, place).placeArrows(square);
}

std::string refusalText(const ClueFit& fit) {
    std::string quoted = fit.text.substr(0, kQuotedChars);
    if (fit.text.size() > kQuotedChars) quoted += "...";
    std::string text = "Line " + std::to_string(fit.line) + " \"" + quoted + "\"";
    if (fit.edge == LineOverflow::Edge::Right)
        text += " is too wide for its square even at the smallest readable size.";
    else
        text +=
            " runs past the bottom of its square even at the smallest readable size: the text "
            "has too many lines.";
    return text;
}

}  // namespace render
