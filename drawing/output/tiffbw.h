#pragma once
// The black-and-white TIFF writer: a 1- or 4-bit bitmap as an uncompressed 1-bit TIFF stating
// 300 dots per inch, its directory built in an ImageFileDirectory record.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "dibsource.h"
#include "writeresult.h"

namespace output {

// A directory with room for 100 entries, written as count x 12 + 22 bytes: the count, the
// entries, the next directory's offset (0) and the two resolution rationals.
class ImageFileDirectory {
public:
    static constexpr int kRoom = 100;
    enum FieldType : std::uint16_t { Short = 3, Long = 4, Rational = 5 };

    // Every value goes into the entry's value field as a 32-bit little-endian number.
    bool add(std::uint16_t tag, FieldType type, std::uint32_t count, std::uint32_t value);
    void setResolution(std::uint32_t x, std::uint32_t y);
    std::vector<unsigned char> bytes() const;
    int entryCount() const { return count_; }

private:
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    std::int16_t count_ = 0;
    Entry entries_[kRoom] = {};
    std::uint32_t xResolution_[2] = {0, 1};
    std::uint32_t yResolution_[2] = {0, 1};
};

constexpr int kBwPixelOffset = 162;
// Header and directory for W x H pixels (162 bytes).
std::vector<unsigned char> bwTiffHeader(std::uint32_t width, std::uint32_t height);

// Writes `width` x `height` pixels of `dib` to `file`: the width cut to the bitmap's and to a
// multiple of 8, the height to the bitmap's. Refuses compressed bitmaps and depths other than
// 1 and 4 bits with the refusal boxes, writing nothing.
WriteResult writeBwTiff(std::FILE* file, int width, int height, DibSource& dib,
                        const RowProgress& progress = {});

}  // namespace output
