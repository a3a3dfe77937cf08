/*
 * Tests the series export of crossword files to images. It covers the run of '+' that marks where
 * a file's number sits, the search pattern and output names built from it, the range rules, and
 * the finding of matching files. runSeries then drives the callbacks in SeriesSteps: loading a
 * file, asking the image settings, writing an image or making an image job, reporting progress and
 * stopping before the first load. The fixture records every call and every message shown. The last
 * test checks that images made on several threads report in the same order as images made one at a
 * time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "drawing/output/seriesfiles.h"
#include "drawing/output/seriesnumbering.h"
#include "drawing/output/seriesrun.h"
#include "drawing/output/seriestexts.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

namespace fs = std::filesystem;

// The doubled backslashes are single characters, so the run of three '+' starts at index 7, after
// C, :, \, K, \, K and R.
TEST(SeriesNumbering, PlaceSearchAndNumberOfTheWorkedExample) {
    const std::string input = "C:\\K\\KR+++.KZT";
    const auto place = findNumberPlace(input);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->position, 7u);
    EXPECT_EQ(place->width, 3u);
    EXPECT_EQ(searchPattern(input, place), "C:\\K\\KR???.KZT");
    EXPECT_EQ(fileNumber("KR012.KZT", place), 12);
    EXPECT_EQ(fileNumber("KRab1.KZT", place), 0) << "no digit at the place reads as 0";
    EXPECT_EQ(fileNumber("KR012.KZT", std::nullopt), -1);
    // Only the first run is the place; later '+' are plain characters.
    const auto first = findNumberPlace("a++b+.kzt");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position, 8u);
    EXPECT_EQ(first->width, 2u);
    EXPECT_EQ(searchPattern("a++b+.kzt", first), "a??b+.kzt");
    EXPECT_FALSE(findNumberPlace("plain.kzt"));
}

// The number is padded with zeros to the run's width and, when it is longer, keeps its last
// digits: 123 in two places gives 23. A pattern without a place keeps its name unchanged.
TEST(SeriesNumbering, OutputNamesPadAndCutFromTheFront) {
    struct Case {
        const char* pattern;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\OUT\\KRYDS++++.TIF", 12, "C:\\OUT\\KRYDS0012.TIF"},
        {"KRYDS++.TIF", 123, "KRYDS23.TIF"},
        {"k+++.tif", 1234, "k234.tif"},
        {"k+++.tif", -1, "k0-1.tif"},  // an input without a place numbers every file -1
        {"k+.tif", 7, "k7.tif"},
        {"one.tif", 12, "one.tif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outputName(c.pattern, findNumberPlace(c.pattern), c.number), c.name) << c.pattern;
}

// With a place, a from equal to or past to is refused, while 0 to 0 and any to of 0 are accepted.
// Without a place, a real range such as 1 - 3 asks whether to take all files, and 0 to 0 is
// accepted.
TEST(SeriesNumbering, RangeRules) {
    struct Case {
        int from, to;
        bool place;
        RangeCheck check;
    };
    const Case checks[] = {
        {5, 5, true, RangeCheck::Refused},      {6, 5, true, RangeCheck::Refused},
        {5, 6, true, RangeCheck::Accepted},     {0, 0, true, RangeCheck::Accepted},
        {5, 0, true, RangeCheck::Accepted},     {0, 0, false, RangeCheck::Accepted},
        {1, 3, false, RangeCheck::AskAllFiles}, {5, 5, false, RangeCheck::Refused},
    };
    for (const Case& c : checks)
        EXPECT_EQ(checkRange(c.from, c.to, c.place), c.check) << c.from << "-" << c.to;

    struct Pass {
        int number, from, to;
        bool passes;
    };
    // A number passes when it lies from from to to inclusive, and 0 to 0 takes only 0. -1, the
    // number of a file without a place, passes the 5 - 6 range.
    const Pass passes[] = {
        {4, 5, 6, false}, {5, 5, 6, true},  {6, 5, 6, true},  {7, 5, 6, false},
        {0, 0, 0, true},  {1, 0, 0, false}, {-1, 5, 6, true},
    };
    for (const Pass& p : passes)
        EXPECT_EQ(passesRange(p.number, p.from, p.to), p.passes)
            << p.number << " in " << p.from << "-" << p.to;
}

// '?' matches one character and case is ignored. KR01 and KR0010 have the wrong length, XR004 has
// the wrong letter, and the folder KR003.KZT is left out. A missing folder gives an empty list.
TEST(SeriesFiles, MatchesNamesInAnyCaseAndOnlyPlainFiles) {
    const platform::testing::TempFolder temp("series-files");
    const fs::path dir = temp.fsPath();
    fs::create_directories(dir / "KR003.KZT");  // a folder never matches
    for (const char* name : {"kr002.kzt", "KR001.KZT", "KR01.KZT", "KR0010.KZT", "XR004.KZT"})
        std::ofstream(dir / name) << "x";
    const std::string folder = dir.string() + "/";
    const std::vector<std::string> found = findSeriesFiles(folder + "KR???.KZT");
    EXPECT_EQ(found, (std::vector<std::string>{folder + "KR001.KZT", folder + "kr002.kzt"}));
    EXPECT_TRUE(findSeriesFiles(folder + "missing/KR???.KZT").empty());
}

// A folder of crossword files kr000.kzt .. kr007.kzt, "bad" ones refused by the fake load.
class SeriesRun : public ::testing::Test {
protected:
    // load logs each file name and fails for the name in bad_. loaded_ keeps the last crossword
    // that did load. writeImage records "output<crossword", so each test can see which crossword
    // went into which image.
    void SetUp() override {
        for (int n = 0; n < 8; ++n)
            std::ofstream(dir_ / ("kr00" + std::to_string(n) + ".kzt")) << n;
        steps_.load = [this](const std::string& path) {
            loads_.push_back(fs::path(path).filename().string());
            if (bad_ == loads_.back()) return false;
            loaded_ = loads_.back();
            return true;
        };
        steps_.askImageSettings = [this] {
            ++asked_;
            return true;
        };
        steps_.writeImage = [this](const std::string& name) {
            written_.push_back(fs::path(name).filename().string() + "<" + loaded_);
            return true;
        };
    }
    // Both patterns are placed in the temporary folder. The defaults give the input three places
    // and the output two.
    SeriesResult run(int from, int to, const std::string& in = "kr+++.kzt",
                     const std::string& out = "out++.tif") {
        SeriesRequest request;
        request.inputPattern = (dir_ / in).string();
        request.from = from;
        request.to = to;
        request.outputPattern = (dir_ / out).string();
        return runSeries(request, steps_);
    }

    platform::testing::TempFolder temp_{"series-run"};
    const fs::path dir_ = temp_.fsPath();
    SeriesSteps steps_;
    std::string bad_;
    std::string loaded_;
    std::vector<std::string> loads_, written_;
    int asked_ = 0;
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

// kr005 and kr006 become out05 and out06: the file's number is padded to the output's two places.
TEST_F(SeriesRun, RangeSelectsTheFilesAndNumbersTheImages) {
    const SeriesResult result = run(5, 6);
    EXPECT_EQ(result.outcome, SeriesOutcome::Finished);
    EXPECT_EQ(written_, (std::vector<std::string>{"out05.tif<kr005.kzt", "out06.tif<kr006.kzt"}));
    EXPECT_EQ(asked_, 1) << "the settings are asked once for the series";
    EXPECT_TRUE(recorder_.shown.empty());

    written_.clear();
    run(0, 0);
    EXPECT_EQ(written_, (std::vector<std::string>{"out00.tif<kr000.kzt"}));
}

TEST_F(SeriesRun, RefusedRangeAndRangeWithoutPlace) {
    EXPECT_EQ(run(5, 5).outcome, SeriesOutcome::Refused);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, kSeriesRangeRefused);
    EXPECT_EQ(recorder_.shown[0].caption, "Error");

    // The answers are used in turn. No refuses the series before any file is loaded. Yes, in the
    // later run whose input has '?' and no '+', takes every matching file.
    recorder_.answers = {platform::Answer::No, platform::Answer::Yes};
    EXPECT_EQ(run(1, 3, "kr001.kzt").outcome, SeriesOutcome::Refused);
    EXPECT_TRUE(loads_.empty());
    EXPECT_EQ(recorder_.shown[1].caption, "Continue ?");
    EXPECT_EQ(recorder_.shown[1].buttons, platform::Buttons::YesNo);
    // Yes: every matching file; without an input place each numbers as -1.
    EXPECT_EQ(run(1, 3, "kr00?.kzt", "o+++.tif").outcome, SeriesOutcome::Finished);
    // All eight files load, and each image is named o plus -1 padded to three places.
    ASSERT_EQ(written_.size(), 8u);
    EXPECT_EQ(written_[7], "o0-1.tif<kr007.kzt");
}

// An output pattern without a place writes a single image and shows one Warning.
TEST_F(SeriesRun, OutputWithoutPlaceWritesOneImage) {
    EXPECT_EQ(run(0, 0, "kr+++.kzt", "single.tif").outcome, SeriesOutcome::Finished);
    EXPECT_EQ(written_, (std::vector<std::string>{"single.tif<kr000.kzt"}));
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "Warning");
}

// An output pattern too short to name a file stops the run after the first load. It writes no
// image and shows one message with the stop icon.
TEST_F(SeriesRun, ShortOutputPatternStopsAfterTheFirstLoad) {
    SeriesRequest request;
    request.inputPattern = (dir_ / "kr+++.kzt").string();
    request.outputPattern = "ab";
    EXPECT_EQ(runSeries(request, steps_).outcome, SeriesOutcome::Refused);
    EXPECT_EQ(loads_.size(), 1u);
    EXPECT_TRUE(written_.empty());
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, kSeriesNoOutputPath);
    EXPECT_EQ(recorder_.shown[0].icon, platform::Icon::Stop);
}

// The file that fails to load counts as failed. No image is written for it, so the earlier
// crossword is not exported under its number.
TEST_F(SeriesRun, UnloadableFileIsSkippedNotReplacedByThePreviousCrossword) {
    bad_ = "kr002.kzt";
    const SeriesResult result = run(1, 3);
    EXPECT_EQ(written_, (std::vector<std::string>{"out01.tif<kr001.kzt", "out03.tif<kr003.kzt"}));
    EXPECT_EQ(result.done, 2);
    EXPECT_EQ(result.failed, 1);
    // A first file that cannot be loaded: the settings wait for the first crossword loaded.
    written_.clear();
    bad_ = "kr001.kzt";
    run(1, 2);
    EXPECT_EQ(written_, (std::vector<std::string>{"out02.tif<kr002.kzt"}));
}

// Returning false from beforeFirstLoad cancels the run before any load. progress receives the
// file's index, counting from 1, and the file count. Returning false at file 2 cancels after one
// image.
TEST_F(SeriesRun, StopsBeforeReplacingOrBetweenFiles) {
    steps_.beforeFirstLoad = [] { return false; };
    EXPECT_EQ(run(1, 3).outcome, SeriesOutcome::Cancelled);
    EXPECT_TRUE(loads_.empty());

    steps_.beforeFirstLoad = nullptr;
    std::vector<std::string> progress;
    steps_.progress = [&](int index, int count, const std::string&) {
        progress.push_back(std::to_string(index) + "/" + std::to_string(count));
        return index < 2;
    };
    EXPECT_EQ(run(1, 3).outcome, SeriesOutcome::Cancelled);
    EXPECT_EQ(progress, (std::vector<std::string>{"1/3", "2/3"}));
    EXPECT_EQ(written_.size(), 1u);
}

// Images made on other threads: whatever order they finish in (here the earlier files take
// longer), each file's progress, load messages and image messages come in the files' order,
// exactly as one at a time, and so do the results.
TEST_F(SeriesRun, ImagesOnOtherThreadsTellEverythingInTheOneAtATimeOrder) {
    // kr003 fails to load and the job for out05 fails, so 5 of the 7 files are done and 2 fail.
    bad_ = "kr003.kzt";
    std::vector<std::string> told;
    struct Log : platform::MessageService {
        std::vector<std::string>* told;
        platform::Answer show(std::string_view text, std::string_view, platform::Icon,
                              platform::Buttons) override {
            told->push_back(std::string(text));
            return platform::Answer::Ok;
        }
    } log;
    log.told = &told;
    const platform::ScopedMessageService logging(log);
    steps_.progress = [&](int index, int, const std::string&) {
        told.push_back("file " + std::to_string(index));
        return true;
    };
    const auto load = steps_.load;
    // The wrapped load adds a message for each failed load, so load failures also take their place
    // in the order of told.
    steps_.load = [&, load](const std::string& path) {
        const bool loaded = load(path);
        if (!loaded) platform::showMessage("cannot load " + loads_.back(), "Error");
        return loaded;
    };
    steps_.writeImage = nullptr;
    // imageJob receives the output name and returns work that runs later. The number comes from
    // characters 3 and 4 of the name (out05.tif gives 5). Lower numbers sleep longer, 5 * (8 - n)
    // ms, so the earlier files finish last.
    steps_.imageJob = [&](const std::string& name) -> std::function<bool()> {
        const int number = std::stoi(fs::path(name).filename().string().substr(3, 2));
        return [name, number] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5 * (8 - number)));
            platform::showMessage("wrote " + fs::path(name).filename().string(), "Export");
            return number != 5;  // the fifth image fails
        };
    };

    // One thread gives the order to match. Runs with two and three threads must tell the same
    // lines and reach the same totals.
    steps_.threads = 1;
    const SeriesResult oneByOne = run(1, 7);
    const std::vector<std::string> expected = told;
    told.clear();
    for (const int threads : {2, 3}) {
        steps_.threads = threads;
        const SeriesResult inTurns = run(1, 7);
        EXPECT_EQ(told, expected) << threads << " threads";
        EXPECT_EQ(inTurns.outcome, SeriesOutcome::Finished);
        EXPECT_EQ(inTurns.done, oneByOne.done);
        EXPECT_EQ(inTurns.failed, oneByOne.failed);
        told.clear();
    }
    EXPECT_EQ(oneByOne.done, 5);
    EXPECT_EQ(oneByOne.failed, 2);
    ASSERT_GE(expected.size(), 4u);
    EXPECT_EQ(expected[0], "file 1");
    EXPECT_EQ(expected[1], "wrote out01.tif");
    // Messages go file by file: "file 1", "wrote out01.tif", "file 2", "wrote out02.tif", "file
    // 3", and at index 5 the load failure for kr003.
    EXPECT_EQ(expected[5], "cannot load kr003.kzt");
}

}  // namespace
}  // namespace output
