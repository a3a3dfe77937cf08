#pragma once
// The picture chooser as the program calls it: one call of GetBitMapFileName of the suite's
// library "Picmaru.dll" with the program's fixed texts and sizes. The program loads the real
// library (PicmaruChooser); tests install a scripted one.
#include <string>

namespace shell {

// The arguments of one call, in the library's order after the name buffer.
struct ChooserRequest {
    std::string folder;  // the picture collection's folder
    std::string indexName = "bmps.ext";
    std::string title = "Choose a picture";
    std::string okText = "&OK";
    std::string cancelText = "&Cancel";
    std::string openFileText = "Open &File";
    int width = 500;
    int height = 350;
    int thumbWidth = 80;
    int thumbHeight = 70;
    int columns = 5;
    int rows = 3;
    int spacing = 10;
    int reserved1 = 8062;
    int reserved2 = 100;
};

// Size of the name buffer the library fills, its NUL included.
constexpr int kChooserNameSize = 512;
// The result when the library could not be loaded or lacks the function: an error number of
// our own, outside the library's (0 chosen, 32 file dialog, small positive error numbers).
constexpr int kChooserNotLoaded = -1;

class PictureChooser {
public:
    virtual ~PictureChooser() = default;
    // 0: `name` is the chosen picture relative to the folder, or empty when none was chosen;
    // 32: the user asked for the file dialog; anything else: an error number.
    virtual int GetBitMapFileName(const ChooserRequest& request, std::string& name) = 0;
};

}  // namespace shell
