#pragma once
// The image-export settings of one run of the program, shared by every crossword window and
// never written to the settings file: each run starts from these defaults.
#include <array>

#include "drawing/render/fontdescription.h"
#include "outputformat.h"

namespace output {

constexpr int kBlackAndWhite = 2;  // colour modes, stored as colour counts
constexpr int kColours = 256;

struct ExportSettings {
    int width = 1912;  // pixels
    int height = 1912;
    int resolution = 300;                      // dots per inch, 10 to 9999
    OutputFormat format = OutputFormat::Tiff;  // TIFF or BMP
    int colourMode = kBlackAndWhite;
    render::Rgb background = render::kWhite;
    std::array<render::Rgb, 16> customColours{};  // the colour chooser's, all black at start
};

}  // namespace output
