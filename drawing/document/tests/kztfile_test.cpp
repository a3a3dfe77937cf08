/*
 * Google Test cases for loading and saving crossword files. They cover byte-exact round trips of
 * the example files, the square record bytes, the number reader, plain letter grids, refused
 * headers, reading messages, pictures and code fields, every truncation of a sample, and save
 * failures. The KztFile fixture gives each test a temporary folder and routes every message into
 * recorder_, so tests can check exactly which text, caption and icon were shown.
 * loadWithoutBitmaps keeps tests that build files in memory independent of picture files.
 */
#include "drawing/document/kztfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "drawing/document/squarerecord.h"
#include "platform/messages.h"
#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace document {
namespace {

namespace fs = std::filesystem;
using platform::Icon;

// TRELMO_SOURCE_DIR must be defined at build time. The example crosswords and heart.bmp are read
// from its examples folder.
const std::string kExamples = std::string(TRELMO_SOURCE_DIR) + "/examples";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The file is read in binary mode so CR LF line ends arrive unchanged. A file that cannot be
    // opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class KztFile : public ::testing::Test {
protected:
    LoadResult loadWithoutBitmaps(Crossword& doc, std::string_view bytes) {
        LoadOptions options;
        options.readBitmaps = false;
        return loadBytes(doc, bytes, options);
    }

    platform::testing::TempFolder temp_{"kztfile-test"};
    const fs::path dir_ = temp_.fsPath();
    // recorder_ is declared before scoped_, so it is built first and outlives the scope that
    // routes messages into it.
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(KztFile, EveryExampleKeepsEveryByteThroughLoadAndSave) {
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".kzt") continue;
        ++examples;
        Crossword doc;
        ASSERT_EQ(Load(doc, entry.path().string()), LoadResult::Loaded) << entry.path();
        const fs::path out = dir_ / entry.path().filename();
        ASSERT_EQ(Save(doc, out.string()), SaveResult::Saved);
        // Byte equality after load and save shows every field and line end is written back as
        // read.
        EXPECT_EQ(readFile(out), readFile(entry.path())) << entry.path();
    }
    // This guards against an empty or missing folder passing with no file checked.
    EXPECT_GT(examples, 0);
    // The streamed caption is evaluated only when the check fails, which is exactly when shown[0]
    // exists.
    EXPECT_TRUE(recorder_.shown.empty()) << recorder_.shown[0].caption;
}

TEST_F(KztFile, SampleHoldsPictureCodeFieldsAndClearedSeparators) {
    Crossword doc;
    ASSERT_EQ(Load(doc, kExamples + "/sample13x10.kzt"), LoadResult::Loaded);
    EXPECT_EQ(doc.dimensions().width, 13);
    EXPECT_EQ(doc.dimensions().height, 10);
    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_TRUE(doc.pictures[0].hasBitmap()) << "found beside the crossword";
    EXPECT_EQ(doc.pictures[0].path, "heart.bmp");
    ASSERT_EQ(doc.codeFields.size(), 2u);
    EXPECT_EQ(doc.codeFields[1].code, 12);
    // Square (4, 2) of the sample has its right separator cleared, checking that a 0 flag reads as
    // 0.
    EXPECT_EQ(doc.grid.at(4, 2).lineRight, 0);
    EXPECT_EQ(doc.grid.at(1, 2).Letter(), 'H');
    EXPECT_FALSE(doc.modified);
    EXPECT_FALSE(doc.untitled);
}

TEST_F(KztFile, SquareRecordsAreWrittenAsTheFormatSays) {
    std::string letter;
    WriteSquare(letter, KPoint());
    EXPECT_EQ(
        letter,
        std::string("\r\n\tBOGSTAV\t\"\0\"\t45.0000\t0\t0.360000\t0.00000\t0.00000\t1\t1", 53));
    KPoint clue;
    clue.MakeClue("A|B");
    std::string written;
    WriteSquare(written, clue);
    std::string expected = "\r\n\tLEDEORD\t\"A|B\"\t45.0000\t0\t0.360000\t0.00000";
    // Entry 0 of the default clue has raise 0.00000, while entries 1 to 9 have -0.100000.
    for (int i = 1; i < 10; ++i) expected += "\t45.0000\t0\t0.360000\t-0.100000";
    EXPECT_EQ(written, expected + "\t1\t1");

    std::string fixed;
    WriteSquare(fixed, KPoint(), RealNotation::Fixed);
    // Fixed notation shows six decimals, even for 45 and 0.
    EXPECT_NE(fixed.find("45.000000\t0\t0.360000\t0.000000"), std::string::npos);
}

TEST_F(KztFile, HeaderAndRowsOfASavedCrossword) {
    Crossword doc(13, 10);
    const std::string bytes = saveToString(doc);
    // rfind with position 0 matches only at the start, so this checks that the bytes begin with
    // the header.
    EXPECT_EQ(bytes.rfind("13\t10\r\nBEGIN\t0\r\n", 0), 0u);
    EXPECT_NE(bytes.find("\r\nEND\t9"), std::string::npos);
    // The last 7 bytes are CR LF, "END", a tab and '9': the file ends without a line end.
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\r\nEND\t9") << "no line end after the last record";
}

TEST_F(KztFile, ClueTextsWithQuotesLineEndsAndFullLengthReadBackSquareForSquare) {
    Crossword doc(3, 1);
    // This text holds quotes, a doubled quote, a LF and a lone CR, and each must read back byte
    // for byte.
    doc.grid.at(1, 1).MakeClue("\"Citat\" og \"\"|Linje\nto\r");
    // 1998 letters plus a quote fill all 1999 bytes. The quote, written doubled, must land in the
    // last slot.
    doc.grid.at(2, 1).MakeClue(std::string(1998, 'x') + "\"");
    doc.grid.at(3, 1).MakeLetter('"');
    Crossword back;
    ASSERT_EQ(loadWithoutBitmaps(back, saveToString(doc)), LoadResult::Loaded);
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(back.grid.at(x, 1).textView(), doc.grid.at(x, 1).textView()) << x;
        EXPECT_EQ(back.grid.at(x, 1).isClue, doc.grid.at(x, 1).isClue) << x;
    }
}

TEST_F(KztFile, OverlongClueTextIsCutAndTheRestOfTheFileStillReads) {
    std::string file = "2\t1\r\nBEGIN\t0\r\n\tLEDEORD\t\"" + std::string(3000, 'y') + "\"";
    for (int i = 0; i < 10; ++i) file += "\t30.0000\t0\t0.360000\t0.00000";
    file += "\t0\t1\r\n\tBOGSTAV\t\"Q\"\t45.0000\t0\t0.360000\t0.00000\t0.00000\t1\t1\r\nEND\t0";
    Crossword doc;
    ASSERT_EQ(loadWithoutBitmaps(doc, file), LoadResult::Loaded);
    // 3000 bytes are cut to the 1999 that fit.
    EXPECT_EQ(doc.grid.at(1, 1).textView(), std::string(1999, 'y'));
    // Entry 9 is read after the 1001 skipped bytes, proving the reader found the closing quote.
    EXPECT_EQ(doc.grid.at(1, 1).lineHeight[9], 30.0);
    EXPECT_EQ(doc.grid.at(1, 1).lineRight, 0);
    EXPECT_EQ(doc.grid.at(2, 1).Letter(), 'Q');
}

TEST_F(KztFile, LayoutValuesSurviveTheRoundTripToSixDigits) {
    Crossword doc(1, 1);
    KPoint& k = doc.grid.at(1, 1);
    k.MakeClue("x");
    const double values[] = {45.0,    0.36,  -0.1,         1234.5678, 0.00001234567,
                             -3.2e-7, 2.5e6, -987654321.0, 1e300,     0.0};
    for (int i = 0; i < 10; ++i) {
        k.lineHeight[i] = values[i];
        k.widthRatio[i] = -values[i];
        k.widthSet[i] = i;
    }
    Crossword back;
    const std::string bytes = saveToString(doc);
    EXPECT_EQ(bytes.find('e'), std::string::npos) << "the number reader knows no exponent";
    ASSERT_EQ(loadWithoutBitmaps(back, bytes), LoadResult::Loaded);
    const KPoint& b = back.grid.at(1, 1);
    for (int i = 0; i < 10; ++i) {
        // A tolerance of 1e-5 of the value matches six significant digits. For 0.0 it is 0, so
        // zero must come back exact.
        EXPECT_NEAR(b.lineHeight[i], values[i], std::abs(values[i]) * 1e-5) << i;
        EXPECT_NEAR(b.widthRatio[i], -values[i], std::abs(values[i]) * 1e-5) << i;
        EXPECT_EQ(b.widthSet[i], i);
    }
    // A second save gives the same bytes, so the written form of each value is stable.
    EXPECT_EQ(saveToString(back), bytes);
}

TEST_F(KztFile, NumberReader) {
    struct Case {
        const char* name;
        std::string_view input;
        double value;
        std::size_t consumed;
    };
    // consumed counts skipped bytes too. For example, "\t45.0000\t" consumes the leading tab and 7
    // number bytes, 8 in all, and leaves the trailing tab.
    const Case cases[] = {
        {"plain", "\t45.0000\t", 45.0, 8},
        {"negative", "\t-0.100000\t", -0.1, 10},
        {"minus anywhere before", "-x 3", -3.0, 4},
        {"point first", ".5x", 0.5, 2},
        {"further point ignored", "1.2.5 ", 1.25, 5},
        {"ends inside", "12", 12.0, 2},
        {"nothing but blanks", "  \t-", 0.0, 4},
        {"empty", "", 0.0, 0},
        {"huge",
         std::string_view("9999999999999999999999999999999999999999999999999999999999"
                          "9999999999999999999999999999999999999999999999999999999999"
                          "9999999999999999999999999999999999999999999999999999999999"
                          "9999999999999999999999999999999999999999999999999999999999"
                          "9999999999999999999999999999999999999999999999999999999999"
                          "99999999999999999999999999999999999999999999999999999999"),
         std::numeric_limits<double>::max(), 346},
    };
    for (const Case& c : cases) {
        KztReader in(c.input);
        EXPECT_DOUBLE_EQ(ReadNumber(in), c.value) << c.name;
        EXPECT_EQ(in.position(), c.consumed) << c.name;
    }
    EXPECT_EQ(truncateToInt(1e300), INT32_MAX);
    EXPECT_EQ(truncateToInt(-2.9), -2);
}

TEST_F(KztFile, PlainLetterGrid) {
    Crossword doc;
    // A header of two numbers followed by rows of plain letters is a grid too. The test expects
    // '+' to read as byte 0xD8 and a space as an empty clue square.
    ASSERT_EQ(loadWithoutBitmaps(doc, "3 2\r\nA+b\r\nC D\r\n"), LoadResult::Loaded);
    EXPECT_EQ(doc.grid.at(1, 1).Letter(), 'A');
    EXPECT_EQ(doc.grid.at(2, 1).Letter(), '\xD8');
    EXPECT_EQ(doc.grid.at(3, 1).Letter(), 'b') << "not upper-cased";
    EXPECT_EQ(doc.grid.at(1, 2).Letter(), 'C');
    EXPECT_EQ(doc.grid.at(2, 2).isClue, 1);
    EXPECT_EQ(doc.grid.at(2, 2).textView(), "");
    EXPECT_EQ(doc.grid.at(3, 2).Letter(), 'D');

    Crossword shortRows;
    // LF-only line ends are accepted. Squares past a short line and rows past the file's end
    // become empty clue squares. Byte 0xA5 is also expected to read as 0xD8.
    ASSERT_EQ(loadWithoutBitmaps(shortRows, "4 3\nAB\n\xA5"), LoadResult::Loaded);
    EXPECT_EQ(shortRows.grid.at(2, 1).Letter(), 'B');
    EXPECT_EQ(shortRows.grid.at(3, 1).isClue, 1) << "past the end of a short line";
    EXPECT_EQ(shortRows.grid.at(4, 1).isClue, 1);
    EXPECT_EQ(shortRows.grid.at(1, 2).Letter(), '\xD8');
    EXPECT_EQ(shortRows.grid.at(1, 3).isClue, 1) << "a missing row";
    EXPECT_TRUE(recorder_.shown.empty());
}

TEST_F(KztFile, RowStartWithoutItsFirstLetterIsStillARow) {
    Crossword doc;
    // "EGIN" still opens a row, and the record's separators 1 and 0 set lineBottom to 0.
    ASSERT_EQ(
        loadWithoutBitmaps(doc,
                           "1\t1\r\nEGIN\t0\r\n\tBOGSTAV\t\"K\"\t45.0000\t0\t0.360000\t0.00000"
                           "\t0.00000\t1\t0\r\nEND\t0"),
        LoadResult::Loaded);
    EXPECT_EQ(doc.grid.at(1, 1).Letter(), 'K');
    EXPECT_EQ(doc.grid.at(1, 1).lineBottom, 0);
}

TEST_F(KztFile, RefusedHeadersLeaveTheDocumentAlone) {
    for (std::string_view header :
         {"51 10", "0 5", "5 0", "10 -3", "kryds", "", "7", "99999999999 1"}) {
        Crossword doc(4, 4);
        doc.grid.at(1, 1).MakeLetter('Z');
        doc.modified = true;
        recorder_.shown.clear();
        EXPECT_EQ(loadWithoutBitmaps(doc, header), LoadResult::Refused) << header;
        EXPECT_EQ(doc.grid.at(1, 1).Letter(), 'Z');
        // A refused file leaves the grid and the modified flag as they were, with one message of
        // caption "Warning" and a stop icon.
        EXPECT_TRUE(doc.modified);
        ASSERT_EQ(recorder_.shown.size(), 1u);
        EXPECT_EQ(recorder_.shown[0].text,
                  "Unexpected input\nIt is may not be a kzt-file og ASCII-Crossword file from "
                  "the w7 ?");
        EXPECT_EQ(recorder_.shown[0].caption, "Warning");
        EXPECT_EQ(recorder_.shown[0].icon, Icon::Stop);
    }
}

TEST_F(KztFile, FailureMessages) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        std::string caption;
        Icon icon;
        std::size_t pictures;
    };
    const std::string row =
        "2\t1\r\nBEGIN\t0\r\n\tBOGSTAV\t\"A\"\t45.0000\t0\t0.360000\t0.00000\t0.00000\t1\t1";
    const std::string square = "\r\n\tBOGSTAV\t\"B\"\t45.0000\t0\t0.360000\t0.00000\t0.00000\t1\t1";
    const std::string grid = row + square + "\r\nEND\t0";
    // A picture record is a blank line, a line of seven numbers and a line with the path.
    const std::string picture = "\r\n\r\n10\t0\t0\t1.00000\t1.00000\t0.00000\t0.00000\r\na.bmp\r\n";
    const Case cases[] = {
        {"unknown square kind", row + "\r\n\tBLOK\t\"B\"" + "\r\nEND\t0", ">>BLOK<< strlen 4",
         "Unknown string in Kpoint\nShall be either BOGSTAV (letter) og LEDEORD (clue)\nError in "
         "kzt-filen ?",
         Icon::Exclamation, 0},
        {"bad picture marker", grid + "\r\nIMAGES" + picture + "+" + picture + "x a b\r\nc",
         "An unexpected character +-sign expected: >x<\n(a,b,c)\nposition " +
             std::to_string(grid.size() + 8 + 2 * picture.size() + 1 + 8),
         "Reading - Drawings", Icon::None, 0},
        {"end inside the pictures", grid + "\r\nIMAGES" + picture + "+" + picture,
         "EOF without minus\nPosible error in the kzt-file", "Reading - Drawings",
         Icon::Exclamation, 2},
    };
    for (const Case& c : cases) {
        recorder_.shown.clear();
        Crossword doc;
        ASSERT_EQ(loadWithoutBitmaps(doc, c.file), LoadResult::Loaded) << c.name;
        ASSERT_EQ(recorder_.shown.size(), 1u) << c.name;
        EXPECT_EQ(recorder_.shown[0].text, c.text) << c.name;
        EXPECT_EQ(recorder_.shown[0].caption, c.caption) << c.name;
        EXPECT_EQ(recorder_.shown[0].icon, c.icon) << c.name;
        EXPECT_EQ(doc.pictures.size(), c.pictures) << c.name;
    }
}

TEST_F(KztFile, UnknownSquareKindLeavesTheSquareDefaultAndReadingGoesOn) {
    Crossword doc;
    // FOO is no kind word: its message is shown, square 1 keeps its default, and the BOGSTAV
    // record fills square 2.
    ASSERT_EQ(
        loadWithoutBitmaps(doc,
                           "2 1\nBEGIN 0\nFOO\n\tBOGSTAV\t\"B\"\t45.0000\t0\t0.360000\t0.00000"
                           "\t0.00000\t1\t1\nEND 0"),
        LoadResult::Loaded);
    EXPECT_EQ(doc.grid.at(1, 1).Letter(), 0);
    EXPECT_EQ(doc.grid.at(2, 1).Letter(), 'B');
}

TEST_F(KztFile, PicturesOldAndNewFormKeepOrderAndMissingFiles) {
    // The first picture line has six numbers (old form) and gets a zero right shift. The second
    // has seven (new form). KODEFELT adds a code field with code 3.
    const std::string file =
        "1\t1\r\nBEGIN\t0\r\n\tBOGSTAV\t\"A\"\t45.0000\t0\t0.360000\t0.00000\t0.00000\t1\t1"
        "\r\nEND\t0\r\nKODEFELT\t45.0000\t0\t0.360000\t0.00000\t0.00000\t3\t1\t1"
        "\r\nIMAGES\r\n\r\n40\t2\t1\t2.00000\t0.500000\t0.00000\r\nold form.bmp\r\n+"
        "\r\n\r\n50\t0\t0\t1.00000\t1.00000\t0.250000\t0.125000\r\nnew.bmp\r\n-";
    Crossword doc;
    ASSERT_EQ(loadWithoutBitmaps(doc, file), LoadResult::Loaded);
    ASSERT_EQ(doc.pictures.size(), 2u);
    EXPECT_EQ(doc.pictures[0].path, "old form.bmp");
    EXPECT_EQ(doc.pictures[0].column, 2);
    EXPECT_EQ(doc.pictures[0].relWidth, 2.0f);
    EXPECT_EQ(doc.pictures[0].relAcross, 0.0f);
    EXPECT_EQ(doc.pictures[1].relDown, 0.25f);
    EXPECT_EQ(doc.pictures[1].relAcross, 0.125f);
    ASSERT_EQ(doc.codeFields.size(), 1u);
    EXPECT_EQ(doc.codeFields[0].code, 3);
    // Written back in the new form, with the sizes the file gave.
    const std::string saved = saveToString(doc);
    // The old-form picture is written back with the seventh number, 0.00000.
    EXPECT_NE(saved.find("\r\n40\t2\t1\t2.00000\t0.500000\t0.00000\t0.00000\r\nold form.bmp\r\n+"),
              std::string::npos);
}

// Picture paths written by other programs: blanks and tabs after the name, a lone CR as the
// line end, folders separated by backslashes.
TEST_F(KztFile, PicturePathsFromOtherSystemsFindTheirFiles) {
    fs::create_directories(dir_ / "pics");
    fs::copy_file(kExamples + "/heart.bmp", dir_ / "pics" / "heart.bmp");
    // The first path has a blank and a tab after it, the second ends in lone CRs, and the third
    // uses a backslash. All three must load their bitmap with the path stored as shown.
    const std::string file =
        "1 1\r\nBEGIN 0\r\n\tBOGSTAV\t\"A\"\t45.0\t0\t0.36\t0\t0\t1\t1\r\nEND 0\r\nIMAGES\r\n\r\n"
        "9\t0\t0\t1.0\t1.0\t0.0\t0.0\r\npics/heart.bmp \t \r\n+\r\n"
        "9\t0\t0\t1.0\t1.0\t0.0\rpics/heart.bmp\r+\r"
        "9\t0\t0\t1.0\t1.0\t0.0\t0.0\r\npics\\heart.bmp\r\n-";
    writeFile(dir_ / "windows.kzt", file);
    Crossword doc;
    ASSERT_EQ(Load(doc, (dir_ / "windows.kzt").string()), LoadResult::Loaded);
    EXPECT_TRUE(recorder_.shown.empty()) << recorder_.shown[0].caption;
    ASSERT_EQ(doc.pictures.size(), 3u);
    const char* paths[] = {"pics/heart.bmp", "pics/heart.bmp", "pics\\heart.bmp"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(doc.pictures[i].path, paths[i]) << i;
        EXPECT_TRUE(doc.pictures[i].hasBitmap()) << i;
    }
}

// The reader appends a code field before it reads its values, so one cut off by the end of
// the file stays with the values it has.
TEST_F(KztFile, CodeFieldCutOffByTheEndOfTheFileIsKept) {
    Crossword doc;
    ASSERT_EQ(
        loadWithoutBitmaps(doc,
                           "1 1\nBEGIN 0\n\tBOGSTAV\t\"A\"\t45.0\t0\t0.36\t0\t0\t1\t1\nEND 0\n"
                           "KODEFELT\t45.0000\t0\t0.360000\t0.00000\t0.00000\t3\t1\t1\n"
                           "KODEFELT\t30.0000\t2\t0.5"),
        LoadResult::Loaded);
    ASSERT_EQ(doc.codeFields.size(), 2u);
    EXPECT_EQ(doc.codeFields[0].code, 3);
    EXPECT_EQ(doc.codeFields[1].lineHeight[0], 30.0);
    EXPECT_EQ(doc.codeFields[1].widthSet[0], 2);
    EXPECT_EQ(doc.codeFields[1].widthRatio[0], 0.5);
    // The cut-off field's code was never read and stays 0.
    EXPECT_EQ(doc.codeFields[1].code, 0);
}

TEST_F(KztFile, MissingPictureShowsTheReadErrorAndUsesTheReplacement) {
    fs::copy_file(kExamples + "/heart.bmp", dir_ / "HELP.BMP");
    const std::string file =
        "1 1\nBEGIN 0\n\tBOGSTAV\t\"A\"\t45.0\t0\t0.36\t0\t0\t1\t1\nEND 0\nIMAGES\n\n"
        "9\t0\t0\t1.0\t1.0\t0.0\t0.0\nno-such-picture.bmp\n-";
    // With HELP.BMP in the start folder, the missing picture still ends with a bitmap and keeps
    // its stored path.
    LoadOptions options;
    options.startDir = dir_.string();
    Crossword doc;
    ASSERT_EQ(loadBytes(doc, file, options), LoadResult::Loaded);
    // The open failure and the read message both appear, and the second one's caption is the
    // picture's path.
    ASSERT_EQ(recorder_.shown.size(), 2u);
    EXPECT_EQ(recorder_.shown[0].caption, "Error - Cannot open");
    EXPECT_EQ(recorder_.shown[1].text,
              "Alloc or readerror in ReadDib\nThe drawing is not read. Error in file or "
              "insuficient memory");
    EXPECT_EQ(recorder_.shown[1].caption, "no-such-picture.bmp");
    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_TRUE(doc.pictures[0].hasBitmap());
    EXPECT_EQ(doc.pictures[0].path, "no-such-picture.bmp");
}

TEST_F(KztFile, EveryTruncationOfTheSampleLoadsWithoutHanging) {
    const std::string sample = readFile(kExamples + "/sample13x10.kzt");
    platform::MessageRecorder quiet;
    platform::ScopedMessageService scoped(quiet);
    // Every cut inside the header and first records, then cuts spread over the rest.
    for (std::size_t n = 0; n < sample.size(); n += n < 600 ? 1 : 53) {
        Crossword doc;
        const LoadResult result = loadWithoutBitmaps(doc, std::string_view(sample).substr(0, n));
        // The header is "13\t10"; "13\t1" is a header too.
        EXPECT_EQ(result, n >= 4 ? LoadResult::Loaded : LoadResult::Refused) << n;
        quiet.shown.clear();
    }
}

TEST_F(KztFile, LoadReportsAFileThatCannotBeOpened) {
    Crossword doc(2, 2);
    const std::string path = (dir_ / "missing.kzt").string();
    EXPECT_EQ(Load(doc, path), LoadResult::Refused);
    // A folder is refused like a missing file, and the document keeps its 2 x 2 size.
    EXPECT_EQ(Load(doc, dir_.string()), LoadResult::Refused) << "a folder";
    ASSERT_EQ(recorder_.shown.size(), 2u);
    EXPECT_EQ(recorder_.shown[0].text, path);
    EXPECT_EQ(recorder_.shown[0].caption, "Error - Cannot open");
    EXPECT_EQ(recorder_.shown[0].icon, Icon::Stop);
    EXPECT_EQ(doc.dimensions().width, 2);
}

TEST_F(KztFile, SaveIntoAMissingFolderReportsThatTheFileCannotBeOpened) {
    Crossword doc(3, 3);
    doc.modified = true;
    const std::string target = (dir_ / "no-folder" / "x.kzt").string();
    // The message names the missing folder with a trailing slash. modified and untitled stay set
    // because nothing was saved.
    EXPECT_EQ(Save(doc, target), SaveResult::CannotOpen);
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.untitled);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text,
              "Cannot open the file " + target +
                  "\nThe folder does not exist: " + (dir_ / "no-folder").string() + "/");
    EXPECT_EQ(recorder_.shown[0].caption, "Error");
    EXPECT_EQ(recorder_.shown[0].icon, Icon::Stop);
}

// A named pipe or a device at the target is no crossword to replace: refused, untouched.
TEST_F(KztFile, SaveOverSomethingThatIsNoPlainFileIsRefused) {
    const fs::path pipe = dir_ / "pipe.kzt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    Crossword doc(3, 3);
    doc.modified = true;
    EXPECT_EQ(Save(doc, pipe.string()), SaveResult::CannotOpen);
    EXPECT_TRUE(doc.modified);
    // The target is still a pipe afterwards, so it was not replaced.
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text,
              "Cannot open the file " + pipe.string() + "\nNot an ordinary file: " + pipe.string());
    EXPECT_EQ(recorder_.shown[0].caption, "Error");
}

// A write that fails half way (here: the file-size limit, as a full disk would) must leave
// the old file whole and the document modified.
TEST_F(KztFile, WriteErrorKeepsTheOldFileAndTheModifiedFlag) {
    const fs::path target = dir_ / "old.kzt";
    writeFile(target, "old content");
    // 400 letter records of about 53 bytes each make over 21000 bytes, far past the 4096-byte
    // limit.
    Crossword doc(20, 20);
    doc.modified = true;

    SaveResult saved;
    {
        // The limit lives only inside this block, so the checks below run without it.
        const platform::testing::FileSizeLimit limit(4096);
        saved = Save(doc, target.string());
    }

    EXPECT_EQ(saved, SaveResult::CannotWrite);
    EXPECT_EQ(readFile(target), "old content");
    EXPECT_TRUE(doc.modified);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text,
              "Cannot write the file " + target.string() +
                  "\nThe file would be larger than this disk or the size limit allows: " +
                  target.string());
    // Only old.kzt is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "the temporary file is removed";
}

TEST_F(KztFile, SaveReplacesTheFileAndClearsTheFlags) {
    const fs::path target = dir_ / "new.kzt";
    writeFile(target, "old content");
    Crossword doc(2, 2);
    doc.modified = true;
    ASSERT_EQ(Save(doc, target.string()), SaveResult::Saved);
    // The file holds exactly the bytes saveToString gives, and saving clears both flags.
    EXPECT_EQ(readFile(target), saveToString(doc));
    EXPECT_FALSE(doc.modified);
    EXPECT_FALSE(doc.untitled);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

}  // namespace
}  // namespace document
