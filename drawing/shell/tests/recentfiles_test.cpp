/*
 * Checks that RecentFiles keeps at most four paths with the newest first and moves a path added
 * again to the front rather than listing it twice. It also checks that each add is written to the
 * ini file at once, so a fresh reader sees the same list and the Opsat section is kept.
 */
#include "drawing/shell/recentfiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/profile.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    platform::testing::TempFolder temp_{"recent"};
    std::filesystem::path dir = temp_.fsPath();
    std::string ini = (dir / "Trelmo.ini").string();
    void SetUp() override {
        platform::Profile settings = platform::Profile::fromText("[Opsat]\r\nZoom=1000\r\n");
        ASSERT_TRUE(settings.save(ini));
    }
};

TEST_F(RecentFilesTest, KeepsFourNewestFirstAndWritesAtOnce) {
    RecentFiles list;
    list.open(ini);
    // Re-adding /c.kzt moves it to the front, and the six adds leave /a.kzt as the fifth path,
    // which falls off.
    for (const char* path : {"/a.kzt", "/b.kzt", "/c.kzt", "/d.kzt", "/e.kzt", "/c.kzt"}) {
        list.add(path);
    }
    const std::vector<std::string> expected = {"/c.kzt", "/e.kzt", "/d.kzt", "/b.kzt"};
    EXPECT_EQ(list.entries(), expected);

    // A fresh reader (the next start, or after a crash) sees the same list.
    RecentFiles again;
    again.open(ini);
    EXPECT_EQ(again.entries(), expected);
    platform::Profile profile;
    ASSERT_TRUE(profile.load(ini));
    EXPECT_EQ(profile.readInt("Opsat", "Zoom", 0), 1000);  // the settings are left alone
}

}  // namespace
}  // namespace shell
