/*
 * Maps each arrow kind to its command-line name and its inserted markup through one table, and
 * maps markup element characters back to kinds. Several elements give the same kind, so
 * arrowKindOf also accepts characters that arrowMarkup never produces.
 */
#include "arrowkinds.h"

namespace render {

namespace {

struct KindTexts {
    ArrowKind kind;
    std::string_view name;
    std::string_view markup;
};

// textsOf searches this table linearly, so its order does not affect lookups.
constexpr KindTexts kKinds[] = {
    {ArrowKind::Right, "right", "|#"},
    {ArrowKind::RightThenDown, "right-then-down", "|>"},
    {ArrowKind::DownThenRight, "down-then-right", "|^"},
    {ArrowKind::Down, "down", "|!"},
    {ArrowKind::UpThenRight, "up-then-right", "|~"},
    {ArrowKind::LeftThenDown, "left-then-down", "|\xBD"},
};

const KindTexts& textsOf(ArrowKind kind) {
    for (const KindTexts& texts : kKinds)
        if (texts.kind == kind) return texts;
    // A value with no entry, possible only outside the six enumerators listed, falls back to the
    // first entry, Right.
    return kKinds[0];
}

}  // namespace

std::string_view arrowName(ArrowKind kind) { return textsOf(kind).name; }

std::string arrowNames(std::span<const ArrowKind> kinds) {
    std::string names;
    for (ArrowKind kind : kinds) {
        // " and " goes before every name but the first: {Right, Down} gives "right and down".
        if (!names.empty()) names += " and ";
        names += arrowName(kind);
    }
    return names;
}

std::string_view arrowMarkup(ArrowKind kind) { return textsOf(kind).markup; }

std::optional<ArrowKind> arrowKindOf(char element) {
    // The cast to unsigned char lets bytes above 0x7F match 0xBD and 0xA4, which a signed char
    // would hold as negative values.
    switch (static_cast<unsigned char>(element)) {
        case '#':
        case ']':
            return ArrowKind::Right;
        case '>':
        case '}':
            return ArrowKind::RightThenDown;
        case '^':
        case '{':
            return ArrowKind::DownThenRight;
        case '!':
        case '[':
            return ArrowKind::Down;
        case '~':
            return ArrowKind::UpThenRight;
        case 0xBD:
        case '<':
        case 0xA4:
            return ArrowKind::LeftThenDown;
        default:
            return std::nullopt;
    }
}

}  // namespace render
