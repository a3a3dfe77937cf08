#pragma once
// A picture collection as the chooser shows it: the index read from the collection's folder,
// every picture's file looked up on the disk without regard to letter case.
#include <string>
#include <vector>

namespace picturechooser {

struct ChoosablePicture {
    std::string relativeName;  // folder '/' file, as spelt on the disk when found (1252)
    std::string caption;       // code page 1252
    std::string path;          // native path of the file; empty when it is missing
    bool present() const { return !path.empty(); }
};

struct ChoosableGroup {
    std::string caption;  // code page 1252
    std::vector<ChoosablePicture> pictures;
};

struct PictureCollection {
    std::vector<ChoosableGroup> groups;
    int error = 0;       // a PICMARU_ error number; 0 when loaded
    std::string detail;  // for an error: the index's path, the line and the reason (UTF-8)
};

// The largest index file read; a larger file is refused as unreadable.
inline constexpr unsigned long kMaxIndexBytes = 1UL << 20;

// Loads the collection whose index `indexName` lies in `folder` (both code page 1252, as the
// program keeps its paths). A picture whose file is missing stays in its group, not present.
PictureCollection loadPictureCollection(const std::string& folder, const std::string& indexName);

}  // namespace picturechooser
