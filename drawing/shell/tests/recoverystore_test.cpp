// The copies of unsaved crosswords: kept while their program runs and never offered then,
// offered after it died (a real kill -9 included) with the stamp of their original, gone after
// a clean exit, a save or a discard, and never written anywhere but below the store's root.
#include "drawing/shell/recoverystore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/fileio.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class Recovery : public ::testing::Test {
protected:
    std::string bytesOf(const RecoveredCrossword& copy) {
        return platform::readWholeFile(copy.dataPath()).value_or("<missing>");
    }

    platform::testing::TempFolder temp{"recovery"};
    const std::string root = temp.dir() + "/state/Trelmo/recovery";
};

TEST_F(Recovery, CopiesAreOfferedOnlyAfterTheirProgramIsGone) {
    auto first = std::make_unique<RecoveryStore>(root);
    ASSERT_TRUE(first->open());
    ASSERT_TRUE(first->keep(1, "grid one", "/cw/one.kzt", false));
    ASSERT_TRUE(first->keep(2, "grid two", "Document - 1", true));
    ASSERT_TRUE(first->keep(1, "grid one, later", "/cw/one.kzt", false));  // replaces

    RecoveryStore second(root);
    ASSERT_TRUE(second.open());
    EXPECT_TRUE(second.findOrphans().empty()) << "its program still runs";

    first.reset();  // gone without cleaning up, as after a crash
    const auto found = second.findOrphans();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].original, "/cw/one.kzt");
    EXPECT_FALSE(found[0].untitled);
    EXPECT_EQ(bytesOf(found[0]), "grid one, later");
    EXPECT_EQ(found[1].original, "Document - 1");
    EXPECT_TRUE(found[1].untitled);

    // Claimed by the second program: a third starting meanwhile does not offer them too.
    RecoveryStore third(root);
    ASSERT_TRUE(third.open());
    EXPECT_TRUE(third.findOrphans().empty());

    // Discarded copies go, the dead program's folder with the last one.
    second.discard(found[0]);
    EXPECT_FALSE(fs::exists(found[0].dataPath()));
    EXPECT_TRUE(fs::exists(found[1].folder));
    second.discard(found[1]);
    EXPECT_FALSE(fs::exists(found[1].folder));
    EXPECT_TRUE(second.findOrphans().empty());
}

TEST_F(Recovery, AProgramKilledLeavesItsCopiesForTheNext) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        RecoveryStore store(root);
        const bool kept = store.open() && store.keep(7, "unsaved grid", "/cw/x.kzt", false);
        (void)!::write(ready[1], kept ? "y" : "n", 1);
        for (;;) ::pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    {
        RecoveryStore meanwhile(root);
        ASSERT_TRUE(meanwhile.open());
        EXPECT_TRUE(meanwhile.findOrphans().empty());
        meanwhile.removeOwn();
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    RecoveryStore next(root);
    ASSERT_TRUE(next.open());
    const auto found = next.findOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].original, "/cw/x.kzt");
    EXPECT_EQ(bytesOf(found[0]), "unsaved grid");
    EXPECT_NE(found[0].folder.find("/" + std::to_string(child) + "-"), std::string::npos);
}

TEST_F(Recovery, SavedClosedAndCleanlyEndedWindowsLeaveNothing) {
    const std::string original = temp.dir() + "/one.kzt";
    std::ofstream(original) << "the saved file";
    auto store = std::make_unique<RecoveryStore>(root);
    ASSERT_TRUE(store->open());
    ASSERT_TRUE(store->keep(1, "changed grid", original, false));
    ASSERT_TRUE(store->keep(2, "other grid", "Document - 2", true));
    store->forget(1);  // saved
    const std::string folder = store->folder();
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(root));

    {
        RecoveryStore other(root);
        ASSERT_TRUE(other.open());
        store.reset();
        const auto found = other.findOrphans();
        ASSERT_EQ(found.size(), 1u) << "only the window still unsaved";
        EXPECT_EQ(found[0].original, "Document - 2");
        other.discard(found[0]);
        other.removeOwn();
        EXPECT_TRUE(fs::is_empty(root));
    }
    EXPECT_EQ(platform::readWholeFile(original), "the saved file") << "the original untouched";

    RecoveryStore last(root);
    ASSERT_TRUE(last.open());
    last.keep(3, "grid", "/cw/y.kzt", false);
    last.removeOwn();  // a clean exit
    EXPECT_TRUE(fs::is_empty(root));
    EXPECT_FALSE(last.keep(3, "grid", "/cw/y.kzt", false));
}

// The side file carries what the original was when the copy was made; a side file of an older
// run (no stamp) or a damaged one gives no stamp, and its other lines still count.
TEST_F(Recovery, TheOriginalsStampTravelsWithTheCopy) {
    const std::string original = temp.dir() + "/one.kzt";
    std::ofstream(original) << "the original";
    const OriginStamp stamp = stampOf(original);
    ASSERT_TRUE(stamp.exists && stamp.hash);
    {
        RecoveryStore dead(root);
        ASSERT_TRUE(dead.open());
        ASSERT_TRUE(dead.keep(1, "grid", original, false, stamp));
        ASSERT_TRUE(dead.keep(2, "grid", temp.dir() + "/none.kzt", false, stampOf("/no/such")));
        ASSERT_TRUE(dead.keep(3, "grid", "Document - 1", true));
    }
    RecoveryStore next(root);
    const auto found = next.findOrphans();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].stamp, stamp);
    EXPECT_EQ(found[1].stamp, OriginStamp{}) << "an original that was not there";
    EXPECT_FALSE(found[2].stamp);

    const struct {
        const char* text;
        bool stamped;
    } sideFiles[] = {
        {"original=/cw/x.kzt\nuntitled=0\n", false},  // an older run's
        {"original=/cw/x.kzt\nuntitled=0\nexists=1\nsize=12\ntime=5\nhash=00000000000000ff\n",
         true},
        {"original=/cw/x.kzt\nexists=1\nsize=12\ntime=5\n", true},  // bytes not read
        {"original=/cw/x.kzt\nexists=1\nsize=12\n", false},         // cut short
        {"original=/cw/x.kzt\nexists=1\nsize=-12\ntime=5\n", false},
        {"original=/cw/x.kzt\nexists=1\nsize=12\ntime=5\nhash=ff\n", false},
        {"original=/cw/x.kzt\nexists=yes\n", false},
    };
    for (const auto& side : sideFiles) {
        RecoveredCrossword copy;
        readOriginText(side.text, copy);
        EXPECT_EQ(copy.original, "/cw/x.kzt") << side.text;
        EXPECT_EQ(copy.stamp.has_value(), side.stamped) << side.text;
        const std::string text = side.text;
        if (copy.stamp) {
            EXPECT_EQ(stampLines(*copy.stamp), text.substr(text.find("exists=")));
        }
    }
}

// Whether saving over the original would lose what another program put there since the stamp.
TEST(OriginStampTest, ChangedMeansOtherBytesOrANewFile) {
    platform::testing::TempFolder temp{"originstamp"};
    const std::string path = temp.dir() + "/x.kzt";
    const auto write = [&](const char* bytes) { std::ofstream(path, std::ios::binary) << bytes; };
    const auto later = [&] {
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
    };
    const struct {
        const char* name;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"untouched", [] {}, false},
        {"the same bytes written again later",
         [&] {
             write("original");
             later();
         },
         false},
        {"other bytes of the same size", [&] { write("ORIGINAL"); }, true},
        {"longer", [&] { write("original, longer"); }, true},
        {"removed: nothing to lose", [&] { fs::remove(path); }, false},
    };
    for (const auto& c : cases) {
        write("original");
        const OriginStamp then = stampOf(path);
        c.change();
        EXPECT_EQ(changedSince(then, stampOf(path)), c.changed) << c.name;
    }
    // A file where there was none; without hashes the time decides.
    fs::remove(path);
    const OriginStamp none = stampOf(path);
    write("new");
    EXPECT_TRUE(changedSince(none, stampOf(path)));
    OriginStamp unread = stampOf(path);
    unread.hash.reset();
    later();
    EXPECT_TRUE(changedSince(unread, stampOf(path)));
    // A stamp of the same size and time takes the earlier hash over without reading.
    OriginStamp earlier = stampOf(path);
    earlier.hash = 42;
    EXPECT_EQ(stampOf(path, &earlier).hash, 42u);
}

TEST_F(Recovery, RootThatIsNoPrivateFolderIsRefused) {
    fs::create_directories(temp.dir() + "/state/Trelmo");
    std::ofstream(root) << "a file where the folder belongs";
    RecoveryStore store(root);
    std::string error;
    EXPECT_FALSE(store.open(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(store.keep(1, "grid", "/cw/x.kzt", false, {}, &error));
}

}  // namespace
}  // namespace shell
