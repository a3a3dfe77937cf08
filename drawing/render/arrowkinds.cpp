#include "arrowkinds.h"

namespace render {

std::string_view arrowName(ArrowKind kind) {
    switch (kind) {
        case ArrowKind::Right:
            return "right";
        case ArrowKind::RightThenDown:
            return "right-then-down";
        case ArrowKind::DownThenRight:
            return "down-then-right";
        case ArrowKind::Down:
            return "down";
        case ArrowKind::UpThenRight:
            return "up-then-right";
        case ArrowKind::LeftThenDown:
            return "left-then-down";
    }
    return {};
}

std::string arrowNames(std::span<const ArrowKind> kinds) {
    std::string names;
    for (ArrowKind kind : kinds) {
        if (!names.empty()) names += " and ";
        names += arrowName(kind);
    }
    return names;
}

std::string_view arrowMarkup(ArrowKind kind) {
    switch (kind) {
        case ArrowKind::Right:
            return "|#";
        case ArrowKind::RightThenDown:
            return "|>";
        case ArrowKind::DownThenRight:
            return "|^";
        case ArrowKind::Down:
            return "|!";
        case ArrowKind::UpThenRight:
            return "|~";
        case ArrowKind::LeftThenDown:
            return "|\xBD";
    }
    return {};
}

std::optional<ArrowKind> arrowKindOf(char element) {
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
