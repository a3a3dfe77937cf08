// The collection index: what a good index gives, and the first fault of a bad one.
#include "drawing/picturechooser/collectionindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "drawing/picturechooser/picmaru.h"

namespace picturechooser {
namespace {

// The signature line each index starts with, CRLF included; the cut test uses its length without
// the two line-end bytes.
const std::string kHead = "Picmaru collection 1\r\n";

// Renders an index as one line per group, "[folder|caption]" then " file|caption" for each
// picture, so two indexes compare as one string.
std::string flatten(const CollectionIndex& index) {
    std::string out;
    for (const auto& g : index.groups) {
        out += "[" + g.folder + "|" + g.caption + "]";
        for (const auto& p : g.pictures) out += " " + p.fileName + "|" + p.caption;
        out += "\n";
    }
    return out;
}

// The cases show the reading rules: blanks around each part are trimmed, LF ends and a missing
// last line end are accepted, ';' lines are skipped, a group's caption defaults to its folder and
// a picture's to its file name up to the dot with trailing blanks dropped ("old map .bmp" gives
// "old map").
TEST(CollectionIndex, GroupsAndPicturesWithDefaultCaptions) {
    struct Case {
        const char* name;
        std::string text;
        // Expected flatten() output, or null when the case only has to read without a fault, as
        // the longest-names case does: its 255-byte folder, file name and caption are the limit
        // the fault cases pass by one byte.
        const char* groups;
    } cases[] = {
        {"captions given and defaulted",
         kHead + "; arrows first\r\n[A] Arrows\r\nup.bmp = Arrow up\r\nleft.bmp\r\n\r\n[B]\r\n"
                 "star.bmp=Star\r\n",
         "[A|Arrows] up.bmp|Arrow up left.bmp|left\n[B|B] star.bmp|Star\n"},
        {"LF ends, blanks around, no last line end",
         "  Picmaru collection 1 \n\t[ C ]  Small drawings \n  house.bmp  =  A house  ",
         "[C|Small drawings] house.bmp|A house\n"},
        {"default caption without blanks before the dot", kHead + "[A]\r\nold map .bmp\r\n",
         "[A|A] old map .bmp|old map\n"},
        {"an empty group keeps its place", kHead + "[A] Empty\r\n[B] Full\r\nx.bmp\r\n",
         "[A|Empty]\n[B|Full] x.bmp|x\n"},
        {"caption may hold '=' and ']'", kHead + "[A] a]b\r\nx.bmp = 1 = 2\r\n",
         "[A|a]b] x.bmp|1 = 2\n"},
        {"code page 1252 names",
         kHead + "[\xC6] \xC6"
                 "bler\r\n\xE6"
                 "ble.bmp\r\n",
         "[\xC6|\xC6"
         "bler] \xE6"
         "ble.bmp|\xE6"
         "ble\n"},
        {"the longest names fit",
         kHead + "[" + std::string(255, 'f') + "]\r\n" + std::string(255, 'n') + "=" +
             std::string(255, 'c'),
         nullptr},
    };
    for (const auto& c : cases) {
        const auto reading = readCollectionIndex(c.text);
        // On failure the fault carries the line it was found on and a reason, printed here so a
        // broken case names its own cause.
        ASSERT_TRUE(reading.ok()) << c.name << ": line " << reading.fault.line << " "
                                  << reading.fault.reason;
        if (c.groups) {
            EXPECT_EQ(flatten(reading.index), c.groups) << c.name;
        }
    }
}

TEST(CollectionIndex, FirstFaultWithItsNumberAndLine) {
    struct Case {
        const char* name;
        std::string text;
        int number;
        // The line of the fault; for duplicates it is the second line, since folders and file
        // names are compared without regard to letter case ("[a]" after "[A]", "X.BMP" after
        // "x.bmp").
        int line;
    } cases[] = {
        {"empty file", "", PICMARU_NOT_AN_INDEX, 1},
        {"placeholder text", "PLACEHOLDER DATA\r\nThis file stands in", PICMARU_NOT_AN_INDEX, 1},
        {"other version", "Picmaru collection 2\r\n[A]\r\nx.bmp", PICMARU_NOT_AN_INDEX, 1},
        {"signature not first", "\r\n" + kHead + "[A]\r\nx.bmp", PICMARU_NOT_AN_INDEX, 1},
        {"only the signature", kHead, PICMARU_NO_PICTURES, 0},
        {"groups without pictures", kHead + "[A]\r\n[B]\r\n", PICMARU_NO_PICTURES, 0},
        {"picture before a group", kHead + "x.bmp\r\n[A]\r\n", PICMARU_INDEX_SYNTAX, 2},
        {"group line cut before ']'", kHead + "[A]\r\nx.bmp\r\n[B", PICMARU_INDEX_SYNTAX, 4},
        {"empty folder", kHead + "[ ] Nothing\r\nx.bmp", PICMARU_INDEX_SYNTAX, 2},
        {"folder climbing up", kHead + "[..]\r\nx.bmp", PICMARU_INDEX_SYNTAX, 2},
        {"folder with a path", kHead + "[A/B]\r\nx.bmp", PICMARU_INDEX_SYNTAX, 2},
        {"picture with a path", kHead + "[A]\r\n..\\x.bmp", PICMARU_INDEX_SYNTAX, 3},
        {"picture without a name", kHead + "[A]\r\n= Caption", PICMARU_INDEX_SYNTAX, 3},
        {"same group in other case", kHead + "[A]\r\nx.bmp\r\n[a]\r\n", PICMARU_INDEX_SYNTAX, 4},
        {"same picture twice", kHead + "[A]\r\nx.bmp\r\nX.BMP = again", PICMARU_INDEX_SYNTAX, 4},
        {"NUL inside a line", kHead + "[A]\r\nx.b" + std::string(1, '\0') + "mp",
         PICMARU_INDEX_SYNTAX, 3},
        {"a lone CR inside a line", kHead + "[A]\r\nx.bmp\rmore", PICMARU_INDEX_SYNTAX, 3},
        {"folder too long", kHead + "[" + std::string(256, 'f') + "]\r\nx.bmp",
         PICMARU_NAME_TOO_LONG, 2},
        {"file name too long", kHead + "[A]\r\n" + std::string(256, 'n'), PICMARU_NAME_TOO_LONG, 3},
        {"caption too long", kHead + "[A]\r\nx.bmp=" + std::string(256, 'c'), PICMARU_NAME_TOO_LONG,
         3},
    };
    for (const auto& c : cases) {
        const auto reading = readCollectionIndex(c.text);
        EXPECT_EQ(reading.fault.number, c.number) << c.name << ": " << reading.fault.reason;
        EXPECT_EQ(reading.fault.line, c.line) << c.name;
        // Every fault, whatever its number, must carry a reason to show.
        EXPECT_FALSE(reading.fault.reason.empty()) << c.name;
    }
}

// Reads every prefix of a good index, from empty to whole; for most lengths only the ending inside
// the input is checked, not the result.
TEST(CollectionIndex, EveryCutOfAGoodIndexEndsWithAResultInsideTheInput) {
    const std::string text = kHead + "[A] Arrows\r\nup.bmp = Arrow up\r\n[B]\r\nstar.bmp\r\n";
    for (std::size_t n = 0; n <= text.size(); ++n) {
        // A copy of exactly n bytes, so reading past it is caught by the sanitizer.
        const std::unique_ptr<char[]> cut(new char[n == 0 ? 1 : n]);
        std::copy_n(text.data(), n, cut.get());
        const auto reading = readCollectionIndex(std::string_view(cut.get(), n));
        // kHead.size() - 2 is the signature without its CRLF: 22 - 2 = 20, so prefixes of 0 to 19
        // bytes cannot hold the whole signature and must be refused as not an index.
        if (n < kHead.size() - 2) {
            EXPECT_EQ(reading.fault.number, PICMARU_NOT_AN_INDEX) << n;
        }
    }
}

// Round trip: captions are all given, so no defaults come in, and the written text must start with
// the signature and read back to the same flatten() form.
TEST(CollectionIndex, WrittenIndexReadsBackTheSame) {
    CollectionIndex index;
    index.groups.push_back({"A", "Arrows", {{"up.bmp", "Arrow up"}, {"left.bmp", "Left"}}});
    index.groups.push_back({"B", "Symbols", {{"star.bmp", "Star"}}});
    const std::string text = writeCollectionIndex(index);
    EXPECT_TRUE(text.starts_with(kHead));
    const auto reading = readCollectionIndex(text);
    ASSERT_TRUE(reading.ok()) << reading.fault.reason;
    EXPECT_EQ(flatten(reading.index), flatten(index));
}

}  // namespace
}  // namespace picturechooser
