/*
 * Walks a clue square's text once, character by character, and draws its text lines and markup
 * elements on a DrawSurface while a running y moves down by each line's raise and height. LineAt
 * repeats the same walk without drawing to find the line under a given y. ClueLayout holds the
 * walk's state: the running y, the line number that each text line and each drawn element except
 * 0xA3 advances, the gathered line and the font and pens it made. run makes and selects its font
 * and pen before anything is drawn and restores and deletes them at the end. fontCheck, called
 * after every character, swaps the font whenever the current line's metrics or the turned
 * escapement call for another.
 */
#include "cluelayout.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "drawsettings.h"
#include "metrics.h"

namespace render {

namespace {

// Colour of the pen for the blue elements; that pen is made at arrowThickness for each such
// element and deleted right after it.
constexpr Rgb kArrowBlue{0, 0, 255};

// Positions are worked out in 64 bits and brought into the drawable range only where they
// reach the surface: layout values from a file can make them as large as they like.
using Px = long long;

struct Point {
    Px x;
    Px y;
};

// A clue text as the layout reads it: up to the terminator, never past the buffer.
std::string_view clueText(const KPoint& square) {
    // A text that fills the whole buffer with no terminator is read up to its last byte.
    return {square.text, strnlen(square.text, sizeof square.text)};
}

// How far an element moves the running y (the layout and the hit test agree on it).
enum class StepKind { Raise, RaiseUp, RaiseQuarter, None, Vertical };

// Characters not listed here, '_', '^', '~', ']', '{' and '#' among them, take the ordinary step
// of one raise; stepPx gives Vertical, like None, no step.
StepKind stepOf(unsigned char c) {
    switch (c) {
        case '>':
        case 0xBD:
        case '<':
            return StepKind::RaiseUp;
        case '@':
        case '[':
        case '}':
        case 0xA4:
            return StepKind::None;
        case '!':
            return StepKind::RaiseQuarter;
        case 0xA3:
            return StepKind::Vertical;
        default:
            return StepKind::Raise;
    }
}

// Worked numbers for r = 10, a = 30: Raise gives 10, RaiseUp gives 10 - 20 = -10 (y moves up),
// RaiseQuarter gives 10 + 7 = 17, since a / 4 is cut to 7.
Px stepPx(StepKind kind, Px r, Px a) {
    switch (kind) {
        case StepKind::Raise:
            return r;
        case StepKind::RaiseUp:
            return r - (2 * a) / 3;
        case StepKind::RaiseQuarter:
            return r + a / 4;
        default:
            return 0;
    }
}

// Used once per draw: built with the square's geometry, then run. It keeps references to the
// square, surface and settings, so those must outlive it.
class ClueLayout {
public:
    // size_ and a_ both take a: size_ stays an int for the metrics calls, a_ is widened to 64 bits
    // for the drawing arithmetic; y_ starts at the text's top.
    ClueLayout(const KPoint& square, DrawSurface& surface, const DrawSettings& settings, int a,
               int x, int y0, ClueLineObserver* observer)
        : square_(square),
          surface_(surface),
          settings_(settings),
          size_(a),
          a_(a),
          x_(x),
          y0_(y0),
          y_(y0),
          observer_(observer) {}

    void run(const FontDescription& clueFont) {
        const DrawSettings& settings = settings_;
        // Only the low byte of centreText counts. When centring, the rectangle starts a/19 left of
        // x; its top is moved to each centred line's y in drawLine.
        centre_ = (settings.centreText & 0xFF) != 0;
        centring_ = Rect{clampPx(centre_ ? x_ - a_ / 19 : x_), clampPx(y_), clampPx(x_ + a_),
                         clampPx(y0_ + a_)};
        working_ = clueFont;
        working_.weight = settings.letterWeight;

        inUse_ = clueFontOfLine(square_, working_, size_, 1, settings.fontSqueeze);
        font_ = surface_.CreateFont(inUse_);
        previousFont_ = surface_.SelectFont(font_);
        linePen_ = surface_.CreatePen(kBlack, settings.lineThickness);
        previousPen_ = surface_.SelectPen(linePen_);

        const std::string_view text = clueText(square_);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // A break draws the gathered line at y plus this line's raise, then moves y below it
            // by the line's height. An empty line still moves y and takes a line number.
            if (isLineBreak(c)) {
                y_ += currentRaise();
                fontCheck();
                drawLine();
                y_ += LineHeightPx(square_, size_, line_);
                ++line_;
                buffer_.clear();
            } else if (buffer_.empty() && isMarkup(c)) {
                const auto code = static_cast<unsigned char>(c);
                drawElement(code, i + 1 < text.size() && text[i + 1] == '_');
                // 0xA3 takes no line number and is not told to the observer.
                if (code != 0xA3) {
                    if (observer_) observer_->element(line_, code, clampPx(y_));
                    ++line_;
                }
                // The rule swallows a second '_' and one '|' behind it, so the break after a rule
                // starts no empty line of its own.
                if (code == '_') i = swallowAfterRule(text, i);
            } else {
                buffer_.push_back(c);
            }
            fontCheck();
        }
        // The last line, if it has no break after it, gets its raise here and is drawn only when
        // something was gathered.
        y_ += currentRaise();
        fontCheck();
        if (!buffer_.empty()) drawLine();

        // The previous font and pen are selected back before the made ones are deleted, so no
        // deleted handle stays selected.
        surface_.SelectFont(previousFont_);
        surface_.DeleteFont(font_);
        surface_.SelectPen(previousPen_);
        surface_.DeletePen(linePen_);
    }

private:
    Px currentRaise() const { return RaisePx(square_, size_, line_); }

    // Keeps the font in use when it has the line's size; a font made before the text turned
    // vertical does not serve vertical text.
    void fontCheck() {
        const LineFontSize wanted =
            clueFontSize(square_, working_, size_, line_, settings_.fontSqueeze);
        if (fontServes(inUse_, wanted) && inUse_.escapement == working_.escapement) return;
        surface_.SelectFont(previousFont_);
        surface_.DeleteFont(font_);
        // The new font is made for line_, the line about to be drawn, from working_, which carries
        // any vertical escapement 0xA3 set.
        inUse_ = clueFontOfLine(square_, working_, size_, line_, settings_.fontSqueeze);
        font_ = surface_.CreateFont(inUse_);
        surface_.SelectFont(font_);
    }

    void drawLine() {
        // A line after 0xA3 (indent_ of 1 or more) is never centred: it is drawn at x plus the
        // indent, and the indent ends with that line. With a = 40 the indent is 36.
        if (centre_ && indent_ < 1) {
            centring_.top = clampPx(y_);
            if (buffer_.empty()) return;
            // The observer hears of the line before it is drawn, while its font is selected.
            tell(PlacedLine{line_, buffer_, true, centring_.left, centring_.top, centring_.right,
                            inUse_});
            surface_.DrawCentredText(centring_, buffer_);
        } else {
            if (!buffer_.empty()) {
                const int left = clampPx(x_ + indent_), top = clampPx(y_);
                tell(PlacedLine{line_, buffer_, false, left, top, left, inUse_});
                surface_.TextOut(left, top, buffer_);
            }
            indent_ = 0;
        }
    }

    void tell(const PlacedLine& line) {
        if (observer_) observer_->line(line, surface_);
    }

    void strokes(std::initializer_list<Point> points) {
        // The first point is a move and every later one a line to it, each clamped on its own;
        // every call site passes at least two points.
        auto p = points.begin();
        surface_.MoveTo(clampPx(p->x), clampPx(p->y));
        for (++p; p != points.end(); ++p) surface_.LineTo(clampPx(p->x), clampPx(p->y));
    }

    void drawElement(unsigned char c, bool longRule) {
        // Elements drawn from y0 stand at fixed heights in the square whatever the running y; the
        // others draw from y after it has taken the element's step.
        const Px a = a_, x = x_, y0 = y0_;
        const Px r = currentRaise();
        if (c == 0xA3) {
            // 0xA3 draws nothing: it turns the working font vertical, which the next fontCheck
            // picks up, and indents the next line.
            working_.escapement = kVerticalEscapement;
            working_.orientation = kVerticalEscapement;
            indent_ = (9 * a) / 10;
            return;
        }
        y_ += stepPx(stepOf(c), r, a);
        const Px y = y_;
        // '[', ']', '{', '}' and 0xA4 are drawn with a blue pen; every other element uses the line
        // pen selected in run.
        const bool blue = c == '[' || c == ']' || c == '{' || c == '}' || c == 0xA4;
        PenHandle arrowPen = 0;
        if (blue) {
            arrowPen = surface_.CreatePen(kArrowBlue, settings_.arrowThickness);
            surface_.SelectPen(arrowPen);
        }
        switch (c) {
            case '_':
                // With a = 50 a long rule is 95 pixels and a short one 45.
                strokes({{x, y}, {x + (longRule ? (19 * a) / 10 : (9 * a) / 10), y}});
                break;
            case '^':
            case '~': {
                // The shaft goes a/3 one way for '^' and the other way for '~', so the two are
                // mirrored; both end in a head at x + a/2 with barbs a/16 to either side.
                const Px d = c == '^' ? a / 3 : -(a / 3);
                strokes({{x + a / 6, y},
                         {x + a / 6, y + d},
                         {x + a / 2, y + d},
                         {x + a / 3, y + d - a / 16}});
                strokes({{x + a / 2, y + d}, {x + a / 3, y + d + a / 16}});
                break;
            }
            case '>': {
                // a/6 is cut before it is multiplied: with a = 50 it is 8, so the shaft runs from
                // x + 40 to a tip at x + 64.
                const Px tip = x + 8 * (a / 6);
                strokes(
                    {{x + 5 * (a / 6), y}, {tip, y}, {tip, y + a / 3}, {tip - a / 16, y + a / 6}});
                strokes({{tip, y + a / 3}, {tip + a / 16, y + a / 6}});
                break;
            }
            case 0xBD:
            case '<': {
                // The two tips differ only by rounding: with a = 40, '<' reaches x - 13 and 0xBD x
                // - 12.
                const Px tip = c == '<' ? x - a / 3 : x - 2 * (a / 6);
                strokes({{x + a / 6, y}, {tip, y}, {tip, y + a / 3}, {tip - a / 16, y + a / 6}});
                strokes({{tip, y + a / 3}, {tip + a / 16, y + a / 6}});
                break;
            }
            case '@':
                strokes({{x + r, y0 + a / 20}, {x + r, y0 + (9 * a) / 10}});
                break;
            case '[':
                strokes({{x + r, y0 + a / 10},
                         {x + r, y0 + (8 * a) / 10},
                         {x + r - a / 16, y0 + (6 * a) / 10}});
                strokes({{x + r, y0 + (8 * a) / 10}, {x + r + a / 16, y0 + (6 * a) / 10}});
                break;
            case ']':
                strokes({{x + a / 10, y}, {x + (8 * a) / 10, y}, {x + (6 * a) / 10, y + a / 16}});
                strokes({{x + (8 * a) / 10, y}, {x + (6 * a) / 10, y - a / 16}});
                break;
            case '{':
                strokes({{x + a / 4, y0 + a / 10},
                         {x + a / 4, y},
                         {x + (8 * a) / 10, y},
                         {x + (6 * a) / 10, y + a / 16}});
                strokes({{x + (8 * a) / 10, y}, {x + (6 * a) / 10, y - a / 16}});
                break;
            case '}': {
                // A zero width is taken as 1. The barb ends sit at ys when ys is at or below y0 +
                // 6a/10, else one pixel below that height, so the barbs always end below six
                // tenths of the square.
                Px w = FontWidthPx(square_, size_, line_);
                if (w == 0) w = 1;
                const Px ys = y0 + (a * w) / 4;
                const Px yb = ys >= y0 + (6 * a) / 10 ? ys : y0 + (6 * a) / 10 + 1;
                strokes({{x + a / 10, ys},
                         {x + r, ys},
                         {x + r, y0 + (9 * a) / 10},
                         {x + r - a / 16, yb}});
                strokes({{x + r, y0 + (9 * a) / 10}, {x + r + a / 16, yb}});
                break;
            }
            case 0xA4:
                strokes({{x + (9 * a) / 10, y0 + a / 4},
                         {x + r, y0 + a / 4},
                         {x + r, y0 + (8 * a) / 10},
                         {x + r - a / 16, y0 + (6 * a) / 10}});
                strokes({{x + r, y0 + (8 * a) / 10}, {x + r + a / 16, y0 + (6 * a) / 10}});
                break;
            case '#': {
                const Px tip = x + 8 * (a / 6);
                strokes({{x + 5 * (a / 6), y}, {tip, y}, {x + 7 * (a / 6), y + a / 16}});
                strokes({{tip, y}, {x + 7 * (a / 6), y - a / 16}});
                break;
            }
            case '!': {
                // A vertical arrow two thirds across, from y down to y + a/3 + a/16, with its
                // barbs a/6 back up the shaft.
                const Px sx = x + 2 * (a / 3);
                const Px t = y + a / 3 + a / 16;
                strokes({{sx, y}, {sx, t}, {sx + a / 16, t - a / 6}});
                strokes({{sx, t}, {sx - a / 16, t - a / 6}});
                break;
            }
        }
        if (blue) {
            // The line pen goes back on the surface before the blue pen is deleted.
            surface_.SelectPen(linePen_);
            surface_.DeletePen(arrowPen);
        }
    }

    const KPoint& square_;
    DrawSurface& surface_;
    const DrawSettings& settings_;
    const int size_;  // the square size the metrics take
    const Px a_, x_, y0_;
    Px y_;
    // Starts at 1; text lines and elements share this one count.
    int line_ = 1;
    // Nine tenths of the square after 0xA3, otherwise 0.
    Px indent_ = 0;
    bool centre_ = false;
    Rect centring_;
    std::string buffer_;
    // working_ is the font asked for (clueFont with letterWeight, turned by 0xA3); inUse_ is the
    // description font_ was made from.
    FontDescription working_;
    FontDescription inUse_;
    FontHandle font_ = 0, previousFont_ = 0;
    PenHandle linePen_ = 0, previousPen_ = 0;
    ClueLineObserver* const observer_;
};

}  // namespace

bool isLineBreak(char c) { return c == '|' || c == '\n' || c == '\r'; }

// Only '>', 0xBD and '<' move up.
bool elementMovesUp(char c) { return stepOf(static_cast<unsigned char>(c)) == StepKind::RaiseUp; }

// Uses the same stepOf and stepPx as the layout, so callers step elements exactly as they are
// drawn; `a` serves both as the metrics size and as the square.
int elementStepPx(const KPoint& square, int a, int line, unsigned char c) {
    return stepPx(stepOf(c), RaisePx(square, a, line), a);
}

// At most one '_' and one '|' are taken: at i = 0, "__|x" gives 2, "_|x" gives 1 and "_x" gives 0.
std::size_t swallowAfterRule(std::string_view text, std::size_t i) {
    if (i + 1 < text.size() && text[i + 1] == '_') ++i;
    if (i + 1 < text.size() && text[i + 1] == '|') ++i;
    return i;
}

bool isMarkup(char c) {
    switch (static_cast<unsigned char>(c)) {
        case '_':
        case '^':
        case '~':
        case '>':
        case 0xBD:
        case '<':
        case '@':
        case '[':
        case ']':
        case '{':
        case '}':
        case 0xA4:
        case '#':
        case '!':
        case 0xA3:
            return true;
        default:
            return false;
    }
}

void LayOutClue(const KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                const FontDescription& clueFont, int a, int x, int y0) {
    // The same layout with no observer.
    LayOutClue(square, surface, settings, clueFont, a, x, y0, nullptr);
}

void LayOutClue(const KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                const FontDescription& clueFont, int a, int x, int y0, ClueLineObserver* observer) {
    if (a < 1) return;
    // The box's right and bottom are summed in 64 bits before they are cut to the drawable range,
    // so x + a cannot overflow; the visibility test comes before any font is made.
    const Rect box{x, y0, clampPx(Px{x} + a), clampPx(Px{y0} + a)};
    if (!surface.RectVisible(box)) return;
    ClueLayout(square, surface, settings, a, x, y0, observer).run(clueFont);
}

LineHit LineAt(const KPoint& square, int a, int y) {
    const std::string_view text = clueText(square);
    // The walk starts at y = 2, the preview's top, and keeps the layout's order: the raise and the
    // height of a text line are added at its break, and an element adds its step.
    Px running = 2;
    int line = 1;
    bool gathered = false;  // text gathered since the last break or element
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const Px r = RaisePx(square, a, line);
        if (isLineBreak(c)) {
            const Px height = LineHeightPx(square, a, line);
            running += r + height;
            // A break returns the first line whose bottom lies below y, with that bottom.
            if (running > y) return {line, clampPx(height), clampPx(running)};
            ++line;
            gathered = false;
            continue;
        }
        const auto code = static_cast<unsigned char>(c);
        if (gathered || !isMarkup(c)) {
            gathered = true;
            continue;
        }
        if (code == 0xA3) continue;  // turns the text, takes no line and no step
        const StepKind kind = stepOf(code);
        const Px step = stepPx(kind, r, a);
        running += step;
        if (running > y)
            return {line, clampPx(kind == StepKind::RaiseUp ? step : r), clampPx(running)};
        ++line;
        if (code == '_') i = swallowAfterRule(text, i);
    }
    // When the text ends above y, the line after the last break is returned with its raise and
    // height added, whatever y is.
    const Px height = LineHeightPx(square, a, line);
    return {line, clampPx(height), clampPx(running + RaisePx(square, a, line) + height)};
}

}  // namespace render
