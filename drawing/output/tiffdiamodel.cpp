/*
 * Holds the export dialog's rules over a record of field texts. open() fills the texts from the
 * shared settings and the window facts; update() and ok() parse and range-check fields and store
 * accepted values into the settings; apply() copies the final values and returns the completed
 * file name. The file buttons act on the process's current directory, and each ends in refill,
 * which rebuilds both lists for extension_.
 */
#include "tiffdiamodel.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/messages.h"

namespace output {

namespace fs = std::filesystem;

namespace {

std::string cutTo(const std::string& text, std::size_t chars) { return text.substr(0, chars); }

// Reads `bytes` bytes at `at` as a little-endian integer. Bytes past the vector's end count as
// zero, so a short file reads as zeros. Two-byte values are sign-extended: FF FF gives -1, not
// 65535.
std::int32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        if (at + i < b.size()) value |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    if (bytes == 2) return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Example: width 600, rows 15, columns 12 and squeeze 1.0 give 600 x 15 / 12 = 750. Zero columns
// or squeeze give infinity or NaN, and the negated test catches both and returns 0.
int proposedHeight(int width, const ExportWindowFacts& window) {
    const double height = static_cast<double>(width) * window.rows /
                          (static_cast<double>(window.columns) * window.squeeze);
    if (!(height < 1e9)) return 0;
    return static_cast<int>(height);
}

// Pixels over dots per inch gives inches, and times 254 gives tenths of a millimetre, truncated:
// 600 at 96 gives 1587.5, so 1587 and "158.7". A zero resolution gives "0.0" without dividing.
std::string millimetreText(int pixels, int resolution) {
    if (resolution == 0) return "0.0";
    const long long tenths = static_cast<long long>(static_cast<double>(pixels) / resolution * 254);
    return std::to_string(tenths / 10) + "." + std::to_string(std::llabs(tenths % 10));
}

// Example: width 800, client width 400 and zoom 150 give 800 x 100 / 400 = 200, times 1.5, printed
// "300.0". The cut to five characters drops digits of larger values, so 1234.5 becomes "1234.". A
// client width below 1 counts as 1.
std::string fillText(int width, int clientWidth, int zoomPercent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  width * 100.0 / std::max(1, clientWidth) * zoomPercent * 0.01);
    return cutTo(text, 5);
}

// The percent passes through single precision. 150 gives 1.5; 10 gives 0.1, which is not above
// 0.2, so the window keeps its zoom.
double zoomAfterOk(int zoomPercent, double windowZoom) {
    const float zoom = static_cast<float>(zoomPercent * 0.01);
    return zoom > 0.2 ? static_cast<double>(zoom) : windowZoom;
}

// Only a dot after the last '/' counts as an extension. "grid.x" stays as it is, "grid." loses its
// dot and gets the format's first suffix, and "grid" and "v.1/grid" get that suffix appended.
std::string completeFileName(const std::string& name, OutputFormat format) {
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot >= start && name.size() - dot >= 2) return name;
    std::string completed = name;
    if (dot != std::string::npos && dot >= start) completed.pop_back();  // a bare trailing dot
    return completed + std::string(formatInfo(format).suffixes.front());
}

// Only the first `maxChars` characters are read, the way strtol reads base 10: "123456" gives
// 12345, and "12ab" gives 12.
int fieldValue(const std::string& text, std::size_t maxChars) {
    const std::string cut = cutTo(text, maxChars);
    return static_cast<int>(std::strtol(cut.c_str(), nullptr, 10));
}

void showRangeMessage(const char* field, int low, int high) {
    char text[128];
    std::snprintf(text, sizeof text, "The value %s has to be in between %d and %d", field, low,
                  high);
    platform::showMessage(text, "Wrong input", platform::Icon::Stop);
}

TiffDiaModel::TiffDiaModel(ExportSettings& settings, const ExportWindowFacts& window)
    : settings_(settings), window_(window) {}

// The zoom shows as a truncated percent; the added 0.005 keeps a zoom such as 0.99999 from showing
// 99. On each opening the colour choice is reset to black and white, whatever the settings hold,
// and the resolution keeps only its last four digits.
void TiffDiaModel::open() {
    trans.zoom = std::to_string(static_cast<int>((window_.zoom + 0.005) * 100));
    trans.width = cutTo(std::to_string(settings_.width), 5);
    const int height = proposedHeight(settings_.width, window_);
    trans.height = cutTo(std::to_string(height), 5);
    trans.widthMm = millimetreText(settings_.width, settings_.resolution);
    trans.heightMm = millimetreText(height, settings_.resolution);
    trans.fill = std::to_string(window_.rows * window_.squareHeight + 4);
    trans.resolution = std::to_string(settings_.resolution % 10000);
    trans.blackAndWhite = true;
    trans.colours = false;
    selectFilter(settings_.format == OutputFormat::Tiff ? FileFilter::Tiff : FileFilter::Bmp);
}

// The resolution is stored here without a range check; ok() checks it. After the checks the width
// text is rewritten from its parsed value, so "0800" shows as "800".
bool TiffDiaModel::update() {
    settings_.resolution = fieldValue(trans.resolution);
    const int width = fieldValue(trans.width);
    if (width < 16) {
        showRangeMessage("Horizontal width", 16, 100000);
        return false;
    }
    settings_.width = width;  // kept even when the zoom is then refused
    const int zoom = fieldValue(trans.zoom);
    if (zoom < 10 || zoom > 5000) {
        showRangeMessage("Zoom", 10, 5000);
        return false;
    }
    trans.width = std::to_string(width);
    const int height = proposedHeight(width, window_);
    trans.height = cutTo(std::to_string(height), 5);
    trans.widthMm = millimetreText(width, settings_.resolution);
    trans.heightMm = millimetreText(fieldValue(trans.height), settings_.resolution);
    trans.fill = fillText(width, window_.clientWidth, zoom);
    return true;
}

bool TiffDiaModel::ok() {
    const int resolution = fieldValue(trans.resolution);
    if (resolution < 10 || resolution > 9999) {
        showRangeMessage("DPI", 10, 9999);
        return false;
    }
    settings_.resolution = resolution;
    return true;
}

// The file-name text is cut to 125 characters before its suffix is completed.
std::string TiffDiaModel::apply(double& windowZoom) {
    windowZoom = zoomAfterOk(fieldValue(trans.zoom), windowZoom);
    settings_.width = fieldValue(trans.width);
    settings_.height = fieldValue(trans.height);
    settings_.format = trans.tiff ? OutputFormat::Tiff : OutputFormat::Bmp;
    settings_.colourMode = trans.blackAndWhite ? kBlackAndWhite : kColours;
    return completeFileName(cutTo(trans.fileName, 125), settings_.format);
}

void TiffDiaModel::selectFilter(FileFilter filter) {
    if (filter == FileFilter::Tiff) {
        trans.tiff = true;
        trans.bmp = false;
        extension_ = formatInfo(OutputFormat::Tiff).suffixes.front();
    } else if (filter == FileFilter::Bmp) {
        trans.tiff = false;
        trans.bmp = true;
        extension_ = formatInfo(OutputFormat::Bmp).suffixes.front();
    } else {
        extension_ = ".*";
    }
    refill();
}

void TiffDiaModel::refill() {
    std::error_code error;
    const std::string dir = fs::current_path(error).string();
    trans.filter = cutTo(dir + (dir.size() <= 3 ? "*" : "/*") + extension_, 50);
    trans.fileNames.clear();
    trans.directories.clear();
    std::vector<std::string> dirs;
    for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // An error from is_directory sets the shared error code, which also ends the loop. A file
        // is listed only when its name is longer than the extension and ends with it in any letter
        // case.
        if (it->is_directory(error)) {
            dirs.push_back(name);
        } else if (extension_ == ".*" ||
                   (name.size() > extension_.size() &&
                    platform::equalsNoCase(name.substr(name.size() - extension_.size()),
                                           extension_))) {
            trans.fileNames.push_back(name);
        }
    }
    std::sort(trans.fileNames.begin(), trans.fileNames.end());
    std::sort(dirs.begin(), dirs.end());
    if (fs::current_path(error) != fs::current_path(error).root_path()) trans.directories = {".."};
    trans.directories.insert(trans.directories.end(), dirs.begin(), dirs.end());
    trans.directories.push_back("/");  // the one drive
}

// The current directory belongs to the process, so later relative names, such as those of
// deleteFile and viewHeader, resolve against it. A failed change leaves the directory as it was,
// and the lists are refilled anyway.
void TiffDiaModel::chooseDirectory(const std::string& entry) {
    std::error_code error;
    fs::current_path(entry, error);
    refill();
}

void TiffDiaModel::newDirectory(const std::string& name) {
    std::error_code error;
    if (!name.empty()) fs::create_directory(cutTo(name, 11), error);  // a failure is not reported
    trans.fileName.clear();  // the file box is emptied and refilled
    selectFilter(FileFilter::Tiff);
}

void TiffDiaModel::deleteFile() {
    if (trans.fileName.empty()) return;
    if (platform::showMessage(trans.fileName, "Do you want to delete ?", platform::Icon::Question,
                              platform::Buttons::YesNo) == platform::Answer::Yes) {
        if (std::remove(trans.fileName.c_str()) != 0) {
            char text[64];
            std::snprintf(text, sizeof text, "Error - No deleting\nErr_kode %d", errno);
            platform::showMessage(text, "Error in delete", platform::Icon::Stop);
        }
    }
    trans.fileName.clear();  // the file box is emptied and refilled: OK would make it again
    refill();
}

// The extension is compared exactly, so ".TIF" shows nothing. The vector is shrunk to the bytes
// actually read, and the dump helpers read any missing bytes as zero.
void TiffDiaModel::viewHeader() const {
    const std::size_t dot = trans.fileName.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : trans.fileName.substr(dot);
    if (extension != ".tif" && extension != ".bmp") return;
    std::ifstream in(trans.fileName, std::ios::binary);
    if (!in) return;
    std::vector<unsigned char> bytes(extension == ".tif" ? 8 + 1202 : 14);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (extension == ".tif")
        platform::showMessage(tiffHeaderText(bytes), "IFD");
    else
        platform::showMessage(bmpHeaderText(bytes), "BITMAPFILEHEADER");
}

// The entry count comes from bytes 8 and 9. Entries of 12 bytes follow from byte 10: tag, type,
// length and value. The loop shows the count plus three entries, at most 20. A count of 10 gives
// 13 lines, 30 gives 20, and -3 or less gives none.
std::string tiffHeaderText(const std::vector<unsigned char>& bytes) {
    char line[128];
    const int count = le(bytes, 8, 2);
    std::snprintf(line, sizeof line, "EntryCount %d\n", count);
    std::string text = line;
    for (int i = 0; i < count + 3 && i < 20; ++i) {
        const std::size_t at = 10 + 12 * static_cast<std::size_t>(i);
        std::snprintf(line, sizeof line, "%d: Tag: %d, Type: %d, len: %d, val: %d\n", i,
                      le(bytes, at, 2), le(bytes, at + 2, 2), le(bytes, at + 4, 4),
                      le(bytes, at + 8, 4));
        text += line;
    }
    return text;
}

// The BMP file-header fields in order: two type characters, a four-byte size, two two-byte
// reserved fields and the four-byte pixel-data offset. The unsigned casts undo le's sign
// extension, so FF FF shows as 65535.
std::string bmpHeaderText(const std::vector<unsigned char>& bytes) {
    char text[160];
    const auto byte = [&](std::size_t at) { return at < bytes.size() ? bytes[at] : 0; };
    std::snprintf(text, sizeof text, "Type %c%c\nSize %ld\nRes1 %u\nRes2 %u\nOffbit %lu", byte(0),
                  byte(1), static_cast<long>(le(bytes, 2, 4)),
                  static_cast<unsigned>(static_cast<std::uint16_t>(le(bytes, 6, 2))),
                  static_cast<unsigned>(static_cast<std::uint16_t>(le(bytes, 8, 2))),
                  static_cast<unsigned long>(static_cast<std::uint32_t>(le(bytes, 10, 4))));
    return text;
}

}  // namespace output
