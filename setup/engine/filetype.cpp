#include "setup/engine/filetype.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/language.h"

namespace engine {

FileTypeFiles fileTypeFiles() {
    const std::string data = platform::xdgDataHome() + "/";
    const std::string icons = data + "icons/hicolor/scalable/";
    return {data + "mime/", data + "mime/packages/trelmo-crossword.xml",
            icons + "mimetypes/application-x-trelmo-crossword.svg",
            icons + "apps/" + kDrawingProgramIcon + ".svg"};
}

std::string mimePackageText(wizard::LanguageCode language) {
    const char* comment = byLanguage<const char*>(language, "Krydsord", "Kreuzwortr\xC3\xA4tsel",
                                                  "Crucigrama", "Crossword");
    // Globs match without regard to letter case unless marked case-sensitive, so "*.kzt"
    // also finds the "*.KZT" files made on other systems.
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"") +
           kCrosswordMimeType + "\">\n    <comment>" + comment +
           "</comment>\n"
           "    <icon name=\"application-x-trelmo-crossword\"/>\n"
           "    <glob pattern=\"*.kzt\"/>\n"
           // Found by content too, without the suffix: every crossword begins with its width
           // and height (1 to 50, so at most five bytes with the TAB) and then the first row,
           // "\nBEGIN\t0" (after a CR or not). The first byte is a digit.
           "    <magic priority=\"50\">\n"
           "      <match type=\"byte\" value=\"0x30\" mask=\"0xF0\" offset=\"0\">\n"
           "        <match type=\"string\" value=\"\\nBEGIN\\t0\" offset=\"3:6\"/>\n"
           "      </match>\n"
           "    </magic>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

bool entryOpensCrosswords(const std::string& path) {
    const std::string types = ";" + readDesktopEntryValue(path, "MimeType");
    return types.find(";" + std::string(kCrosswordMimeType) + ";") != std::string::npos;
}

void refreshDesktopDatabases(const std::string& applicationsFolder) {
    auto& runner = platform::processes();
    runner.run({"update-mime-database", {fileTypeFiles().mimeFolder}});
    runner.run({"update-desktop-database", {applicationsFolder}});
}

}  // namespace engine
