/*
 * Tests the registry emulation, in which RegistryKey objects name a hive and a key path inside one
 * text store in REGEDIT4 format. Each test places the store in a temporary folder. create makes a
 * key and every missing level above it, open only looks keys up, and each write updates the store
 * file. Names match in any case while the first spelling is kept. Hand-written files with odd or
 * broken lines are read and preserved across a rewrite, writers in separate processes lose
 * nothing, and a store that cannot be read is reported and never replaced.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fileio.h"
#include "platform/registryfile.h"
#include "platform/testsupport/tempfolder.h"

namespace platform {
namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override { store_ = dir_ + "/registry.reg"; }

    // Every key carries the store path, so keys made in different calls share one file.
    RegistryKey root(Hive hive) const { return RegistryKey(hive, store_); }
    void writeStore(const std::string& text) const {
        // Binary mode passes the bytes through unchanged, so each test's mix of CRLF and LF line
        // ends reaches the store as written.
        std::ofstream(store_, std::ios::binary) << text;
    }
    // A missing store reads as "<missing>", so a failed comparison tells it apart from an empty
    // file.
    std::string storeText() const { return readWholeFile(store_).value_or("<missing>"); }

    platform::testing::TempFolder temp_{"registry-test"};
    const std::string dir_ = temp_.dir();
    std::string store_;
};

TEST_F(Registry, WritesTheRegeditFormatAndReadsItBack) {
    // create returns an optional key. It also makes each missing level, which is why the expected
    // text holds empty sections for the parents.
    const auto tegninger = root(Hive::ClassesRoot).create("Trelmo.Application\\Tegninger");
    ASSERT_TRUE(tegninger);
    EXPECT_TRUE(tegninger->writeString("", "c:\\Crossword\\Bmps"));
    const auto language =
        root(Hive::LocalMachine).create("SOFTWARE\\CrossWord Fennix\\Quenzor\\Language");
    ASSERT_TRUE(language);
    EXPECT_TRUE(language->writeDword("MainLanguage", 10));
    EXPECT_TRUE(language->writeString("Say \"hi\"", "a\\\"b"));
    EXPECT_TRUE(root(Hive::CurrentUser).create("Software")->writeDword("Max", 0xFFFFFFFFu));

    // The expected text begins with the header and a blank line, and every section is followed by
    // a blank line. The default value is written as "@", backslashes and quotes are escaped in
    // names and strings, and DWORDs are eight lower-case hex digits.
    EXPECT_EQ(storeText(),
              "REGEDIT4\r\n"
              "\r\n"
              "[HKEY_CLASSES_ROOT\\Trelmo.Application]\r\n"
              "\r\n"
              "[HKEY_CLASSES_ROOT\\Trelmo.Application\\Tegninger]\r\n"
              "@=\"c:\\\\Crossword\\\\Bmps\"\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\CrossWord Fennix]\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\CrossWord Fennix\\Quenzor]\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\CrossWord Fennix\\Quenzor\\Language]\r\n"
              "\"MainLanguage\"=dword:0000000a\r\n"
              "\"Say \\\"hi\\\"\"=\"a\\\\\\\"b\"\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software]\r\n"
              "\"Max\"=dword:ffffffff\r\n"
              "\r\n");

    const auto reopened = root(Hive::ClassesRoot).open("trelmo.application")->open("TEGNINGER");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->readString(""), "c:\\Crossword\\Bmps");
    // path() uses the spelling given to open, while the lookup itself ignores case.
    EXPECT_EQ(reopened->path(), "HKEY_CLASSES_ROOT\\trelmo.application\\TEGNINGER");
    const auto lang =
        root(Hive::LocalMachine).open("software\\crossword fennix\\QUENZOR\\language");
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->readDword("mainlanguage"), 10u);
    EXPECT_EQ(lang->readString("Say \"hi\""), "a\\\"b");
    // A value of the other type reads as nullopt; it is not converted.
    EXPECT_EQ(lang->readString("MainLanguage"), std::nullopt);  // wrong type
    EXPECT_EQ(lang->readDword("Say \"hi\""), std::nullopt);
    EXPECT_EQ(root(Hive::CurrentUser).open("software")->readDword("max"), 0xFFFFFFFFu);
}

TEST_F(Registry, ReadsNeverCreate) {
    int code = 0;
    // The code pointer receives the reason for a failure. A failed open does not create the store
    // file.
    EXPECT_FALSE(root(Hive::ClassesRoot).open("Trelmo.Application\\Tegninger", &code));
    EXPECT_EQ(code, kRegistryNotFound);
    EXPECT_FALSE(std::filesystem::exists(store_));
    // A doubled backslash makes an empty component, which is reported as a bad name rather than as
    // not found.
    EXPECT_FALSE(root(Hive::ClassesRoot).open("a\\\\b", &code));
    EXPECT_EQ(code, kRegistryBadName);
    // The empty path opens the hive root even when there is no store, but reading its default
    // value finds nothing.
    EXPECT_TRUE(root(Hive::ClassesRoot).open(""));  // the hive root always exists
    EXPECT_EQ(root(Hive::ClassesRoot).readString(""), std::nullopt);
}

TEST_F(Registry, ValuesKeepTheirOrderAndAreReplacedInPlace) {
    const RegistryKey key =
        *root(Hive::LocalMachine).create("SOFTWARE\\CrossWord Fennix\\CDROM\\Install");
    key.writeString("Path", "d:\\");
    key.writeString("VersionDate", "2003-01-05");
    // A name that matches an existing value in another case replaces its data in place, keeping
    // the first spelling and the first position.
    key.writeString("path", "e:\\");  // same name in another case
    const auto values = key.values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "Path");
    EXPECT_EQ(values[0].text, "e:\\");
    EXPECT_EQ(values[1].name, "VersionDate");

    EXPECT_TRUE(key.deleteValue("PATH"));
    EXPECT_FALSE(key.deleteValue("PATH"));
    EXPECT_EQ(key.firstValue()->name, "VersionDate");
    // The string with a line break is refused, so one value remains.
    EXPECT_FALSE(key.writeString("Bad", "line\r\nbreak"));
    EXPECT_EQ(key.values().size(), 1u);
}

TEST_F(Registry, DeletesKeyByKeyChildrenFirst) {
    const RegistryKey classes = root(Hive::ClassesRoot);
    classes.create("Trelmo.Application\\DefaultIcon")->writeString("", "/opt/Trelmo");
    classes.create("Trelmo.Application\\Tegninger")->writeString("", "/opt/Bmps");
    classes.create("Trelmo.Document.1\\DefaultIcon")->writeString("", "/opt/Trelmo,1");
    classes.create(".KZT")->writeString("", "Trelmo.Document.1");
    classes.create("Other")->writeString("", "stays");

    // A key with subkeys cannot be deleted, so the loop deletes from the leaves upward. ".kzt"
    // matches ".KZT" in any case, and a second delete of the same key fails.
    EXPECT_FALSE(classes.deleteKey("Trelmo.Application"));  // still has subkeys
    EXPECT_TRUE(classes.open("Trelmo.Application\\Tegninger"));
    for (const char* key :
         {"Trelmo.Application\\DefaultIcon", "Trelmo.Application\\Tegninger",
          "Trelmo.Document.1\\DefaultIcon", "Trelmo.Application", "Trelmo.Document.1", ".kzt"}) {
        EXPECT_TRUE(classes.deleteKey(key)) << key;
    }
    EXPECT_FALSE(classes.deleteKey(".KZT"));
    EXPECT_EQ(classes.subkeys(), std::vector<std::string>{"Other"});
    EXPECT_EQ(classes.open("Other")->readString(""), "stays");
}

TEST_F(Registry, HandWrittenFileReadsAndSurvivesAWrite) {
    writeStore(
        "\xEF\xBB\xBFREGEDIT4\r\n"
        "; written by hand\r\n"
        "\r\n"
        "\r\n"
        "[hkey_classes_root\\Trelmo.Application\\Tegninger]\n"  // no levels above, lower case
        "\"First\"=\"named first\"\n"
        "@=\"/srv/bmps\"\n"
        "garbage line\n"
        "\"Blob\"=hex:01,02,\\\n"
        "  03\n"
        "\"Expand\"=hex(2):25,48,4f,4d,45,25,2f,78,\\\n"
        "  00\n"
        "\"Broken\"=\"no end quote\n"
        "\"Num\"=dword:zz\n"
        "[HKEY_USERS\\.DEFAULT\\Keep]\r\n"
        "\"X\"=\"1\"\r\n"
        "[HKEY_CLASSES_ROOT\\Trelmo.Application\\tegninger]\r\n"  // repeated: merged, later wins
        "\"First\"=\"changed\"\r\n"
        "[HKEY_CLASSES_ROOT\\Half");  // cut off in the middle

    const RegistryKey classes = root(Hive::ClassesRoot);
    const auto key = classes.open("Trelmo.Application\\Tegninger");
    ASSERT_TRUE(key);
    // A section for a subkey implies that its parent keys exist, even without sections of their
    // own.
    EXPECT_TRUE(classes.open("Trelmo.Application"));  // implied by its subkey
    EXPECT_EQ(key->readString(""), "/srv/bmps");
    // hex(2) data, joined across the line that ends in a backslash, is read as an expand string
    // whose text ends at the zero byte.
    EXPECT_EQ(key->readString("Expand"), "%HOME%/x");
    // Binary data is not a string, so readString gives nullopt.
    EXPECT_EQ(key->readString("Blob"), std::nullopt);
    const auto first = key->firstValue();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "First");
    // Repeated sections for one key, in any case, are merged. A later value of the same name
    // replaces the data while keeping the earlier position.
    EXPECT_EQ(first->text, "changed");
    // windowsType gives 1 for a string, 2 for an expand string and 3 for binary data.
    const std::pair<const char*, int> types[] = {{"", 1}, {"Blob", 3}, {"Expand", 2}};
    for (const auto& [name, type] : types) {
        for (const RegistryValue& v : key->values()) {
            if (v.name == name) {
                EXPECT_EQ(v.windowsType(), type) << name;
            }
        }
    }
    // A section cut off before its ']' still yields the key "Half", and keys of other hives do not
    // appear under the classes root.
    EXPECT_EQ(classes.subkeys(), (std::vector<std::string>{"Trelmo.Application", "Half"}));

    // A write rewrites the whole store. The loop checks that comments, unparsed lines, other hives
    // and the cut-off section survive, and that the wrapped hex is joined onto one line.
    ASSERT_TRUE(classes.create(".KZT")->writeString("", "Trelmo.Document.1"));
    const std::string after = storeText();
    for (const char* kept :
         {"; written by hand", "garbage line", "\"Blob\"=hex:01,02,03", "\"Broken\"=\"no end quote",
          "\"Num\"=dword:zz", "[HKEY_USERS\\.DEFAULT\\Keep]\r\n\"X\"=\"1\"",
          "[HKEY_CLASSES_ROOT\\Half]", "@=\"Trelmo.Document.1\""}) {
        EXPECT_NE(after.find(kept), std::string::npos) << kept << "\n" << after;
    }
    // What the rewrite made reads the same again.
    EXPECT_EQ(classes.open("trelmo.application\\tegninger")->values().size(), 5u);
    EXPECT_EQ(classes.open("Trelmo.Application\\Tegninger")->readString("Expand"), "%HOME%/x");
}

TEST_F(Registry, WrappedHexWithoutItsNextLineSwallowsNothing) {
    writeStore(
        "REGEDIT4\n"
        "[HKEY_CURRENT_USER\\A]\n"
        "\"Blob\"=hex:01,\\\\\n"  // continuation announced, a section comes instead
        "[HKEY_CURRENT_USER\\B]\n"
        "\"Kept\"=\"yes\"\n");
    const RegistryKey user = root(Hive::CurrentUser);
    // The dangling continuation must not absorb the following section header. So after two
    // rewrites B still holds its value, and A holds the blob plus the two new DWORDs.
    ASSERT_TRUE(user.create("A")->writeDword("New", 1));
    ASSERT_TRUE(user.create("A")->writeDword("Newer", 2));  // a second rewrite of the same file
    EXPECT_EQ(user.open("B")->readString("Kept"), "yes");
    EXPECT_EQ(user.open("A")->readDword("New"), 1u);
    EXPECT_EQ(user.open("A")->values().size(), 3u);
}

TEST(RegistryFileText, DanglingContinuationReadsBackAsWritten) {
    for (const char* text : {
             "[HKEY_CURRENT_USER\\A]\n\"Blob\"=hex:02,02; note, \\",
             "[HKEY_CURRENT_USER\\A]\n\"E\"=hex(2):41,05\\",  // read as the expand string it
                                                              // becomes
             "[HKEY_CURRENT_USER\\A]\n\"E\"=hex(2):41,00\\\n[HKEY_CURRENT_USER\\B]\n",
         }) {
        // Parsing and serializing reach a fixed point: the output, parsed again, serializes to the
        // same text. A value whose continuation has no next line still counts as one value.
        const RegistryFile first = RegistryFile::parse(text);
        const std::string written = first.serialize();
        EXPECT_EQ(RegistryFile::parse(written).serialize(), written) << text;
        EXPECT_EQ(first.sections.front().values.size(), 1u) << text;
    }
}

TEST_F(Registry, WritersInTwoProcessesLoseNothing) {
    constexpr int kPerProcess = 40;
    // Each child opens its own key and ends with _exit, which skips the test framework's teardown
    // in the forked copy. Exit status 1 marks a failed create or write.
    const auto writer = [&](const char* prefix) {
        const RegistryKey key(Hive::LocalMachine, store_);
        for (int i = 0; i < kPerProcess; ++i) {
            const auto sub = key.create(std::string("SOFTWARE\\") + prefix);
            // Each write rewrites the whole store, so without coordination between the processes
            // one child could drop the other's values. All 80 values must be present afterwards.
            if (!sub || !sub->writeDword(prefix + std::to_string(i), static_cast<unsigned>(i))) {
                _exit(1);
            }
        }
        _exit(0);
    };
    pid_t children[2];
    const char* prefixes[2] = {"Solver", "Generator"};
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        // The child runs writer, which never returns because it always ends with _exit.
        if (children[c] == 0) writer(prefixes[c]);
    }
    for (pid_t child : children) {
        int status = 0;
        // Both children are collected before the store is read.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const RegistryKey software = *root(Hive::LocalMachine).open("SOFTWARE");
    for (const char* prefix : prefixes) {
        const auto key = software.open(prefix);
        ASSERT_TRUE(key) << prefix;
        for (int i = 0; i < kPerProcess; ++i) {
            EXPECT_EQ(key->readDword(prefix + std::to_string(i)), static_cast<unsigned>(i));
        }
    }
}

TEST_F(Registry, StoreThatCannotBeReadIsNeverOverwritten) {
    // open, create and write all report access denied, and the folder is left in place instead of
    // being replaced by a new store.
    std::filesystem::create_directory(store_);  // a folder where the file should be
    int code = 0;
    EXPECT_FALSE(root(Hive::ClassesRoot).open("x", &code));
    EXPECT_EQ(code, kRegistryAccessDenied);
    EXPECT_FALSE(root(Hive::ClassesRoot).create("x", &code));
    EXPECT_EQ(code, kRegistryAccessDenied);
    EXPECT_FALSE(root(Hive::ClassesRoot).writeString("x", "y"));
    EXPECT_TRUE(std::filesystem::is_directory(store_));
}

TEST(RegistryStorePath, FromTheEnvironment) {
    // CROSSWORD_REGISTRY names the folder that holds the store. Without it, XDG_CONFIG_HOME and
    // then HOME followed by ".config" are used, each with a fixed subfolder for the suite.
    setenv("CROSSWORD_REGISTRY", "/tmp/reg", 1);
    EXPECT_EQ(registryStorePath(), "/tmp/reg/registry.reg");
    unsetenv("CROSSWORD_REGISTRY");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(registryStorePath(), "/cfg/crossword-suite/registry.reg");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/ole", 1);
    EXPECT_EQ(registryStorePath(), "/home/ole/.config/crossword-suite/registry.reg");
}

}  // namespace
}  // namespace platform
