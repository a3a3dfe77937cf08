/*
 * Turns a folder and index name into the groups the chooser shows. It checks the folder, finds the
 * index file ignoring case, refuses files over kMaxIndexBytes, then reads and parses the index. It
 * then looks up every group folder and picture file the same case-blind way. A failure returns
 * only a PICMARU_ number and a UTF-8 detail. On success, names are spelt as found on disk, or as
 * the index spells them when they are not found.
 */
#include "drawing/picturechooser/picturecollection.h"

#include <sys/stat.h>

#include "drawing/picturechooser/collectionindex.h"
#include "drawing/picturechooser/picmaru.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/paths.h"

namespace picturechooser {
namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The disk's spelling of a found name back in the program's code page.
std::string asCp1252(const std::string& diskName) {
    // Disk names that are valid UTF-8 are converted; any other bytes are kept as they are.
    return platform::isUtf8(diskName) ? platform::utf8ToCp1252(diskName) : diskName;
}

PictureCollection failed(int error, std::string detail) {
    PictureCollection c;
    c.error = error;
    c.detail = std::move(detail);
    return c;
}

}  // namespace

PictureCollection loadPictureCollection(const std::string& folder, const std::string& indexName) {
    const std::string nativeFolder =
        platform::withoutTrailingSeparator(platform::nativePath(folder), '/');
    // Used only in messages; lookups use nativeFolder.
    const std::string shownFolder = platform::cp1252ToUtf8(folder);
    if (nativeFolder.empty() || !isFolder(nativeFolder))
        return failed(PICMARU_NO_FOLDER, "no folder " + shownFolder);

    const auto indexPath = platform::findFileNoCase(nativeFolder, platform::nativePath(indexName));
    if (!indexPath) {
        return failed(PICMARU_NO_INDEX,
                      "no " + platform::cp1252ToUtf8(indexName) + " in " + shownFolder);
    }
    // The size is checked before reading, so an oversized file is never loaded. If stat fails or
    // the path is not a regular file, this check is skipped and readWholeFile reports the fault.
    struct stat st {};
    if (::stat(indexPath->c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<unsigned long>(st.st_size) > kMaxIndexBytes)
        return failed(PICMARU_INDEX_UNREADABLE, *indexPath + ": larger than 1 MiB");
    std::string why;
    const auto bytes = platform::readWholeFile(*indexPath, &why);
    if (!bytes) return failed(PICMARU_INDEX_UNREADABLE, *indexPath + ": " + why);

    const IndexReading reading = readCollectionIndex(*bytes);
    if (!reading.ok()) {
        // A fault line of 0 means the fault has no line, so the line part is left out.
        const std::string where =
            reading.fault.line ? " line " + std::to_string(reading.fault.line) : std::string();
        return failed(reading.fault.number,
                      *indexPath + where + ": " + platform::cp1252ToUtf8(reading.fault.reason));
    }

    PictureCollection collection;
    for (const IndexGroup& group : reading.index.groups) {
        ChoosableGroup shown{group.caption, {}};
        const auto groupPath =
            platform::findFileNoCase(nativeFolder, platform::nativePath(group.folder));
        const std::string groupName =
            groupPath ? asCp1252(platform::fileNamePart(*groupPath, '/')) : group.folder;
        for (const IndexPicture& picture : group.pictures) {
            std::optional<std::string> file;
            if (groupPath && isFolder(*groupPath))
                file = platform::findFileNoCase(*groupPath, platform::nativePath(picture.fileName));
            const std::string fileName =
                file ? asCp1252(platform::fileNamePart(*file, '/')) : picture.fileName;
            shown.pictures.push_back(
                {groupName + "/" + fileName, picture.caption, file.value_or("")});
        }
        collection.groups.push_back(std::move(shown));
    }
    return collection;
}

}  // namespace picturechooser
