/*
 * Parses the numeric and colour arguments of the batch commands and turns the image options into
 * export settings. Each parser takes one argument's text and writes its optional only when the
 * text passes; on failure the optional keeps its earlier value and the caller gets false.
 * imageSettingsFor starts from the default ExportSettings and overrides each field the user gave.
 */
#include "batch_imageoptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "drawing/output/tiffdiamodel.h"

namespace batch {

// A length other than six is refused before parsing. For example, "FF8000" gives 0xFF8000;
// shifting by 16 leaves 0xFF for red, and the casts keep only the low byte, so green is 0x80 and
// blue 0x00.
bool parseColour(const char* text, std::optional<render::Rgb>& value) {
    if (std::string_view(text).size() != 6) return false;
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(text, &end, 16);
    if (*end != 0) return false;
    value = render::Rgb{static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                        static_cast<unsigned char>(rgb)};
    return true;
}

bool parseInt(const char* option, const char* text, int low, int high, std::optional<int>& value) {
    char* end = nullptr;
    // Clearing errno first means an ERANGE left over from an earlier call cannot be mistaken for
    // an overflow of this number.
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != 0) {
        std::fprintf(stderr, "%s: '%s' is not a whole number\n", option, text);
        return false;
    }
    if (errno == ERANGE || number < low || number > high) {
        std::fprintf(stderr, "%s: the value has to be in between %d and %d, not %s\n", option, low,
                     high, text);
        return false;
    }
    // The range check above comes before this cast, so the value always fits in an int.
    value = static_cast<int>(number);
    return true;
}

bool parseMillimetres(const char* option, const char* text, double low, double high,
                      std::optional<double>& value) {
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // Putting the range test inside a negation also refuses NaN, because every comparison with NaN
    // is false.
    if (end == text || *end != 0 || !(number >= low && number <= high)) {
        std::fprintf(stderr, "%s: the value has to be in between %g and %g millimetres, not %s\n",
                     option, low, high, text);
        return false;
    }
    value = number;
    return true;
}

output::ExportSettings imageSettingsFor(const ImageOptions& options,
                                        const render::CrosswordView& view,
                                        output::OutputFormat format) {
    output::ExportSettings settings;
    if (options.background) settings.background = *options.background;
    // As the dialog proposes at opening and OK takes: the height keeps the proportions.
    output::ExportWindowFacts facts;
    facts.columns = view.doc.dimensions().width;
    facts.rows = view.doc.dimensions().height;
    facts.squeeze = view.squeeze;
    settings.width = options.width.value_or(settings.width);
    // The height must be proposed after the width is settled: with --width 800 and no --height,
    // the proportional height is worked out from 800, not from the default width.
    settings.height = options.height.value_or(output::proposedHeight(settings.width, facts));
    settings.resolution = options.dpi.value_or(settings.resolution);
    settings.format = format;
    settings.colourMode = options.colour ? output::kColours : output::kBlackAndWhite;
    return settings;
}

}  // namespace batch
