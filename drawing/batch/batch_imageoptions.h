#pragma once
// The image options --export and --series share, and the export settings they make for a
// crossword as the export dialog would at opening and OK.
#include <array>
#include <optional>
#include <string>

#include "batch_arguments.h"
#include "drawing/output/exportsettings.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"

namespace batch {

struct ImageOptions {
    std::optional<int> width, height, dpi, zoom;
    std::optional<double> widthMm, heightMm;  // PDF and SVG: the size on paper
    bool colour = false;
    std::optional<render::Rgb> background;
};

// Takes a whole number in low..high for `option`; says on standard error what is wrong with
// any other value (not a number, or the range it must lie in), as the dialog does.
bool parseInt(const char* option, const char* text, int low, int high, std::optional<int>& value);

// Takes a number of millimetres in low..high for `option`, saying what is wrong otherwise.
bool parseMillimetres(const char* option, const char* text, double low, double high,
                      std::optional<double>& value);

// Takes six hexadecimal digits RRGGBB.
bool parseColour(const char* text, std::optional<render::Rgb>& value);

// The image's size in pixels, for a command whose arguments hold them as `image`, with the
// export dialog's ranges.
template <class Args>
constexpr std::array<Option<Args>, 4> kImageSizeOptions{{
    {"--width", Value::Follows,
     [](Args& a, const char* text) {
         return parseInt("--width", text, 16, 100000, a.image.width);
     }},
    {"--height", Value::Follows,
     [](Args& a, const char* text) {
         return parseInt("--height", text, 1, 100000, a.image.height);
     }},
    {"--dpi", Value::Follows,
     [](Args& a, const char* text) { return parseInt("--dpi", text, 10, 9999, a.image.dpi); }},
    {"--zoom", Value::Follows,
     [](Args& a, const char* text) { return parseInt("--zoom", text, 10, 5000, a.image.zoom); }},
}};

// The image options: its size and its colours.
template <class Args>
constexpr auto kImageOptions =
    join(kImageSizeOptions<Args>,
         std::array<Option<Args>, 2>{{
             {"--colour", Value::None,
              [](Args& a, const char*) {
                  a.image.colour = true;
                  return true;
              }},
             {"--background", Value::Follows,
              [](Args& a, const char* text) { return parseColour(text, a.image.background); }},
         }});

// The size on paper of a PDF or SVG file, in millimetres.
template <class Args>
constexpr std::array<Option<Args>, 2> kPaperSizeOptions{{
    {"--width-mm", Value::Follows,
     [](Args& a, const char* text) {
         return parseMillimetres("--width-mm", text, 10, 5000, a.image.widthMm);
     }},
    {"--height-mm", Value::Follows,
     [](Args& a, const char* text) {
         return parseMillimetres("--height-mm", text, 10, 5000, a.image.heightMm);
     }},
}};

// The settings of an image file of `format` (TIFF or BMP) for `view`: the options given, the
// export's defaults otherwise, the height keeping the crossword's proportions.
output::ExportSettings imageSettingsFor(const ImageOptions& options,
                                        const render::CrosswordView& view,
                                        output::OutputFormat format);

}  // namespace batch
