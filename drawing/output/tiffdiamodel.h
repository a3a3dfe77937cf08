#pragma once
// The export dialog without its widgets: the transfer record, the figures it shows, its Update
// and OK checks, the file list and file-name completion. The Qt dialog only shows the record
// and forwards clicks; the command line uses the same rules.
#include <string>
#include <vector>

#include "exportsettings.h"

namespace output {

// The dialog's transfer record: texts as the edit fields hold them.
struct TiffTrans {
    std::string zoom;   // percent
    std::string width;  // pixels
    std::string height;
    std::string widthMm;  // shown only
    std::string heightMm;
    std::string fill;  // shown only
    bool tiff = true;
    bool bmp = false;
    std::string resolution;  // dots per inch
    bool blackAndWhite = true;
    bool colours = false;
    std::vector<std::string> fileNames;  // the file box's list
    std::string fileName;                // its edit text
    std::vector<std::string> directories;
    std::string filter;  // shown under the lists
};

// What the dialog reads from the crossword window.
struct ExportWindowFacts {
    int columns = 1;
    int rows = 1;
    double squeeze = 1.0;
    double zoom = 1.0;
    int squareHeight = 0;
    int clientWidth = 1;
};

// Height that keeps the crossword's proportions: trunc(width x rows / (columns x squeeze)).
int proposedHeight(int width, const ExportWindowFacts& window);
// Size in millimetres with one decimal, from tenths truncated: 1912 at 300 gives "161.8".
std::string millimetreText(int pixels, int resolution);
// How much of the window's width the image is, times the zoom: w x 100 / client width x z %.
std::string fillText(int width, int clientWidth, int zoomPercent);
// The window's zoom after OK: the dialog's percent in single precision when above 0.2.
double zoomAfterOk(int zoomPercent, double windowZoom);
// The name as written: an extension of two or more characters stays; otherwise ".tif" or
// ".bmp" replaces a bare trailing dot or is appended.
std::string completeFileName(const std::string& name, OutputFormat format);
// The leading number of a text, as the dialog reads its fields (0 when there is none).
int fieldValue(const std::string& text, std::size_t maxChars = 5);

enum class FileFilter { Tiff, Bmp, All };

class TiffDiaModel {
public:
    TiffDiaModel(ExportSettings& settings, const ExportWindowFacts& window);

    TiffTrans trans;

    // Fills the record as the dialog opens; lists the previous format's files.
    void open();
    // Update: stores the resolution, checks and stores the width, checks the zoom (range
    // message on failure, false), then recomputes the derived texts.
    bool update();
    // OK: checks the resolution (range message, false: the dialog stays open) and stores it.
    bool ok();
    // After OK: zoom, size, format and colour mode into the settings; the completed file name.
    // `windowZoom` becomes the window's zoom.
    std::string apply(double& windowZoom);

    // The format buttons: check the button, build the filter, refill both lists.
    void selectFilter(FileFilter filter);
    // A directory-list entry: make it the current directory and refill, keeping the extension.
    void chooseDirectory(const std::string& entry);
    // "New Dir.": creates `name` (at most 11 characters) here; then the TIFF listing.
    void newDirectory(const std::string& name);
    // "Delete File": asks, deletes, refills. Nothing when the file text is empty.
    void deleteFile();
    // "View Header": the header box of a ".tif" or ".bmp" file; nothing for other extensions.
    void viewHeader() const;

private:
    void refill();

    ExportSettings& settings_;
    ExportWindowFacts window_;
    std::string extension_ = ".tif";  // of the current filter: ".tif", ".bmp" or ".*"
};

// The texts of "View Header" for the first bytes of a file (shorter files read as zeros).
std::string tiffHeaderText(const std::vector<unsigned char>& bytes);
std::string bmpHeaderText(const std::vector<unsigned char>& bytes);

// The range message "The value %s has to be in between %d and %d" ("Wrong input").
void showRangeMessage(const char* field, int low, int high);

}  // namespace output
