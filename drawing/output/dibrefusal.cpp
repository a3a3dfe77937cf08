/*
 * Shows a refused bitmap in two message boxes, the reason first with a warning icon and then its
 * information header as text. The header text gives each field in decimal, then the header's bytes
 * in hex.
 */
#include "dibrefusal.h"

#include <algorithm>
#include <cstdio>

#include "platform/messages.h"

namespace output {

std::string infoHeaderText(const BitmapInfoHeader& h) {
    char buffer[64];
    std::string text;
    // Every field is widened to long long, so the single %lld format serves all of them; each line
    // is formatted into the shared 64-byte buffer and appended.
    const auto line = [&](const char* format, long long value) {
        std::snprintf(buffer, sizeof buffer, format, value);
        text += buffer;
    };
    line("biSize %lld\n", h.biSize);
    line("biWidth %lld\n", h.biWidth);
    line("biHeight %lld\n", h.biHeight);
    line("biPlanes %lld\n", h.biPlanes);
    line("biBitCount %lld\n", h.biBitCount);
    // Unsigned fields go through int32 first, so values of 0x80000000 and up print as negative:
    // 0xFFFFFFFF prints as -1.
    line("biCompression %lld\n", static_cast<std::int32_t>(h.biCompression));
    line("biSizeImage %lld\n", static_cast<std::int32_t>(h.biSizeImage));
    line("biXPelsPerMeter %lld\n", h.biXPelsPerMeter);
    line("biYPelsPerMeter %lld\n", h.biYPelsPerMeter);
    line("biClrUsed %lld\n", static_cast<std::int32_t>(h.biClrUsed));
    line("biClrImportant %lld\nMed f\xF8lgende bit-struktur:\n",
         static_cast<std::int32_t>(h.biClrImportant));
    // The header's bytes as signed chars widened to int: 0x80 and up show as ffffff80.
    const std::vector<unsigned char> bytes = headerBytes(h);
    // With the default biSize of 40, 39 of the 40 bytes are listed; a biSize of 1 or less lists
    // none.
    const int shown = std::min<int>(h.biSize - 1, static_cast<int>(bytes.size()));
    for (int i = 0; i < shown; ++i) {
        std::snprintf(buffer, sizeof buffer, " %x",
                      static_cast<unsigned>(static_cast<int>(static_cast<signed char>(bytes[i]))));
        text += buffer;
    }
    return text;
}

void showDibRefusal(std::string_view reason, const BitmapInfoHeader& header) {
    platform::showMessage(reason, "Warning", platform::Icon::Exclamation);
    platform::showMessage(infoHeaderText(header), "BITMAPINFOHEADER");
}

}  // namespace output
