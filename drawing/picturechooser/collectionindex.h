#pragma once
// The index "bmps.ext" of a picture collection: a small code page 1252 text that names the
// pictures and groups them by the collection's sub-folders. The reader works on bytes only
// (no file system) and stops at the first fault with its line and reason.
//
//   Picmaru collection 1          first line, exactly (blanks around it ignored)
//   ; a comment                   blank lines and lines starting with ';' are skipped
//   [A] Arrows                    a group: its sub-folder, then its caption (default: folder)
//   up.bmp = Arrow up             a picture of the group: file name, '=', caption
//   left.bmp                      (default caption: the file name without its extension)
//
// Lines end in CR LF or LF; the last line may lack its end. Folder and file names are single
// names (no '/' or '\', not "." or ".."), unique within their level in any letter case.
#include <string>
#include <string_view>
#include <vector>

namespace picturechooser {

inline constexpr std::string_view kIndexSignature = "Picmaru collection 1";
// Folder + '/' + file name fit the caller's 512-byte buffer with its NUL.
inline constexpr std::size_t kMaxFolderName = 255;
inline constexpr std::size_t kMaxFileName = 255;
inline constexpr std::size_t kMaxCaption = 255;

struct IndexPicture {
    std::string fileName;
    std::string caption;
};

struct IndexGroup {
    std::string folder;
    std::string caption;
    std::vector<IndexPicture> pictures;
};

struct CollectionIndex {
    std::vector<IndexGroup> groups;
};

// A fault of the index: one of the PICMARU_ error numbers, the 1-based line (0 for the whole
// file) and the reason in words.
struct IndexFault {
    int number = 0;
    int line = 0;
    std::string reason;
};

struct IndexReading {
    CollectionIndex index;
    IndexFault fault;  // number 0: the index was read whole
    bool ok() const { return fault.number == 0; }
};

IndexReading readCollectionIndex(std::string_view bytes);

// The text of `index` with CR LF line ends, read back by readCollectionIndex unchanged (names
// and captions are written as given; the caller keeps them within the rules above).
std::string writeCollectionIndex(const CollectionIndex& index);

}  // namespace picturechooser
