/*
 * Loads Windows bitmap files into a Tegning and keeps every byte after the 14-byte file header as
 * one block. readBitmapHeader later reads the core or info header from that block and checks that
 * the colour table and, for uncompressed pixels, every row fit. PlacePicture builds a Tegning,
 * whose constructor loads the file, then replaces the picture at that square or appends it to the
 * list.
 */
#include "tegning.h"

#include <algorithm>
#include <cstring>

#include "bitmapblock.h"
#include "platform/fileio.h"
#include "platform/messages.h"

namespace document {

namespace {

// The file header is 14 bytes and the old core header 12. Info headers shorter than 16 bytes are
// refused.
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kCoreHeader = 12;
constexpr std::size_t kMinInfoHeader = 16;

}  // namespace

Tegning::Tegning(int atColumn, int atRow, std::string file)
    : column(atColumn), row(atRow), path(std::move(file)) {
    // When the file cannot be opened, ReadBitmapFile has already shown its own message, so two
    // messages appear.
    if (!ReadBitmapFile(*this, this->path))
        platform::showMessage(this->path, "Cannot open DIB/BMP-file", platform::Icon::Exclamation);
}

bool readBitmapBytes(Tegning& picture, std::string_view file) {
    picture.bitmap.clear();
    if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M') return false;
    // The block is the rest of the file, whatever the header's size field says.
    const std::string_view block = file.substr(kFileHeader);
    if (block.size() < 4) return false;
    std::vector<unsigned char> bytes(block.begin(), block.end());
    const std::uint32_t headerSize = blockU32(bytes, 0);
    // A size of 12 is the core header. Sizes 13 to 15 and anything below 12 are refused.
    if (headerSize != kCoreHeader && headerSize < kMinInfoHeader) return false;
    picture.bitmap = std::move(bytes);
    return true;
}

bool ReadBitmapFile(Tegning& picture, const std::string& path) {
    picture.bitmap.clear();
    const std::optional<std::string> file = platform::readWholeFile(path);
    if (!file) {
        platform::showMessage(path, "Error - Cannot open", platform::Icon::Exclamation);
        return false;
    }
    return readBitmapBytes(picture, *file);
}

bool readBitmapHeader(const std::vector<unsigned char>& block, BitmapInfo& info) {
    if (block.size() < 4) return false;
    const std::uint32_t headerSize = blockU32(block, 0);
    info = BitmapInfo{};
    std::uint64_t colours = 0;
    if (headerSize == kCoreHeader) {
        if (block.size() < kCoreHeader) return false;
        info.width = blockU16(block, 4);
        info.height = blockU16(block, 6);
        info.bitCount = blockU16(block, 10);
        info.colourEntrySize = 3;
        // Only 1 to 8 bits per pixel have a colour table: 2 to the bitCount entries.
        if (info.bitCount <= 8) colours = std::uint64_t{1} << info.bitCount;
    } else {
        if (headerSize < kMinInfoHeader || headerSize > block.size()) return false;
        // The low 16 bits, unsigned: a width or height up to 65535. A negative 32-bit
        // height is a top-down bitmap; its rows are the low 16 bits of the magnitude.
        info.width = blockU16(block, 4);
        const auto height = static_cast<std::int32_t>(blockU32(block, 8));
        // For example, a height of -20 becomes 0u - 0xFFFFFFEC = 20 and then -20. A height of
        // -70000 keeps 70000 & 0xFFFF = 4464 and becomes -4464.
        info.height = height < 0
                          ? -static_cast<int>((0u - static_cast<std::uint32_t>(height)) & 0xFFFF)
                          : blockU16(block, 8);
        info.bitCount = blockU16(block, 14);
        info.colourEntrySize = 4;
        // The top bit is masked so the code stays a non-negative int.
        if (headerSize >= 20) info.compression = static_cast<int>(blockU32(block, 16) & 0x7fffffff);
        // The used-colours field at byte 32 exists only in headers of 36 bytes or more. When it is
        // non-zero, it overrides the 2-to-the-bitCount count.
        const std::uint32_t used = headerSize >= 36 ? blockU32(block, 32) : 0;
        if (used != 0)
            colours = used;
        else if (info.bitCount <= 8)
            colours = std::uint64_t{1} << info.bitCount;
    }
    info.headerSize = static_cast<int>(headerSize);
    // The sums are 64-bit, so a large used-colours field cannot wrap past the block size test.
    const std::uint64_t tableBytes = colours * static_cast<std::uint64_t>(info.colourEntrySize);
    std::uint64_t offset = headerSize + tableBytes;
    // 16 and 32 bits with bit-field masks: three masks follow a plain 40-byte header.
    if (info.compression == 3 && headerSize == 40) offset += 12;
    if (offset > block.size()) return false;
    info.colourCount = static_cast<int>(colours);
    info.pixelOffset = static_cast<std::size_t>(offset);
    // colourCount and pixelOffset are already filled even when this test refuses the header.
    if (info.width <= 0 || info.height == 0 || info.bitCount == 0) return false;
    if (info.compression == 0 || info.compression == 3) {
        // Rows are padded to 4 bytes. For example, width 13 at 24 bits gives (312 + 31) / 32 * 4 =
        // 40 bytes.
        const std::uint64_t rowBytes =
            (static_cast<std::uint64_t>(info.width) * info.bitCount + 31) / 32 * 4;
        const std::uint64_t rows =
            static_cast<std::uint64_t>(info.height < 0 ? -info.height : info.height);
        if (offset + rowBytes * rows > block.size()) return false;
    }
    return true;
}

Tegning* FindPicture(PictureList& list, int column, int row) {
    // The first match in placing order wins, and later ones at the same square are not looked at.
    auto it = std::find_if(list.begin(), list.end(), [&](const Tegning& picture) {
        return picture.column == column && picture.row == row;
    });
    return it == list.end() ? nullptr : &*it;
}

bool PlacePicture(PictureList& list, int column, int row, const std::string& path,
                  const PictureCheck& check) {
    // The crossword file keeps a path on a line of its own after skipping blanks.
    const bool storable = !path.empty() && path.find_first_of("\r\n") == std::string::npos &&
                          path.front() != ' ' && path.front() != '\t';
    if (!storable) {
        platform::showMessage(path, "Cannot open DIB/BMP-file", platform::Icon::Exclamation);
        return false;
    }
    Tegning picture(column, row, path);
    // The constructor has already shown a message for a bitmap it could not load.
    if (!picture.hasBitmap()) return false;
    if (check && !check(picture)) return false;
    // Replacing in place keeps the old picture's position in the placing order.
    if (Tegning* old = FindPicture(list, column, row))
        *old = std::move(picture);
    else
        list.push_back(std::move(picture));
    return true;
}

}  // namespace document
