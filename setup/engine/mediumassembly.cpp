/*
 * Assembles the installation medium folder from a MediumSources set, through a Writer that copies
 * or writes each file under the root and remembers every relative path it has handled, so a path
 * is written only once and the first write wins. assembleMedium copies the fixed programs, fonts,
 * start-up picture and icons first. It then walks the manifest and picks each entry's source by
 * its MediumSource kind. Next it fills the picture folders, either from the drawn collection or
 * with generated bitmaps and an index, and gives the other medium folders and the per-language
 * system installers placeholders. Once a write fails, the Writer skips every later text and copy,
 * and the result is its ok state.
 */
#include "setup/engine/mediumassembly.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

#include "setup/engine/filecopy.h"
#include "setup/engine/filetype.h"
#include "setup/engine/manifest.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Appends v as two bytes, low byte first, the byte order of the bitmap header fields; 0x0136 gives
// 0x36 then 0x01.
void put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
// Four bytes, low half first, so the whole value is stored little-endian.
void put32(std::string& b, std::uint32_t v) {
    put16(b, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

// A small 24-bit Windows bitmap: a frame and a diagonal in a colour picked by `seed`.
std::string smallBitmap(int seed) {
    const int w = 24, h = 24;
    // Each pixel row is padded to a multiple of 4 bytes; 24 pixels times 3 bytes is 72, already a
    // multiple, while a width of 25 would give 75 rounded up to 76.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    std::string b = "BM";
    // File size: a 14-byte file header plus a 40-byte info header (54), then the pixel rows; here
    // 54 + 72 * 24 = 1782.
    put32(b, static_cast<std::uint32_t>(54 + rowBytes * h));
    put32(b, 0);
    // The pixel data starts right after the two headers, at offset 54, and the next field is the
    // info header's own size.
    put32(b, 54);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    // One plane and 24 bits per pixel, then no compression and the pixel data size.
    put16(b, 24);
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(rowBytes * h));
    put32(b, 2835);
    put32(b, 2835);
    // No palette: both colour counts are zero, as 24-bit pixels carry their colour directly.
    put32(b, 0);
    put32(b, 0);
    // Pixel bytes are stored blue, green, red; % binds before + and -, so each channel stays in
    // byte range. Seed 7 gives 280 % 256 = 24, 90 + 350 % 166 = 108 and 200 - 210 % 200 = 190.
    const unsigned char colour[3] = {static_cast<unsigned char>(40 * seed % 256),
                                     static_cast<unsigned char>(90 + 50 * seed % 166),
                                     static_cast<unsigned char>(200 - 30 * seed % 200)};
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            const bool ink =
                x == 0 || y == 0 || x == w - 1 || y == h - 1 || x == y || x + y == w - 1 - seed % 3;
            // Pixels without ink are white, 0xFF in all three channels.
            for (int c = 0; c < 3; ++c) row += static_cast<char>(ink ? colour[c] : 0xFF);
        }
        // Pads the row to rowBytes with zero bytes; none are added at width 24.
        row.resize(rowBytes, '\0');
        b += row;
    }
    return b;
}

// Writes files below one root folder and stops at the first failure, keeping its message in the
// caller's error string when one is given.
class Writer {
public:
    Writer(std::string root, std::string* error) : root_(std::move(root)), error_(error) {}

    bool ok() const { return ok_; }

    void text(const std::string& relative, const std::string& bytes) {
        // insert returns false for a path already handled, so a second write of the same relative
        // path is skipped silently; the path counts as handled even if its write then fails.
        if (!ok_ || !written_.insert(relative).second) return;
        const std::string path = root_ + relative;
        makePath(fs::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        // A stream that could not be opened also fails here, so an open failure is reported as
        // well.
        if (!out.flush()) fail("cannot write " + path);
    }

    void copy(const std::string& relative, const std::string& source) {
        if (!ok_ || !written_.insert(relative).second) return;
        const std::string path = root_ + relative;
        makePath(fs::path(path).parent_path());
        // Any outcome other than Copied, including a missing source, counts as a failure.
        if (copyFile(source, path, nullptr) != CopyOutcome::Copied)
            fail("cannot copy " + source + " to " + path);
    }

    // The file `source`, or a placeholder where the build has none ("").
    void copyOrPlaceholder(const std::string& relative, const std::string& source) {
        // With no source, the placeholder names the medium path it stands for.
        if (source.empty())
            text(relative, placeholderText(relative));
        else
            copy(relative, source);
    }

    // Every plain file of the folder `source` into the medium folder `relative`.
    void copyFiles(const std::string& relative, const std::string& source) {
        std::error_code ec;
        fs::directory_iterator entries(source, ec);
        // A folder that cannot be listed fails the whole medium.
        if (ec) return fail("cannot list " + source);
        // Only regular files are copied: sub-folders and entries whose status cannot be read are
        // skipped, so the copy is not recursive.
        for (const auto& entry : entries)
            if (entry.is_regular_file(ec))
                copy(relative + "/" + entry.path().filename().string(), entry.path().string());
    }

private:
    // Only sets the state; error_ may be null, and then the message is dropped.
    void fail(const std::string& message) {
        ok_ = false;
        if (error_) *error_ = message;
    }

    std::string root_;
    std::string* error_;
    // Relative paths already written or attempted, which text and copy check before any work.
    std::set<std::string> written_;
    bool ok_ = true;
};

// Without the drawn collection: three plain pictures in each picture folder and an index that
// names them, so the installed chooser still has a collection to show.
void writePlainPictures(Writer& w) {
    // The index has a header line, then for each picture folder whose last path part is X a line
    // "[X] X" followed by the names 1.bmp, 2.bmp and 3.bmp.
    std::string index = "Picmaru collection 1\r\n";
    // The seed runs on across folders, so seeds 1 to 3 go to the first picture folder and 4 to 6
    // to the next, and each picture looks different.
    int seed = 0;
    for (const auto& folder : mediumFolders()) {
        if (!folder.pictures) continue;
        const std::string group = fs::path(folder.path).filename().string();
        index += "\r\n[" + group + "] " + group + "\r\n";
        for (int i = 1; i <= 3; ++i) {
            const std::string name = std::to_string(i) + ".bmp";
            w.text(std::string(folder.path) + "/" + name, smallBitmap(++seed));
            index += name + "\r\n";
        }
    }
    // The index is written after all the pictures, always to Bmps/bmps.ext.
    w.text("Bmps/bmps.ext", index);
}

// A picture of the drawn collection by its file name; "" without the collection.
std::string collectionPicture(const MediumSources& s, const std::string& name) {
    // An empty result tells the caller to fall back to a generated picture.
    if (s.pictureFolder.empty()) return "";
    for (const auto& folder : mediumFolders()) {
        if (!folder.pictures) continue;
        // Looks in the collection's sub-folder named after each picture folder, in mediumFolders
        // order, and the first regular file found wins; an error on the check counts as not found.
        const fs::path path = fs::path(s.pictureFolder) / fs::path(folder.path).filename() / name;
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path.string();
    }
    return "";
}

}  // namespace

// CRLF line ends; the name is embedded as given, so each placeholder can be told apart by its
// text.
std::string placeholderText(const std::string& name) {
    return "PLACEHOLDER DATA\r\n"
           "This file stands in for \"" +
           name +
           "\", a file of a program outside the crossword "
           "suite's build.\r\nIt was written by the medium assembly so that every setup type "
           "can be installed end to end.\r\n";
}

bool assembleMedium(const std::string& rootFolder, const MediumSources& s, std::string* error) {
    std::string root = rootFolder;
    // root is joined to relative paths by plain concatenation, so "out" becomes "out/".
    if (root.empty() || root.back() != '/') root += '/';
    Writer w(root, error);

    // These fixed files are written first, so a manifest entry with the same path is skipped by
    // the Writer.
    w.copy("setup", s.setupProgram);
    w.copy("UnInst.exe", s.uninstaller);
    w.copy("Fonts/techncln.ttf", s.regularFont);
    w.copy("Fonts/techncli.ttf", s.italicFont);
    w.text("Startup.bmp", smallBitmap(7));
    // The icons come from fixed names in the data folder and land at the medium names that
    // Registration::crosswordFileType copies from.
    w.copy(kMediumProgramIcon, s.dataFolder + "/trelmo.svg");
    w.copy(kMediumTypeIcon, s.dataFolder + "/kzt.svg");

    for (const auto& e : manifest()) {
        std::string relative = e.onMedium();
        // Generator dictionaries lie under "Dic/", and the prefixed path is also used for their
        // data-folder source and their placeholder text.
        if (e.group == Group::GeneratorDictionaries) relative = "Dic/" + relative;
        switch (e.source) {
            case MediumSource::Placeholder:
                w.text(relative, placeholderText(relative));
                break;
            case MediumSource::DrawingProgram:
                w.copy(relative, s.drawingProgram);
                break;
            case MediumSource::DrawingHelp:
                w.copy(relative, s.helpDocument);
                break;
            case MediumSource::DataFile:
                // Data files keep the same relative path inside the data folder as on the medium.
                w.copy(relative, s.dataFolder + "/" + relative);
                break;
            case MediumSource::WordBase:
                // A word base is looked up under its medium path inside the word-base folder;
                // without that folder every word base becomes a placeholder.
                w.copyOrPlaceholder(
                    relative, s.wordBaseFolder.empty() ? "" : s.wordBaseFolder + "/" + relative);
                break;
            case MediumSource::WordBaseLibrary:
                w.copyOrPlaceholder(relative, s.wordBaseLibrary);
                break;
            case MediumSource::PictureChooser:
                w.copyOrPlaceholder(relative, s.pictureChooserLibrary);
                break;
            case MediumSource::Example:
                // The entry named "primero.kzt" gets the first sample, and every other example
                // gets the second.
                w.copy(relative, relative == "primero.kzt" ? s.firstSample : s.secondSample);
                break;
            case MediumSource::SamplePicture:
                // Sample pictures are taken from the folder that holds the first sample.
                w.copy(relative, (fs::path(s.firstSample).parent_path() / relative).string());
                break;
            case MediumSource::ReplacementPicture:
                // Without a collection picture, a generated bitmap with seed 99 is written
                // instead: channels 120, 226 and 30, and 99 % 3 = 0 puts the anti-diagonal at x +
                // y == 23.
                if (const std::string question = collectionPicture(s, "question.bmp");
                    !question.empty())
                    w.copy(relative, question);
                else
                    w.text(relative, smallBitmap(99));
                break;
        }
    }

    // Either generated pictures with their own index, or each picture folder filled from the
    // collection's sub-folder of the same name, plus the collection's index.
    if (s.pictureFolder.empty()) {
        writePlainPictures(w);
    } else {
        for (const auto& folder : mediumFolders())
            if (folder.pictures)
                w.copyFiles(folder.path,
                            s.pictureFolder + "/" + fs::path(folder.path).filename().string());
        w.copy("Bmps/bmps.ext", s.pictureFolder + "/bmps.ext");
    }
    // Every folder that is not a picture folder gets three placeholders, 1.dat to 3.dat.
    for (const auto& folder : mediumFolders()) {
        if (folder.pictures) continue;
        const std::string path = folder.path;
        for (int i = 1; i <= 3; ++i)
            w.text(path + "/" + std::to_string(i) + ".dat",
                   placeholderText(path + "/" + std::to_string(i) + ".dat"));
    }

    // The language folders and program names match those installerCommand builds, so every
    // installer that Finish may start exists on the medium.
    for (const char* language : {"da", "de", "es", "en"}) {
        const std::string l = language;
        w.text("ie5/" + l + "/ie5setup.exe", placeholderText("ie5/" + l + "/ie5setup.exe"));
        w.text("ie5/" + l + "/Dcom95.exe", placeholderText("ie5/" + l + "/Dcom95.exe"));
        w.text("HHUpd/" + l + "/hhupd.exe", placeholderText("HHUpd/" + l + "/hhupd.exe"));
    }
    return w.ok();
}

}  // namespace engine
