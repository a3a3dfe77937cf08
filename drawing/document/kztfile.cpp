#include "kztfile.h"

#include <optional>

#include "kztreader.h"
#include "picturerecord.h"
#include "plaingrid.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/writefailure.h"
#include "realformat.h"
#include "squarerecord.h"

namespace document {

namespace {

constexpr int kMaxSide = 50;

void appendCodeField(std::string& out, const KodeFelt& field) {
    out += "\r\nKODEFELT";
    appendLayoutEntry(out, field, 0);
    out += '\t';
    appendReal(out, field.reserved);
    out += '\t';
    appendInt(out, field.code);
    out += '\t';
    appendInt(out, field.column);
    out += '\t';
    appendInt(out, field.row);
}

// The eight values of a code field record; false when one is missing.
bool readCodeField(KztReader& in, KodeFelt& field) {
    return in.readReal(field.lineHeight[0]) && in.readInt(field.widthSet[0]) &&
           in.readReal(field.widthRatio[0]) && in.readReal(field.lineRaise[0]) &&
           in.readReal(field.reserved) && in.readInt(field.code) && in.readInt(field.column) &&
           in.readInt(field.row);
}

// Reads the rows; false when a row does not start with BEGIN and the file is read as a
// plain letter grid instead.
bool readRows(KztReader& in, Samling& grid) {
    for (int y = 1; y <= grid.height(); ++y) {
        const std::string_view word = in.readWord();
        // A truncated file keeps the rows read so far.
        if (word.empty()) return true;
        if (word != "BEGIN" && word != "EGIN") return false;
        std::int32_t ignored;
        in.readInt(ignored);
        for (int x = 1; x <= grid.width(); ++x)
            if (ReadSquare(in, grid.at(x, y)) == SquareRead::End) return true;
        in.readWord();
        in.readInt(ignored);
    }
    return true;
}

// Messages are 1252 text; a file name is the system's own (UTF-8) and is converted for them.
std::string messagePath(const std::string& path) { return platform::utf8ToCp1252(path); }

}  // namespace

std::string saveToString(const Crossword& doc) {
    const Samling& grid = doc.grid;
    std::string out;
    // Clue squares dominate the size: text plus 40 numbers of about nine bytes.
    std::size_t guess = 64;
    for (int x = 1; x <= grid.width(); ++x)
        for (int y = 1; y <= grid.height(); ++y) {
            const KPoint& k = grid.at(x, y);
            guess += k.isClue ? k.textView().size() + 420 : 64;
        }
    out.reserve(guess);
    appendInt(out, grid.width());
    out += '\t';
    appendInt(out, grid.height());
    for (int y = 1; y <= grid.height(); ++y) {
        out += "\r\nBEGIN\t";
        appendInt(out, y - 1);
        for (int x = 1; x <= grid.width(); ++x) WriteSquare(out, grid.at(x, y));
        out += "\r\nEND\t";
        appendInt(out, y - 1);
    }
    for (const KodeFelt& field : doc.codeFields) appendCodeField(out, field);
    appendPictures(out, doc.pictures);
    return out;
}

SaveResult Save(Crossword& doc, const std::string& path) {
    std::string reason;
    const platform::WriteError error = platform::replaceFile(path, saveToString(doc), &reason);
    if (error != platform::WriteError::None) {
        // The old file is untouched: the new bytes went to a temporary file first.
        const SaveResult result =
            error == platform::WriteError::CannotOpen || error == platform::WriteError::CannotCreate
                ? SaveResult::CannotOpen
                : SaveResult::CannotWrite;
        const char* text =
            result == SaveResult::CannotOpen ? "Cannot open the file " : "Cannot write the file ";
        platform::showMessage(platform::withWriteFailure(text + messagePath(path), reason), "Error",
                              platform::Icon::Stop);
        return result;
    }
    doc.modified = false;
    doc.untitled = false;
    return SaveResult::Saved;
}

LoadResult loadBytes(Crossword& doc, std::string_view bytes, const LoadOptions& options) {
    KztReader in(bytes);
    std::int32_t width = 0, height = 0;
    if (!in.readInt(width) || !in.readInt(height) || width < 1 || width > kMaxSide || height < 1 ||
        height > kMaxSide) {
        platform::showMessage(
            "Unexpected input\nIt is may not be a kzt-file og ASCII-Crossword file from the w7 ?",
            "Warning", platform::Icon::Stop);
        return LoadResult::Refused;
    }
    Samling grid(width, height);
    if (!readRows(in, grid)) readPlainGrid(in, grid);

    std::vector<KodeFelt> codeFields;
    PictureList pictures;
    for (;;) {
        const std::string_view word = in.readWord();
        if (word == "KODEFELT") {
            // The field is in the list before its values are read: one cut short by the end
            // of the file keeps the values read so far and its defaults for the rest.
            codeFields.emplace_back();
            if (!readCodeField(in, codeFields.back())) break;
        } else if (word == "IMAGES") {
            pictures = readPictures(in, options);
        } else {
            break;
        }
    }
    doc.grid = std::move(grid);
    doc.codeFields = std::move(codeFields);
    doc.pictures = std::move(pictures);
    doc.modified = false;
    doc.untitled = false;
    return LoadResult::Loaded;
}

LoadResult Load(Crossword& doc, const std::string& path, std::string startDir) {
    std::optional<std::string> bytes = platform::readWholeFile(path);
    if (!bytes) {
        platform::showMessage(messagePath(path), "Error - Cannot open", platform::Icon::Stop);
        return LoadResult::Refused;
    }
    LoadOptions options;
    options.crosswordFolder = platform::directoryPart(path, platform::kNativeSeparator);
    options.startDir = std::move(startDir);
    return loadBytes(doc, *bytes, options);
}

}  // namespace document
