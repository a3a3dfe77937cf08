/*
 * Parses a collection index with IndexParser, which consumes the bytes line by line and counts
 * lines. The first line must be the signature. Each later line is trimmed, then skipped if blank
 * or a comment, else read as a group or as a picture of the last group. The first fault is stored
 * with its line and ends reading. writeCollectionIndex emits the same layout.
 */
#include "drawing/picturechooser/collectionindex.h"

#include "drawing/picturechooser/picmaru.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace picturechooser {
namespace {

bool hasControlByte(std::string_view line) {
    // The cast keeps code page 1252 bytes of 0x80 and above from counting as control bytes; only a
    // tab is allowed below 0x20.
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
    return false;
}

// Number 0 when `name` may stand for a file or folder of the collection.
IndexFault nameFault(std::string_view name, std::size_t limit, const char* what) {
    const std::string quoted = std::string(what) + " \"" + std::string(name) + "\"";
    if (name.empty()) return {PICMARU_INDEX_SYNTAX, 0, std::string("empty ") + what};
    if (name.size() > limit)
        return {PICMARU_NAME_TOO_LONG, 0,
                std::string(what) + " longer than " + std::to_string(limit) + " bytes"};
    if (name.find_first_of("/\\") != std::string_view::npos)
        return {PICMARU_INDEX_SYNTAX, 0, quoted + " holds a path separator"};
    if (name == "." || name == "..") return {PICMARU_INDEX_SYNTAX, 0, quoted + " is no name"};
    return {};
}

// The default caption; blanks before the dot go, as the reader trims every caption.
std::string withoutExtension(std::string_view name) {
    // Examples: "up.bmp" gives "up", "a b .bmp" gives "a b", and ".bmp" (dot at 0) stays ".bmp".
    const std::size_t dot = name.rfind('.');
    return std::string(
        platform::trim(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot)));
}

class IndexParser {
public:
    explicit IndexParser(std::string_view bytes) : rest_(bytes) {}

    IndexReading run() {
        IndexReading out;
        std::string_view line;
        if (!nextLine(line) || platform::trim(line) != kIndexSignature) {
            out.fault = {PICMARU_NOT_AN_INDEX, 1,
                         "the first line is not \"" + std::string(kIndexSignature) + "\""};
            return out;
        }
        while (nextLine(line)) {
            if (!takeLine(platform::trim(line), out.index)) {
                out.fault = fault_;
                return out;
            }
        }
        std::size_t pictures = 0;
        for (const auto& group : out.index.groups) pictures += group.pictures.size();
        // Groups without pictures are accepted as long as some group has one. On this fault the
        // groups read so far are still returned.
        if (pictures == 0) out.fault = {PICMARU_NO_PICTURES, 0, "the index names no picture"};
        return out;
    }

private:
    bool nextLine(std::string_view& line) {
        if (!platform::takeLine(rest_, line)) return false;
        ++lineNumber_;
        return true;
    }

    bool fail(int number, std::string reason) {
        fault_ = {number, lineNumber_, std::move(reason)};
        return false;
    }

    // Keeps the fault's number and reason but replaces its line with the current one.
    bool fail(IndexFault fault) { return fail(fault.number, std::move(fault.reason)); }

    bool takeLine(std::string_view line, CollectionIndex& index) {
        if (line.empty() || line.front() == ';') return true;
        if (hasControlByte(line)) return fail(PICMARU_INDEX_SYNTAX, "a control character");
        if (line.front() == '[') return takeGroup(line, index);
        return takePicture(line, index);
    }

    bool takeGroup(std::string_view line, CollectionIndex& index) {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            return fail(PICMARU_INDEX_SYNTAX, "a group line without ']'");
        // The line starts with '[', so close is at least 1. Example: "[A] Arrows" gives close 2,
        // folder "A", caption "Arrows".
        const std::string_view folder = platform::trim(line.substr(1, close - 1));
        const std::string_view caption = platform::trim(line.substr(close + 1));
        if (auto why = nameFault(folder, kMaxFolderName, "folder name"); why.number)
            return fail(std::move(why));
        if (caption.size() > kMaxCaption)
            return fail(PICMARU_NAME_TOO_LONG,
                        "caption longer than " + std::to_string(kMaxCaption) + " bytes");
        // Folder names must differ across all groups, compared case-insensitively.
        for (const auto& group : index.groups)
            if (platform::equalsNoCase(group.folder, folder))
                return fail(PICMARU_INDEX_SYNTAX,
                            "the group \"" + std::string(folder) + "\" comes twice");
        index.groups.push_back(
            {std::string(folder), std::string(caption.empty() ? folder : caption), {}});
        return true;
    }

    bool takePicture(std::string_view line, CollectionIndex& index) {
        if (index.groups.empty())
            return fail(PICMARU_INDEX_SYNTAX, "a picture before the first group");
        const std::size_t equals = line.find('=');
        // Without '=', substr(0, npos) takes the whole line as the name and the caption stays
        // empty.
        const std::string_view name = platform::trim(line.substr(0, equals));
        const std::string_view caption = equals == std::string_view::npos
                                             ? std::string_view{}
                                             : platform::trim(line.substr(equals + 1));
        if (auto why = nameFault(name, kMaxFileName, "file name"); why.number)
            return fail(std::move(why));
        if (caption.size() > kMaxCaption)
            return fail(PICMARU_NAME_TOO_LONG,
                        "caption longer than " + std::to_string(kMaxCaption) + " bytes");
        IndexGroup& group = index.groups.back();
        // Duplicates are checked only within the current group, so the same file name may appear
        // in different folders.
        for (const auto& picture : group.pictures)
            if (platform::equalsNoCase(picture.fileName, name))
                return fail(PICMARU_INDEX_SYNTAX,
                            "the picture \"" + std::string(name) + "\" comes twice");
        group.pictures.push_back(
            {std::string(name), caption.empty() ? withoutExtension(name) : std::string(caption)});
        return true;
    }

    std::string_view rest_;
    int lineNumber_ = 0;
    IndexFault fault_;
};

}  // namespace

IndexReading readCollectionIndex(std::string_view bytes) { return IndexParser(bytes).run(); }

std::string writeCollectionIndex(const CollectionIndex& index) {
    std::string text = std::string(kIndexSignature) + "\r\n";
    for (const auto& group : index.groups) {
        // A blank line precedes each group; the spaces around ']' and '=' vanish again, as the
        // reader trims names and captions.
        text += "\r\n[" + group.folder + "] " + group.caption + "\r\n";
        for (const auto& picture : group.pictures)
            text += picture.fileName + " = " + picture.caption + "\r\n";
    }
    return text;
}

}  // namespace picturechooser
