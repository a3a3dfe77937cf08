/*
 * Builds and atomically writes the single thumbnailer entry for crossword files, and reads back
 * which drawing program an existing entry names.
 */
#include "setup/engine/thumbnailer.h"

#include "platform/fileio.h"
#include "platform/paths.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/filetype.h"

namespace engine {

std::string thumbnailerFile() {
    return platform::xdgDataHome() + "/thumbnailers/trelmo.thumbnailer";
}

std::string thumbnailerText(const std::string& program) {
    // The placeholders are appended before desktopEntryValue, so the whole Exec line is escaped as
    // one value; the MimeType list ends with ";".
    return "[Thumbnailer Entry]\n"
           "TryExec=" +
           desktopEntryValue(program) +
           "\n"
           "Exec=" +
           desktopEntryValue(execLine({program, "--thumbnail"}) + " %i %o %s") +
           "\n"
           "MimeType=" +
           std::string(kCrosswordMimeType) + ";\n";
}

bool writeThumbnailer(const std::string& program) {
    return platform::writeFileAtomically(thumbnailerFile(), thumbnailerText(program));
}

std::string thumbnailerProgram(const std::string& file) {
    // TryExec holds the bare program path, so it is read here rather than parsing the quoted Exec
    // line.
    return readDesktopEntryValue(file, "TryExec");
}

}  // namespace engine
