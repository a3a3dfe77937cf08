#include "drawing/shell/recentfiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/profile.h"

namespace shell {
namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("recent-" + std::to_string(::getpid()));
    std::string ini = (dir / "Trelmo.ini").string();
    void SetUp() override {
        std::filesystem::create_directories(dir);
        platform::Profile settings = platform::Profile::fromText("[Opsat]\r\nZoom=1000\r\n");
        ASSERT_TRUE(settings.save(ini));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RecentFilesTest, KeepsFourNewestFirstAndWritesAtOnce) {
    RecentFiles list;
    list.open(ini);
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
