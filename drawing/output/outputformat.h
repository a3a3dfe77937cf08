#pragma once
// The output formats in one table: how a file name asks for each, which writer makes it, and
// which commands offer it. The image-file dialog, the PDF and SVG export, --export, --series and
// --print all read their formats from here.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace output {

enum class OutputFormat { Tiff, Bmp, Pdf, Svg, CmykPdf };

// Which writer makes the file: Image paints pixels at a size in pixels (WriteCrosswordImage),
// Vector draws strokes and text at a size on paper (writeVectorImage).
enum class OutputKind { Image, Vector };

// The commands that offer a format, as bits.
enum Offer : unsigned {
    kOfferImageDialog = 1,   // "&Image-file" and a series of images
    kOfferVectorExport = 2,  // "Export as PDF/SVG/CMYK PDF"
    kOfferExport = 4,        // --export
    kOfferSeries = 8,        // --series
    kOfferPrintToFile = 16,  // --print
};

struct OutputFormatInfo {
    OutputFormat format;
    OutputKind kind;
    std::string_view name;                     // "TIFF"
    std::array<std::string_view, 2> suffixes;  // in file names, any letter case; the first is
                                               // the one written
    unsigned offers;
};

inline constexpr std::array<OutputFormatInfo, 5> kOutputFormats{{
    {OutputFormat::Tiff,
     OutputKind::Image,
     "TIFF",
     {".tif", ".tiff"},
     kOfferImageDialog | kOfferExport | kOfferSeries},
    {OutputFormat::Bmp,
     OutputKind::Image,
     "BMP",
     {".bmp", ""},
     kOfferImageDialog | kOfferExport | kOfferSeries},
    {OutputFormat::Pdf,
     OutputKind::Vector,
     "PDF",
     {".pdf", ""},
     kOfferVectorExport | kOfferExport | kOfferPrintToFile},
    {OutputFormat::Svg, OutputKind::Vector, "SVG", {".svg", ""}, kOfferVectorExport | kOfferExport},
    // The PDF in print inks; --export asks for it with --cmyk beside a .pdf name.
    {OutputFormat::CmykPdf, OutputKind::Vector, "CMYK PDF", {".pdf", ""}, kOfferVectorExport},
}};

const OutputFormatInfo& formatInfo(OutputFormat format);

// The format among those `offer` offers that the file name's suffix asks for; none for any
// other suffix or a name without one.
std::optional<OutputFormat> formatOfFileName(const std::string& path, unsigned offer);

// The suffixes `offer` takes, for messages: ".tif, .tiff or .bmp".
std::string suffixList(unsigned offer);

}  // namespace output
