#include "layoutfile.h"

#include "drawing/document/kztreader.h"
#include "drawing/document/realformat.h"
#include "drawing/document/squarerecord.h"

namespace clue {

namespace {

// Behind the file's bytes the reader finds this: a record that is cut short reads on into it
// (its numbers skip to it, its text runs into it), so that record ends past the file's end.
// A record that is whole ends before it.
constexpr std::string_view kEndMark = "\r\n\tEND";

}  // namespace

document::KPoint defaultLayout() { return document::KPoint("", 38, 0, 100, 0); }

std::string layoutFileBytes(const LayoutSlots& slots) {
    std::string out;
    for (const document::KPoint& slot : slots)
        document::WriteSquare(out, slot, document::RealNotation::Fixed);
    return out;
}

int readLayoutFile(std::string_view bytes, LayoutSlots& slots) {
    std::string marked;
    marked.reserve(bytes.size() + kEndMark.size());
    marked.append(bytes);
    marked.append(kEndMark);
    document::KztReader in(marked);

    int whole = 0;
    for (; whole < kLayoutSlots; ++whole) {
        // Nothing but white space left: the record is missing (and the mark is no kind word).
        in.skipWhiteSpace();
        if (in.position() >= bytes.size()) break;
        document::KPoint slot = defaultLayout();
        if (document::ReadSquare(in, slot) != document::SquareRead::Read) break;
        if (in.position() > bytes.size()) break;
        slots[static_cast<std::size_t>(whole)] = slot;
    }
    for (int k = whole; k < kLayoutSlots; ++k) slots[static_cast<std::size_t>(k)] = defaultLayout();
    return whole;
}

}  // namespace clue
