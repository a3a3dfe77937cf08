// The CMYK TIFF writer beside libtiff writing the same pixels as uncompressed separated CMYK
// (the counter `writer_per_libtiff` is their ratio), and the whole export of a 50 x 50
// crossword at 10000 x 10000 CMYK beside writing that many bytes alone (`export_per_write`), and
// beside writing and flushing them to the disk as the export does (`export_per_synced_write`).
#include <benchmark/benchmark.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/benchsupport.h"
#include "drawing/output/tiffcmyk.h"
#include "drawing/output/writecrosswordimage.h"
#include "drawing/render/crosswordview.h"

namespace {

using bench::Clock;
using bench::secondsSince;

const std::string kPath = "/tmp/output_tiff_bench_" + std::to_string(::getpid()) + ".tif";

// A 1912 x 1912 bitmap of mixed colours, greys, black and white: hardly two neighbours alike.
output::MemoryDib& mixedBitmap() {
    static output::MemoryDib dib = [] {
        output::MemoryDib made(1912, 1912, 32);
        for (int y = 0; y < 1912; ++y) {
            unsigned char* row = made.mutableRow(y);
            for (int x = 0; x < 1912; ++x) {
                row[4 * x] = static_cast<unsigned char>(x * 7 + y);
                row[4 * x + 1] = static_cast<unsigned char>(x + y * 3);
                row[4 * x + 2] = static_cast<unsigned char>((x ^ y) & 0xFF);
            }
        }
        return made;
    }();
    return dib;
}

// A 1912 x 1912 bitmap as a painted crossword looks: white squares of 38 pixels, black lines
// of 2, every seventh square light grey, every eleventh yellow, and strokes of black "text".
output::MemoryDib& crosswordBitmap() {
    static output::MemoryDib dib = [] {
        output::MemoryDib made(1912, 1912, 32);
        for (int y = 0; y < 1912; ++y) {
            unsigned char* row = made.mutableRow(y);
            for (int x = 0; x < 1912; ++x) {
                const int square = (x / 38) * 61 + y / 38;
                unsigned char b = 255, g = 255, r = 255;
                if (x % 38 < 2 || y % 38 < 2 || (x % 38 == 19 && y % 38 > 8 && y % 38 < 30))
                    b = g = r = 0;
                else if (square % 11 == 0)
                    b = 0;
                else if (square % 7 == 0)
                    b = g = r = 0xC0;
                row[4 * x] = b;
                row[4 * x + 1] = g;
                row[4 * x + 2] = r;
            }
        }
        return made;
    }();
    return dib;
}

output::MemoryDib& bitmap(bool crossword) { return crossword ? crosswordBitmap() : mixedBitmap(); }

double writeOurs(output::MemoryDib& dib) {
    const auto start = Clock::now();
    std::FILE* file = std::fopen(kPath.c_str(), "wb");
    output::writeCmykTiff(file, 1912, 1912, dib, 300);
    std::fclose(file);
    return secondsSince(start);
}

// libtiff gets the same conversion row by row, then writes the scanline.
double writeLibtiff(output::MemoryDib& dib) {
    const auto start = Clock::now();
    TIFF* tiff = TIFFOpen(kPath.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 1912);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1912);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1912);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0);
    std::vector<unsigned char> row(1912 * 4);
    for (int y = 0; y < 1912; ++y) {
        const unsigned char* pixel = dib.row(1911 - y);
        for (int x = 0; x < 1912; ++x, pixel += 4) {
            const output::Cmyk c = output::pixelToCmyk(pixel[0], pixel[1], pixel[2], pixel[3]);
            row[4 * x] = c.c;
            row[4 * x + 1] = c.m;
            row[4 * x + 2] = c.y;
            row[4 * x + 3] = c.k;
        }
        TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
    }
    TIFFClose(tiff);
    return secondsSince(start);
}

// Argument 0: the mixed bitmap, 1: the crossword-like one.
void BM_CmykWriter(benchmark::State& state) {
    output::MemoryDib& dib = bitmap(state.range(0) != 0);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += writeOurs(dib);
        state.PauseTiming();
        theirs += writeLibtiff(dib);
        state.ResumeTiming();
    }
    std::remove(kPath.c_str());
    state.counters["writer_per_libtiff"] = ours / theirs;
    state.SetBytesProcessed(state.iterations() * 1912LL * 1912 * 4);
}
BENCHMARK(BM_CmykWriter)->ArgName("crossword")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LibtiffCmyk(benchmark::State& state) {
    for (auto _ : state) writeLibtiff(mixedBitmap());
    std::remove(kPath.c_str());
    state.SetBytesProcessed(state.iterations() * 1912LL * 1912 * 4);
}
BENCHMARK(BM_LibtiffCmyk)->Unit(benchmark::kMillisecond);

// The same number of bytes written from one row buffer: what the disk alone takes. `synced`
// also flushes them to the disk before closing, as the export does before its file replaces
// the old one.
double writeBytesAlone(bool synced) {
    const auto start = Clock::now();
    std::FILE* file = std::fopen(kPath.c_str(), "wb");
    std::vector<unsigned char> row(10000 * 4, 0x55);
    std::fwrite(row.data(), 1, 170, file);
    for (int y = 0; y < 10000; ++y) std::fwrite(row.data(), 1, row.size(), file);
    if (synced) {
        std::fflush(file);
        ::fsync(::fileno(file));
    }
    std::fclose(file);
    return secondsSince(start);
}

// A 64 x 64 photograph-like picture: every pixel its own colour, as 24-bit rows of a bitmap
// block (info header, pixels).
std::vector<unsigned char> gradientPicture() {
    constexpr int kSide = 64;
    std::vector<unsigned char> block(40 + kSide * kSide * 3, 0);
    const unsigned char header[16] = {40, 0, 0, 0, kSide, 0, 0, 0, kSide, 0, 0, 0, 1, 0, 24, 0};
    std::copy(header, header + 16, block.begin());
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            unsigned char* pixel = &block[40 + (y * kSide + x) * 3];
            pixel[0] = static_cast<unsigned char>(x * 4);
            pixel[1] = static_cast<unsigned char>(y * 4);
            pixel[2] = static_cast<unsigned char>(255 - x * 2 - y * 2);
        }
    return block;
}

// Argument 1: four pictures of 3 x 3 squares far apart, each separated as a picture.
void BM_WholeExport10000Cmyk(benchmark::State& state) {
    bench::guiApplication();
    render::CrosswordView view = bench::fullCrossword(50);
    if (state.range(0) != 0) {
        for (const int at : {2, 45}) {
            for (const int down : {2, 45}) {
                document::Tegning picture;
                picture.column = at;
                picture.row = down;
                picture.relWidth = picture.relHeight = 3.0f;
                picture.bitmap = gradientPicture();
                view.doc.pictures.push_back(picture);
            }
        }
    }
    const render::DrawSettings settings;
    output::ExportSettings exportSettings;
    exportSettings.width = exportSettings.height = 10000;
    exportSettings.colourMode = output::kColours;
    output::ImageExportOptions options;
    options.useClipboard = false;
    double exportSeconds = 0, writeSeconds = 0, syncedSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        output::WriteCrosswordImage(view, 600, settings, exportSettings, kPath, options);
        exportSeconds += secondsSince(start);
        state.PauseTiming();
        writeSeconds += writeBytesAlone(false);
        syncedSeconds += writeBytesAlone(true);
        state.ResumeTiming();
    }
    std::remove(kPath.c_str());
    state.counters["export_per_write"] = exportSeconds / writeSeconds;
    state.counters["export_per_synced_write"] = exportSeconds / syncedSeconds;
}
BENCHMARK(BM_WholeExport10000Cmyk)
    ->ArgName("pictures")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
