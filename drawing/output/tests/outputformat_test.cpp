/*
 * Checks that a file name's suffix picks an output format only when the given offer includes that
 * format, and that the suffix list in messages follows the same table's order. Suffixes match in
 * any case, and only in the last part of the path.
 */
#include "drawing/output/outputformat.h"

#include <gtest/gtest.h>

namespace output {
namespace {

// Each case pairs a path and an offer with the format expected. A folder with a suffix in front of
// a file without one, as in dir.pdf/cross, gives no format.
TEST(OutputFormat, FileNamesAskForTheFormatsTheCommandOffers) {
    const struct {
        const char* path;
        unsigned offer;
        std::optional<OutputFormat> expected;
    } cases[] = {
        {"cross.tif", kOfferExport, OutputFormat::Tiff},
        {"dir/CROSS.TIFF", kOfferExport, OutputFormat::Tiff},
        {"cross.Bmp", kOfferSeries, OutputFormat::Bmp},
        {"cross.pdf", kOfferExport, OutputFormat::Pdf},
        {"cross.svg", kOfferExport, OutputFormat::Svg},
        {"cross.pdf", kOfferSeries, std::nullopt},  // a series writes images only
        {"cross.svg", kOfferPrintToFile, std::nullopt},
        {"cross.PDF", kOfferPrintToFile, OutputFormat::Pdf},
        {"cross.tif", kOfferVectorExport, std::nullopt},
        {"cross.png", kOfferExport, std::nullopt},
        {"dir.pdf/cross", kOfferExport, std::nullopt},
        {"cross", kOfferExport, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatOfFileName(c.path, c.offer), c.expected) << c.path << " " << c.offer;
}

TEST(OutputFormat, MessagesListTheSuffixesInTableOrder) {
    // The export offer lists all five suffixes; a series lists only the image ones, and printing
    // to a file lists only .pdf.
    EXPECT_EQ(suffixList(kOfferExport), ".tif, .tiff, .bmp, .pdf or .svg");
    EXPECT_EQ(suffixList(kOfferSeries), ".tif, .tiff or .bmp");
    EXPECT_EQ(suffixList(kOfferPrintToFile), ".pdf");
}

}  // namespace
}  // namespace output
