/*
 * Tests the path helpers. Pure string functions split, join and change paths using an explicit
 * separator, and further functions parse drive letters and turn suite paths into UTF-8 native
 * paths. On disk, lookups match file names in any letter case. The PathsOnDisk fixture builds a
 * temporary folder holding names that differ only in case. canonicalPath and absoluteNormalPath
 * are checked against symlinks, to show that a ".." after a link climbs from the link's target.
 * The XDG tests set environment variables for the whole process.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/testsupport/tempfolder.h"

namespace platform {
namespace {

// One row of the split table holds the path, the separator to split on, and the three parts
// expected back.
struct PartsCase {
    const char* path;
    char sep;
    const char* directory;
    const char* fileName;
    const char* extension;
};

TEST(Paths, PartsOfWindowsAndLinuxPaths) {
    // In every row, the directory part keeps its trailing separator or drive colon, so directory
    // plus file name gives back the whole path. The extension starts at the last dot of the file
    // name, so "arkiv.tar.kzt" yields ".kzt", and a dot in a folder name such as "a.b" is ignored.
    const PartsCase cases[] = {
        {"c:\\Crossword\\Bmps\\hus.bmp", '\\', "c:\\Crossword\\Bmps\\", "hus.bmp", ".bmp"},
        {".\\Trelmo.ini", '\\', ".\\", "Trelmo.ini", ".ini"},
        {"d:\\", '\\', "d:\\", "", ""},
        {"d:setup.exe", '\\', "d:", "setup.exe", ".exe"},
        {"Vartel.chm", '\\', "", "Vartel.chm", ".chm"},
        {"c:\\a.b\\noext", '\\', "c:\\a.b\\", "noext", ""},
        {"c:\\x\\arkiv.tar.kzt", '\\', "c:\\x\\", "arkiv.tar.kzt", ".kzt"},
        {"/home/ole/kryds/uge 12.kzt", '/', "/home/ole/kryds/", "uge 12.kzt", ".kzt"},
        {"c:odd", '/', "", "c:odd", ""},  // no drives on '/' paths
        {"/", '/', "/", "", ""},
    };
    for (const PartsCase& c : cases) {
        EXPECT_EQ(directoryPart(c.path, c.sep), c.directory) << c.path;
        EXPECT_EQ(fileNamePart(c.path, c.sep), c.fileName) << c.path;
        EXPECT_EQ(extensionPart(c.path, c.sep), c.extension) << c.path;
    }
}

TEST(Paths, JoinAndReplaceExtension) {
    EXPECT_EQ(joinPath("C:\\Program Files", "CrossWord", '\\'), "C:\\Program Files\\CrossWord");
    // A separator at the end of the first part and another at the start of the second are merged
    // into one.
    EXPECT_EQ(joinPath("C:\\Program Files\\", "\\CrossWord", '\\'), "C:\\Program Files\\CrossWord");
    // An empty base yields the name alone, with no leading separator.
    EXPECT_EQ(joinPath("", "Trelmo.ini", '/'), "Trelmo.ini");
    EXPECT_EQ(joinPath("/opt/suite", "Bmps", '/'), "/opt/suite/Bmps");

    EXPECT_EQ(replaceExtension("c:\\x\\uge.kzt", ".bmp", '\\'), "c:\\x\\uge.bmp");
    // The dot in "x.d" belongs to a folder, so ".tif" is appended rather than replacing anything.
    // An empty extension removes the old one.
    EXPECT_EQ(replaceExtension("c:\\x.d\\uge", ".tif", '\\'), "c:\\x.d\\uge.tif");
    EXPECT_EQ(replaceExtension("/tmp/uge.kzt", "", '/'), "/tmp/uge");
}

TEST(Paths, TrailingSeparators) {
    EXPECT_TRUE(hasTrailingSeparator("c:\\Crossword\\", '\\'));
    EXPECT_FALSE(hasTrailingSeparator("c:\\Crossword", '\\'));
    // Only the given separator counts: a trailing '/' is not trailing when the separator is a
    // backslash.
    EXPECT_FALSE(hasTrailingSeparator("/opt/suite/", '\\'));
    EXPECT_EQ(withTrailingSeparator("C:\\Windows\\Start Menu\\Programs", '\\'),
              "C:\\Windows\\Start Menu\\Programs\\");
    EXPECT_EQ(withTrailingSeparator("/opt/", '/'), "/opt/");
    EXPECT_EQ(withTrailingSeparator("", '/'), "");  // the current folder must not become root

    // Repeated trailing separators are all removed, but a root such as "d:\" or "/" keeps its
    // separator so it still names the root.
    EXPECT_EQ(withoutTrailingSeparator("d:\\CrossWord\\\\", '\\'), "d:\\CrossWord");
    EXPECT_EQ(withoutTrailingSeparator("d:\\", '\\'), "d:\\");
    EXPECT_EQ(withoutTrailingSeparator("\\", '\\'), "\\");
    EXPECT_EQ(withoutTrailingSeparator("/", '/'), "/");
    EXPECT_EQ(withoutTrailingSeparator("/media/cdrom/", '/'), "/media/cdrom");
}

TEST(Paths, DriveLetters) {
    // The letter is returned in upper case. It needs a letter followed by a colon, so a digit, a
    // lone letter or a path with no colon gives nullopt.
    EXPECT_EQ(driveLetter("d:\\setup.exe"), 'D');
    EXPECT_EQ(driveLetter("C:"), 'C');
    EXPECT_EQ(driveLetter("/media/cdrom/setup"), std::nullopt);
    EXPECT_EQ(driveLetter(".\\Trelmo.ini"), std::nullopt);
    EXPECT_EQ(driveLetter("1:\\x"), std::nullopt);
    EXPECT_EQ(driveLetter("c"), std::nullopt);
    // Each occurrence of the first separator is swapped for the second.
    EXPECT_EQ(convertSeparators(".\\Trelmo.ini", '\\', '/'), "./Trelmo.ini");
}

TEST(Paths, NativePathsAreUtf8ComponentByComponent) {
    struct Case {
        const char* name;
        std::string_view suite, native;
    } cases[] = {
        {"ASCII unchanged", "/opt/Crossword Fennix/", "/opt/Crossword Fennix/"},
        {"1252 folder from the build's texts", "/opt/R\xE4tsel Fennix/Draw/",
         "/opt/R\xC3\xA4tsel Fennix/Draw/"},
        {"UTF-8 home from the disk stays, 1252 below it converts",
         "/home/j\xC3\xB6rg/.local/opt/Kryds og Tv\xE6rs",
         "/home/j\xC3\xB6rg/.local/opt/Kryds og Tv\xC3\xA6rs"},
        {"1252 specials", "/x/\x80\x9C", "/x/\xE2\x82\xAC\xC5\x93"},
        {"empty components and ends kept", "//a//", "//a//"},
        {"empty", "", ""},
    };
    // Per the case names, each component is converted on its own. A component that is already
    // UTF-8 stays as it is, while one in Windows-1252 is converted, so a mixed path comes out
    // entirely in UTF-8. Empty components and leading or trailing separators are kept.
    for (const auto& c : cases) EXPECT_EQ(nativePath(c.suite), c.native) << c.name;
}

class PathsOnDisk : public ::testing::Test {
protected:
    // The two spellings of "synkilde.hac" can only coexist on a case-sensitive file system, which
    // makes the lookups choose between them.
    void SetUp() override {
        std::filesystem::create_directory(dir_ + "/Help");
        touch(dir_ + "/TRELMO.INI");
        touch(dir_ + "/trelmo.ini.bak");
        touch(dir_ + "/Help/VARTEL.chm");
        touch(dir_ + "/synkilde.hac");
        touch(dir_ + "/SYNKILDE.HAC");
    }
    // Writing one byte makes the file exist. The temporary stream closes at the end of the
    // statement.
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
    platform::testing::TempFolder temp_{"paths-test"};
    // dir_ must be declared after temp_, because members are initialised in declaration order;
    // otherwise it would read a folder that has not been made yet.
    const std::string dir_ = temp_.dir();
};

TEST_F(PathsOnDisk, FindsFilesInAnyLetterCase) {
    EXPECT_EQ(findFileNoCase(dir_, "Trelmo.ini"), dir_ + "/TRELMO.INI");
    // A trailing separator on the folder and any letter case in the name still find the same file.
    // A mere prefix of the name, an unknown name or a missing folder gives nullopt.
    EXPECT_EQ(findFileNoCase(dir_ + "/", "trelmo.INI"), dir_ + "/TRELMO.INI");
    EXPECT_EQ(findFileNoCase(dir_, "Trelmo.in"), std::nullopt);
    EXPECT_EQ(findFileNoCase(dir_, "Gempoint.cnf"), std::nullopt);
    EXPECT_EQ(findFileNoCase(dir_ + "/missing", "x"), std::nullopt);
    // "../" is not the name of an entry in the folder, so it finds nothing rather than the parent.
    EXPECT_EQ(findFileNoCase(dir_, "../"), std::nullopt);
    // Several spellings: the exact one, else the first in byte order.
    EXPECT_EQ(findFileNoCase(dir_, "synkilde.hac"), dir_ + "/synkilde.hac");
    // With no exact spelling present, the first match in byte order wins. Upper-case letters sort
    // before lower-case ones, so "SYNKILDE.HAC" is chosen.
    EXPECT_EQ(findFileNoCase(dir_, "Synkilde.HAC"), dir_ + "/SYNKILDE.HAC");

    EXPECT_EQ(pathNoCase(dir_, "trelmo.ini"), dir_ + "/TRELMO.INI");
    // When nothing matches, pathNoCase falls back to the name as given, which yields a path for
    // creating the file.
    EXPECT_EQ(pathNoCase(dir_, "Gempoint.cnf"), dir_ + "/Gempoint.cnf");  // to be created

    // Every component is matched in any case, the folder "help" as well as the file name.
    EXPECT_EQ(findPathNoCase(dir_ + "/help/vartel.CHM"), dir_ + "/Help/VARTEL.chm");
    EXPECT_EQ(findPathNoCase(dir_ + "/help/missing.chm"), std::nullopt);
}

TEST_F(PathsOnDisk, RelativeLookupUsesTheCurrentFolder) {
    const auto old = std::filesystem::current_path();
    // The current folder is restored before any check, so a failed expectation cannot leave the
    // process in the temporary folder. The results stay relative, with "./" kept as written.
    std::filesystem::current_path(dir_);
    const auto found = findFileNoCase("", "trelmo.ini");
    const auto nested = findPathNoCase("./HELP/vartel.chm");
    std::filesystem::current_path(old);
    EXPECT_EQ(found, "TRELMO.INI");
    EXPECT_EQ(nested, "./Help/VARTEL.chm");
}

TEST_F(PathsOnDisk, CanonicalPathsResolveTheFoldersLinks) {
    namespace fs = std::filesystem;
    // weakly_canonical resolves any links in the temporary folder's own path, so the expected
    // results are built from the real path.
    const std::string real = fs::weakly_canonical(dir_).string();
    fs::create_directory_symlink(dir_ + "/Help", dir_ + "/link");
    fs::create_symlink(dir_ + "/TRELMO.INI", dir_ + "/ini-link");
    // A trailing separator marks the last component as a folder, so a link there is followed.
    // Without it, the last component is a file name and the link itself is kept. Components
    // missing on disk are appended after "." and ".." are applied, and a trailing separator
    // survives.
    const struct {
        std::string path, canonical;
    } cases[] = {
        {dir_ + "/link/VARTEL.chm", real + "/Help/VARTEL.chm"},
        {dir_ + "/link/", real + "/Help/"},  // a folder: resolved in full
        {dir_ + "/link", real + "/link"},    // a file name: the link itself
        {dir_ + "/ini-link", real + "/ini-link"},
        {dir_ + "/link/../Help/./missing/more/", real + "/Help/missing/more/"},
        {dir_ + "/link/missing.chm", real + "/Help/missing.chm"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(canonicalPath(c.path), c.canonical) << c.path;
}

// A ".." after a link to a folder goes up from the link's target, as opening the path does:
// the result names the same file, never another one beside the link.
TEST_F(PathsOnDisk, AbsolutePathsNameTheFileTheSystemOpens) {
    namespace fs = std::filesystem;
    // canonical can be used here because the temporary folder exists.
    const std::string real = fs::canonical(dir_).string();
    fs::create_directories(dir_ + "/real/sub");
    touch(dir_ + "/real/z.kzt");
    touch(dir_ + "/z.kzt");  // beside the link: the file a text-only ".." would name
    touch(dir_ + "/real/sub/x.kzt");
    fs::create_directory_symlink(dir_ + "/real/sub", dir_ + "/lnk");
    // The prefix is resolved only where a ".." follows a link. "lnk/./../../z.kzt" climbs twice
    // from the link's target, real/sub, and lands in the temporary folder itself. A missing
    // component stops resolution, after which ".." is applied as text.
    const struct {
        std::string path, absolute;
    } cases[] = {
        {"lnk/../z.kzt", real + "/real/z.kzt"},
        {dir_ + "/lnk/../z.kzt", real + "/real/z.kzt"},
        {"lnk/./../../z.kzt", real + "/z.kzt"},
        {"lnk/x.kzt", dir_ + "/lnk/x.kzt"},     // no "..": the link stays as written
        {"missing/../z.kzt", dir_ + "/z.kzt"},  // nothing to resolve
        {"lnk/missing/../x.kzt", dir_ + "/lnk/x.kzt"},
    };
    for (const auto& c : cases) {
        const std::string made = absoluteNormalPath(c.path, dir_);
        EXPECT_EQ(made, c.absolute) << c.path;
        // fs::canonical needs every component to exist, so only the paths without a missing part
        // are compared with the file the system opens.
        if (c.path.find("missing") == std::string::npos) {
            EXPECT_EQ(fs::canonical(made), fs::canonical(fs::path(dir_) / c.path)) << c.path;
        }
    }
    const auto old = fs::current_path();
    fs::current_path(dir_);
    // canonicalPath takes a relative path from the current folder and resolves the ".." after the
    // link the same way.
    const std::string canonical = canonicalPath("lnk/../z.kzt");
    fs::current_path(old);
    EXPECT_EQ(canonical, real + "/real/z.kzt");
}

TEST(Paths, XdgFolders) {
    // setenv with overwrite 1 changes the environment of the whole process, and the values stay
    // set after the test ends.
    setenv("HOME", "/home/ole", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(xdgConfigHome(), "/cfg");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // must be absolute to count
    // The relative value is ignored, and HOME followed by ".config" is used instead.
    EXPECT_EQ(xdgConfigHome(), "/home/ole/.config");
    unsetenv("XDG_DATA_HOME");
    // Unset variables fall back to HOME followed by ".local/share" or ".local/state".
    EXPECT_EQ(xdgDataHome(), "/home/ole/.local/share");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(xdgStateHome(), "/home/ole/.local/state");
}

// A relative path is joined to the base, which here ends in a separator. "." and empty components
// are removed and ".." is applied as text, never rising above "/". A trailing separator is
// dropped, so "cw/" gives "/home/a/cw".
TEST(Paths, AbsoluteNormalPath) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"x.kzt", "/home/a/x.kzt"},
        {"wd/../cw/x.kzt", "/home/a/cw/x.kzt"},
        {"./x.kzt", "/home/a/x.kzt"},
        {"../../../x.kzt", "/x.kzt"},  // nothing above the root
        {"/srv//cw/./y.kzt", "/srv/cw/y.kzt"},
        {"/srv/cw/../../..", "/"},
        {"cw/", "/home/a/cw"},
        {"..", "/home"},
        {"r\xC3\xA6tsel/x..kzt", "/home/a/r\xC3\xA6tsel/x..kzt"},  // only whole ".." components
    };
    for (const auto& c : cases) {
        EXPECT_EQ(absoluteNormalPath(c.path, "/home/a/"), c.expected) << c.path;
    }
}

}  // namespace
}  // namespace platform
