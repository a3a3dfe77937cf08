// Placing pictures without a window: the square under the click, the chooser's answers, the
// bitmap file dialog, ImStorDia and the working directory, with scripted dialogs and chooser.
#include "drawing/shell/pictureplacing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "drawing/render/drawpictures.h"
#include "drawing/render/testsupport/recordingsurface.h"
#include "drawing/shell/tests/bitmapfile.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using Outcome = PicturePlacing::Outcome;
// With the margin of 10 set in SetUp, column c of these 40-pixel squares starts at x = 10 +
// 40*(c-1); clickOn and the drawn-rectangle check rely on that.
constexpr render::SquareSize kSquare{40, 40};  // the squares the clicks are measured on
using testing::bitmapFile;

// Answers from a script and keeps each request with the working directory it was made in.
class ScriptedChooser : public PictureChooser {
public:
    // result is returned as the chooser's code and name is written to the out-parameter; the tests
    // script 0 with a name or empty, 32 for the file dialog, and 7 as an error number.
    struct Answer {
        int result;
        std::string name;
    };
    std::deque<Answer> answers;
    std::vector<ChooserRequest> requests;
    std::vector<fs::path> calledIn;

    // The request and the working directory are recorded before answering, so a call made with an
    // exhausted script is still seen; such a call returns 0 and leaves name as it was.
    int GetBitMapFileName(const ChooserRequest& request, std::string& name) override {
        requests.push_back(request);
        calledIn.push_back(fs::current_path());
        if (answers.empty()) return 0;
        const Answer answer = answers.front();
        answers.pop_front();
        name = answer.name;
        return answer.result;
    }
};

// File dialogs that also note the working directory they opened in.
class Dialogs : public testing::ScriptedDialogs {
public:
    std::vector<fs::path> openedIn;
    std::vector<std::string> filters;
    // Records the directory and filter first, then lets the scripted base supply the answer
    // itself.
    std::optional<std::string> openFileName(const std::string& filter,
                                            const std::string& extension) override {
        openedIn.push_back(fs::current_path());
        filters.push_back(filter);
        return ScriptedDialogs::openFileName(filter, extension);
    }
};

class PicturePlacingTest : public ::testing::Test {
protected:
    // start is the working directory during each test and pictures is the chooser's collection.
    // mine feeds the file dialog with a readable bitmap, a text file named .bmp, and
    // bitmapFile(4), which the tests expect to be refused as holding a JPEG.
    void SetUp() override {
        fs::create_directories(root / "start");
        fs::create_directories(root / "pictures" / "animals");
        fs::create_directories(root / "mine");
        write(root / "pictures" / "animals" / "cat.bmp", bitmapFile());
        write(root / "mine" / "own.bmp", bitmapFile());
        write(root / "mine" / "notes.bmp", "just some text, no bitmap");
        write(root / "mine" / "photo.bmp", bitmapFile(4));
        startDir = (root / "start").string();
        pictureDir = (root / "pictures").string();
        previousDir = fs::current_path();
        // Each test starts in startDir so it can check that placing returns there; TearDown
        // restores the earlier directory for later tests.
        fs::current_path(startDir);
        placing.chooser = &chooser;
        // By the clicks in ClickOutsideTheGridDoesNothing, x = 210 lies past the last column and y
        // = 170 past the last row, so the grid is 5 squares across and 4 down.
        view.doc = document::Crossword(5, 4);
        view.margin = 10;
    }
    void TearDown() override { fs::current_path(previousDir); }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A click inside the square (1-based column, row).
    Outcome clickOn(int column, int row, bool ctrl = false) {
        // Worked example: column 3, row 2 gives x = 10 + 80 + 5 = 95 and y = 10 + 40 + 5 = 55,
        // five pixels inside that square. The same dialogs object is passed for both dialog
        // parameters.
        return placing.click(view, kSquare, 10 + 40 * (column - 1) + 5, 10 + 40 * (row - 1) + 5,
                             ctrl, dialogs, dialogs);
    }
    std::string mine(const char* name) const { return (root / "mine" / name).string(); }
    std::string cat() const { return (root / "pictures" / "animals" / "cat.bmp").string(); }

    // Members initialise in declaration order, so root must follow temp_. placing is built before
    // SetUp assigns pictureDir and startDir, yet the tests expect those later values to be used.
    platform::testing::TempFolder temp_{"trelmo-placing"};
    const fs::path root = temp_.fsPath();
    fs::path previousDir;
    std::string startDir, pictureDir;
    PicturePlacing placing{pictureDir, startDir};
    ScriptedChooser chooser;
    Dialogs dialogs;
    render::CrosswordView view;
    platform::MessageRecorder messages;
    // Routes shown messages into the recorder for the fixture's lifetime. Being declared after
    // messages, it is destroyed before it.
    platform::ScopedMessageService useRecorder{messages};
};

TEST_F(PicturePlacingTest, ChosenPictureIsAnchoredAtTheClickedSquareAndDrawnOverIt) {
    // The chooser answers with a name relative to the collection, which the test expects to be
    // joined to pictureDir.
    chooser.answers = {{0, "animals/cat.bmp"}};
    // The chooser is expected to run in startDir and to leave startDir current afterwards, even
    // though the test stands in root beforehand.
    fs::current_path(root);  // wherever the program stands, the chooser runs in startDir
    ASSERT_EQ(clickOn(3, 2), Outcome::Placed);
    ASSERT_EQ(view.doc.pictures.size(), 1u);
    const document::Tegning& picture = view.doc.pictures[0];
    // The 1-based square (3, 2) is stored 0-based as column 2, row 1.
    EXPECT_EQ(picture.column, 2);
    EXPECT_EQ(picture.row, 1);
    EXPECT_EQ(picture.path, cat());
    EXPECT_TRUE(picture.hasBitmap());

    render::RecordingSurface surface;
    // Column 2 and row 1 give left 10 + 2*40 = 90 and top 10 + 40 = 50; the 40x40 square then ends
    // at 130, 90.
    render::DrawPictures(view.doc.pictures, surface, 10, 40, 40);
    const auto drawn = surface.opsOf(render::RecordingSurface::Kind::StretchDib);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect, (render::Rect{90, 50, 130, 90}));

    // The library is called with the program's texts and sizes, in the start folder.
    ASSERT_EQ(chooser.requests.size(), 1u);
    const ChooserRequest& r = chooser.requests[0];
    EXPECT_EQ(r.folder, pictureDir);
    EXPECT_EQ(
        std::vector<std::string>({r.indexName, r.title, r.okText, r.cancelText, r.openFileText}),
        std::vector<std::string>({"bmps.ext", "Choose a picture", "&OK", "&Cancel", "Open &File"}));
    // The numeric request fields are compared as a whole, in the order listed, against the values
    // the placing code passes.
    EXPECT_EQ(std::vector<int>({r.width, r.height, r.thumbWidth, r.thumbHeight, r.columns, r.rows,
                                r.spacing, r.reserved1, r.reserved2}),
              std::vector<int>({500, 350, 80, 70, 5, 3, 10, 8062, 100}));
    EXPECT_EQ(chooser.calledIn[0], fs::path(startDir));
    EXPECT_EQ(fs::current_path(), fs::path(startDir));
    EXPECT_TRUE(messages.shown.empty());
}

// Whether or not the folder ends in a separator, exactly one separator joins it to the name, so
// "/" gives "/a.bmp".
TEST_F(PicturePlacingTest, CollectionPathHasOneSeparatorBeforeTheName) {
    const struct {
        std::string folder;
        std::string expected;
    } cases[] = {
        {"/pix", "/pix/a.bmp"},
        {"/pix/", "/pix/a.bmp"},
        {"/", "/a.bmp"},
    };
    for (const auto& c : cases) {
        std::string folder = c.folder;
        PicturePlacing p(folder, startDir);
        EXPECT_EQ(p.collectionPath("a.bmp"), c.expected) << c.folder;
    }
}

TEST_F(PicturePlacingTest, ClickOutsideTheGridDoesNothing) {
    // The three clicks land in the left margin (x 5), just past the fifth column (x 210) and just
    // past the fourth row (y 170). None of them may reach the chooser or a file dialog.
    EXPECT_EQ(placing.click(view, kSquare, 5, 50, false, dialogs, dialogs), Outcome::Nothing);
    EXPECT_EQ(placing.click(view, kSquare, 10 + 5 * 40, 50, false, dialogs, dialogs),
              Outcome::Nothing);
    EXPECT_EQ(placing.click(view, kSquare, 50, 10 + 4 * 40, false, dialogs, dialogs),
              Outcome::Nothing);
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_EQ(dialogs.fileDialogs, 0);
}

TEST_F(PicturePlacingTest, NothingChosenPlacesNothing) {
    // Code 0 with an empty name means nothing was chosen, and it must not fall through to the file
    // dialog.
    chooser.answers = {{0, ""}};
    EXPECT_EQ(clickOn(1, 1), Outcome::Nothing);
    EXPECT_TRUE(view.doc.pictures.empty());
    EXPECT_EQ(dialogs.fileDialogs, 0);
}

TEST_F(PicturePlacingTest, ThirtyTwoOpensTheBitmapFileDialogWhichRemembersItsFolder) {
    // Code 32 from the chooser hands over to the bitmap file dialog. That dialog opens in startDir
    // the first time and remembers the chosen file and its folder.
    chooser.answers = {{32, ""}};
    dialogs.fileAnswers = {mine("own.bmp")};
    ASSERT_EQ(clickOn(2, 2), Outcome::Placed);
    EXPECT_EQ(view.doc.pictures.at(0).path, mine("own.bmp"));
    EXPECT_EQ(dialogs.filters.at(0), "Image filer (*.bmp)|*.bmp|All Files (*)|*|");
    EXPECT_EQ(dialogs.openedIn.at(0), fs::path(startDir));
    EXPECT_EQ(placing.lastBitmapDir, (root / "mine").string());
    EXPECT_EQ(placing.bmpFileData.fileName, mine("own.bmp"));
    EXPECT_EQ(fs::current_path(), fs::path(startDir));

    // Ctrl on a square without a picture goes straight to the dialog, opened where the last
    // one was left; Cancel there places nothing and the start folder is current again.
    dialogs.fileAnswers = {std::nullopt};
    // The chooser count staying at 1 shows that Ctrl bypassed it. The dialog opened in root/mine,
    // the folder remembered from the previous pick.
    EXPECT_EQ(clickOn(3, 3, true), Outcome::Nothing);
    EXPECT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(dialogs.openedIn.at(1), root / "mine");
    EXPECT_EQ(view.doc.pictures.size(), 1u);
    EXPECT_EQ(fs::current_path(), fs::path(startDir));
}

// The loop lengthens the path until it passes kMaxBitmapDir. Presetting lastBitmapDir to "/tmp"
// shows that a too-long folder clears the remembered one rather than leaving the old value.
TEST_F(PicturePlacingTest, FolderTooLongToRememberIsNotKept) {
    fs::path deep = root / "mine";
    while (deep.string().size() <= PicturePlacing::kMaxBitmapDir) deep /= "deeper-folder";
    fs::create_directories(deep);
    write(deep / "own.bmp", bitmapFile());
    placing.lastBitmapDir = "/tmp";
    dialogs.fileAnswers = {(deep / "own.bmp").string()};
    ASSERT_EQ(clickOn(1, 1, true), Outcome::Placed);
    EXPECT_EQ(placing.lastBitmapDir, "");
}

TEST_F(PicturePlacingTest, ErrorNumberIsShownThenTheLastDialogBitmapIsPlaced) {
    // The error answer 7 is expected to show a message and then place the file last chosen in the
    // bitmap dialog; square (4,1) becomes column 3.
    placing.bmpFileData.fileName = mine("own.bmp");
    chooser.answers = {{7, ""}};
    ASSERT_EQ(clickOn(4, 1), Outcome::Placed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error in the picture-database\nError number 7\n>>" + pictureDir + "<<");
    EXPECT_EQ(messages.shown[0].caption, "Error");
    EXPECT_EQ(messages.shown[0].icon, platform::Icon::None);
    EXPECT_EQ(view.doc.pictures.at(0).path, mine("own.bmp"));
    EXPECT_EQ(view.doc.pictures.at(0).column, 3);
}

TEST_F(PicturePlacingTest, ChooserThatIsNotLoadedAnswersAnErrorNumber) {
    // With no chooser, the error number -1 is reported. Since no dialog file was chosen before,
    // nothing is placed.
    placing.chooser = nullptr;
    EXPECT_EQ(clickOn(1, 1), Outcome::Nothing);
    ASSERT_EQ(messages.shown.size(), 1u);  // no file chosen yet: nothing stands in
    EXPECT_EQ(messages.shown[0].text,
              "Error in the picture-database\nError number -1\n>>" + pictureDir + "<<");
    EXPECT_TRUE(view.doc.pictures.empty());
}

// Files that cannot be placed leave the list as it was, with the message naming the file.
TEST_F(PicturePlacingTest, BitmapsThatCannotBeReadOrDrawnAreNotKept) {
    const struct {
        const char* file;
        std::string text;
    } cases[] = {
        {"notes.bmp", mine("notes.bmp")},
        {"photo.bmp", mine("photo.bmp") + "\nThe bitmap holds a JPEG image, which cannot be drawn"},
        {"missing.bmp", mine("missing.bmp")},
    };
    // One picture is placed first, so each refused file must leave a non-empty list unchanged
    // rather than merely empty.
    dialogs.fileAnswers = {mine("own.bmp")};
    ASSERT_EQ(clickOn(1, 1, true), Outcome::Placed);
    const document::PictureList before = view.doc.pictures;
    for (const auto& c : cases) {
        messages.shown.clear();
        dialogs.fileAnswers = {mine(c.file)};
        // Square (2,1) is empty, so Ctrl goes to the file dialog, which answers with the case's
        // file.
        EXPECT_EQ(clickOn(2, 1, true), Outcome::Nothing) << c.file;
        EXPECT_EQ(view.doc.pictures.size(), before.size()) << c.file;
        ASSERT_FALSE(messages.shown.empty()) << c.file;
        EXPECT_EQ(messages.shown.back().text, c.text);
        EXPECT_EQ(messages.shown.back().caption, "Cannot open DIB/BMP-file");
    }
}

// Places a picture on square (2,3) with non-default sizes and shifts, then a second one on (1,1).
// picture() is the first, so clicks on (2,3) reach an existing picture.
class ExistingPicture : public PicturePlacingTest {
protected:
    void SetUp() override {
        PicturePlacingTest::SetUp();
        dialogs.fileAnswers = {mine("own.bmp")};
        ASSERT_EQ(clickOn(2, 3, true), Outcome::Placed);
        document::Tegning& p = view.doc.pictures.at(0);
        p.relWidth = 2.0f;
        p.relHeight = 2.0f;
        p.relDown = 0.5f;
        p.relAcross = -0.25f;
        dialogs.fileAnswers = {mine("own.bmp")};
        ASSERT_EQ(clickOn(1, 1, true), Outcome::Placed);
    }
    const document::Tegning& picture() const { return view.doc.pictures.at(0); }
    using Texts = std::array<std::string, 4>;
};

TEST_F(ExistingPicture, ImStorDiaShowsItsValuesAndCancelLeavesThemEvenAfterARefusedOk) {
    // The first OK is refused for its 0.005 width, and the dialog then takes the Cancel press. The
    // stored values must survive both.
    dialogs.imStorPresses = {{Texts{"0.005", "1", "0", "-3"}, ImStorModel::kOk},
                             {std::nullopt, ImStorModel::kCancel}};
    EXPECT_EQ(clickOn(2, 3, true), Outcome::Nothing);  // Ctrl: the dialog all the same
    ASSERT_EQ(dialogs.imStorShown.size(), 1u);
    // The texts shown are the stored values formatted as in
    // FieldsShowFivePointTwoCutToSevenCharacters.
    EXPECT_EQ(dialogs.imStorShown[0], (Texts{" 2.00", " 2.00", " 0.50", "-0.25"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Width-error");
    EXPECT_EQ(picture().relWidth, 2.0f);
    EXPECT_EQ(picture().relAcross, -0.25f);
}

TEST_F(ExistingPicture, OkStoresTheFourValuesNegativeShiftsIncluded) {
    dialogs.imStorPresses = {{Texts{"1.5", "0.75", "-1", "-2.5"}, ImStorModel::kOk}};
    // A plain click on a square that already holds a picture opens ImStorDia instead of the
    // chooser, and OK reports Resized.
    EXPECT_EQ(clickOn(2, 3), Outcome::Resized);
    EXPECT_EQ(picture().relWidth, 1.5f);
    EXPECT_EQ(picture().relHeight, 0.75f);
    EXPECT_EQ(picture().relDown, -1.0f);
    EXPECT_EQ(picture().relAcross, -2.5f);
    EXPECT_TRUE(chooser.requests.empty());
}

TEST_F(ExistingPicture, ChangeImageReplacesItInPlaceWithTheDefaultSize) {
    // Change Image asks the chooser again and replaces the picture in the same slot. The list
    // keeps two entries, and size and shifts go back to 1, 1, 0, 0.
    dialogs.imStorPresses = {{std::nullopt, ImStorModel::kChangeImage}};
    chooser.answers = {{0, "animals/cat.bmp"}};
    EXPECT_EQ(clickOn(2, 3), Outcome::Placed);
    ASSERT_EQ(view.doc.pictures.size(), 2u);
    EXPECT_EQ(picture().path, cat());
    EXPECT_EQ(picture().column, 1);
    EXPECT_EQ(picture().row, 2);
    EXPECT_EQ(picture().relWidth, 1.0f);
    EXPECT_EQ(picture().relHeight, 1.0f);
    EXPECT_EQ(picture().relDown, 0.0f);
    EXPECT_EQ(picture().relAcross, 0.0f);
}

TEST(ImStorModel, FieldsShowFivePointTwoCutToSevenCharacters) {
    const ImStorModel model({1.0f, 1234.5f, -0.126f, 12345.5f});
    // 1234.5 becomes "1234.50", exactly seven characters. 12345.5 would be "12345.50", eight
    // characters, and is cut to "12345.5".
    EXPECT_EQ(model.texts, (std::array<std::string, 4>{" 1.00", "1234.50", "-0.13", "12345.5"}));
}

// A width below 0.01, unparsable text or nan is refused first, then a height of 0. By the last
// case, "1e9" is taken as 1000, a text width is read, and "x" and "inf" read as 0 in the shifts.
TEST(ImStorModel, OkChecksWidthThenHeightAndReadsTheShiftsFreely) {
    using Texts = std::array<std::string, 4>;
    const struct {
        Texts texts;
        const char* caption;  // nullptr: accepted
        ImStorValues values;
    } cases[] = {
        {{"0.01", "0.01", "-2", "-3"}, nullptr, {0.01f, 0.01f, -2.0f, -3.0f}},
        {{"0.005", "1", "0", "0"}, "Width-error", {}},
        {{"abc", "1", "0", "0"}, "Width-error", {}},
        {{"nan", "1", "0", "0"}, "Width-error", {}},
        {{"1", "0", "0", "0"}, "Wrong height", {}},
        {{"1e9", " 2", "x", "inf"}, nullptr, {1000.0f, 2.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        platform::MessageRecorder messages;
        platform::ScopedMessageService use(messages);
        // A model built from {} is expected to report relWidth 1.0, so the refused cases check
        // that ok() left it at that value.
        ImStorModel model({});
        model.texts = c.texts;
        EXPECT_EQ(model.ok(), c.caption == nullptr) << c.texts[0];
        if (c.caption) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].caption, c.caption);
            EXPECT_EQ(messages.shown[0].icon, platform::Icon::None);
            EXPECT_EQ(model.values().relWidth, 1.0f);  // unchanged
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(model.values().relWidth, c.values.relWidth);
            EXPECT_EQ(model.values().relHeight, c.values.relHeight);
            EXPECT_EQ(model.values().relDown, c.values.relDown);
            EXPECT_EQ(model.values().relAcross, c.values.relAcross);
        }
    }
}

}  // namespace
}  // namespace shell
