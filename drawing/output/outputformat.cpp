/*
 * Lookups over the kOutputFormats table: a format's row, the format a file name's suffix selects
 * among the offered formats, and the offered suffixes as a list for messages.
 */
#include "outputformat.h"

#include "platform/text.h"

namespace output {

const OutputFormatInfo& formatInfo(OutputFormat format) {
    for (const OutputFormatInfo& info : kOutputFormats)
        if (info.format == format) return info;
    // A format absent from the table falls back to the first row, TIFF.
    return kOutputFormats.front();
}

// Table order decides ties: with PDF and CMYK PDF both offered, ".pdf" gives Pdf, the earlier row.
std::optional<OutputFormat> formatOfFileName(const std::string& path, unsigned offer) {
    for (const OutputFormatInfo& info : kOutputFormats) {
        if ((info.offers & offer) == 0) continue;
        for (std::string_view suffix : info.suffixes)
            if (!suffix.empty() && platform::endsWithNoCase(path, suffix)) return info.format;
    }
    return std::nullopt;
}

std::string suffixList(unsigned offer) {
    std::string list, last;
    for (const OutputFormatInfo& info : kOutputFormats) {
        if ((info.offers & offer) == 0) continue;
        for (std::string_view suffix : info.suffixes) {
            if (suffix.empty()) continue;
            // Each suffix is held back one step so the last can be joined with " or ": .tif,
            // .tiff, .bmp gives ".tif, .tiff or .bmp". One suffix gives itself alone, and none
            // gives an empty string.
            if (!last.empty()) list += (list.empty() ? "" : ", ") + last;
            last = suffix;
        }
    }
    return list.empty() ? last : list + " or " + last;
}

}  // namespace output
