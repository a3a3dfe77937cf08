/*
 * Checks the MIME package from mimePackageText against the desktop's real shared-mime-info
 * machinery. The package is written under a temporary data home and compiled with
 * update-mime-database. gio is then asked for the content type of each sample file. The test is
 * skipped when either tool is missing.
 */
#include "setup/engine/filetype.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "platform/testsupport/tempfolder.h"

namespace engine {
namespace {
using namespace platform::testing;

// What the desktop's own MIME look-up (GIO, as file managers use it) makes of `file` with the
// type installed under `dataHome`.
std::string contentType(const std::string& dataHome, const std::string& file) {
    // Only the temporary data home and /usr/share are searched, so the result depends on this
    // package and the system's base types alone. The paths are single-quoted for the shell.
    const std::string command = "XDG_DATA_HOME='" + dataHome +
                                "' XDG_DATA_DIRS=/usr/share gio info -a standard::content-type '" +
                                file + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    const std::string key = "standard::content-type: ";
    const auto at = out.find(key);
    // If gio is missing, fails or prints no content type, the result is an empty string, which no
    // case expects.
    if (at == std::string::npos) return "";
    const auto end = out.find('\n', at);
    // If the line has no trailing newline, end is npos and substr takes the rest of the output.
    return out.substr(at + key.size(), end - at - key.size());
}

TEST(CrosswordFileType, FileManagersKnowCrosswordsByTheirContentToo) {
    if (std::system("command -v update-mime-database >/dev/null && command -v gio >/dev/null") != 0)
        GTEST_SKIP() << "needs update-mime-database and gio";
    TempFolder dir;
    writeFile(dir / "share/mime/packages/trelmo-crossword.xml", mimePackageText(9));
    ASSERT_EQ(
        std::system(("update-mime-database '" + dir / "share/mime" + "' 2>/dev/null").c_str()), 0);
    // TRELMO_SOURCE_DIR comes from the build; an empty read means the sample was not found, and
    // the test stops.
    const std::string sample =
        readFile(std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt");
    ASSERT_FALSE(sample.empty());

    struct Case {
        const char* name;
        const char* file;
        std::string content;
        const char* type;
    };
    // Files without the .kzt suffix must be recognised from their first lines, with CRLF or LF
    // line ends. A name with the suffix in capitals matches whatever its content. Text that merely
    // contains "BEGIN\t0" or starts with a plain number must stay text/plain.
    const Case cases[] = {
        {"a crossword without its suffix", "puzzle", sample, kCrosswordMimeType},
        {"the smallest, LF line ends", "small", "1\t1\nBEGIN\t0\n\tBOGSTAV\t\"A\"",
         kCrosswordMimeType},
        {"the largest", "large", "50\t50\r\nBEGIN\t0\r\n", kCrosswordMimeType},
        {"the suffix in capitals, any content", "OLD.KZT", "made elsewhere", kCrosswordMimeType},
        {"a note that mentions a row", "notes", "Rows\nBEGIN\t0 starts the first\n", "text/plain"},
        {"numbers, then text", "numbers", "1234567\nBEGIN\t0\n", "text/plain"},
    };
    for (const auto& c : cases) {
        writeFile(dir / c.file, c.content);
        EXPECT_EQ(contentType(dir / "share", dir / c.file), c.type) << c.name;
    }
}

}  // namespace
}  // namespace engine
