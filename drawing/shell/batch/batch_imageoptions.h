#pragma once
// The image options --export and --series share, and the export settings they make for a
// crossword as the export dialog would at opening and OK.
#include <optional>
#include <string>

#include "drawing/output/exportsettings.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"

namespace shell {

enum class OutKind { Tiff, Bmp, Pdf, Svg };

struct ImageOptions {
    std::optional<int> width, height, dpi, zoom;
    bool colour = false;
    std::optional<render::Rgb> background;
};

enum class OptionTaken { Taken, NotAnOption, Bad };

// Takes argv[i] (and the value after it, moving i on) when it is one of the image options:
// --width, --height, --dpi, --zoom, --colour, --background. Bad when the value is missing or
// outside the export dialog's range.
OptionTaken TakeImageOption(int argc, char** argv, int& i, ImageOptions& options);

// Takes a whole number in low..high.
bool ParseInt(const char* text, int low, int high, std::optional<int>& value);

// The kind an output file name asks for by its extension, in any letter case.
std::optional<OutKind> KindOf(const std::string& path);

// The settings of an image file of `kind` (TIFF or BMP) for `view`: the options given, the
// export's defaults otherwise, the height keeping the crossword's proportions.
output::ExportSettings ImageSettingsFor(const ImageOptions& options,
                                        const render::CrosswordView& view, OutKind kind);

}  // namespace shell
