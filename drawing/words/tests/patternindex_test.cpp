// The pattern index on its own: which words it keeps, what patterns find, its byte image.
#include "drawing/words/patternindex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace words {
namespace {

// Code page 1252 letters, spelled out so no hex escape swallows the letters after it.
#define AE "\xC6"
#define OSLASH "\xD8"
#define ARING "\xC5"
#define AUML "\xC4"
#define OUML "\xD6"
#define UUML "\xDC"
#define SZ "\xDF"
#define NTILDE "\xD1"

// The list mixes a case repeat (kat, KAT), lower case and code page letters, words with a hyphen,
// space, digit or apostrophe, and an empty word, to show what build drops.
std::vector<std::string> sampleWords() {
    return {"kat",
            "KAT",
            "HUND",
            "HAND",
            "HIND",
            "h" ARING "nd",
            AE "BLE",
            OSLASH "L",
            ARING "L",
            "BL" ARING "B" AE "R",
            "S" UUML "SS",
            "STRA" SZ "E",
            "NI" NTILDE "O",
            "A" NTILDE "O",
            "F" ARING "R",
            "FAR",
            "FOR",
            "F" OUML "R",
            "B" AUML "R",
            "ICE-CREAM",
            "NEW YORK",
            "B2B",
            "O'CLOCK",
            "",
            "A"};
}

TEST(PatternIndex, KeepsOnlySingleWordsUpperCasedOnceInByteOrder) {
    const auto index = PatternIndex::build(sampleWords());
    // Words are sorted by byte value. L (0x4C) is below 0xC4, so BL plus 0xC5 comes before B plus
    // 0xC4, and words starting with 0xC5, 0xC6 or 0xD8 come last. Only one of kat and KAT remains,
    // and the words with a hyphen, space, digit or apostrophe are gone, as is the empty word.
    const std::vector<std::string> expected = {
        "A",           "A" NTILDE "O",  "BL" ARING "B" AE "R",
        "B" AUML "R",  "FAR",           "FOR",
        "F" ARING "R", "F" OUML "R",    "HAND",
        "HIND",        "HUND",          "H" ARING "ND",
        "KAT",         "NI" NTILDE "O", "STRA" SZ "E",
        "S" UUML "SS", ARING "L",       AE "BLE",
        OSLASH "L"};
    EXPECT_EQ(index.words(), expected);
    // The two six-letter words set the maximum; ICE-CREAM, at nine, was not kept.
    EXPECT_EQ(index.maxLength(), 6u);
}

TEST(PatternIndex, ListsByLengthAndLetterHoldExactlyTheirWordsAscending) {
    const auto index = PatternIndex::build(sampleWords());
    std::size_t entries = 0, letters = 0;
    // The loop goes one length past the maximum and one position past each length, so those lists
    // must come back empty.
    for (std::size_t n = 0; n <= index.maxLength() + 1; ++n) {
        const auto ofLength = index.ofLength(n);
        EXPECT_TRUE(std::is_sorted(ofLength.begin(), ofLength.end()));
        for (const auto id : ofLength) EXPECT_EQ(index.words()[id].size(), n);
        entries += ofLength.size();
        for (std::size_t p = 0; p <= n; ++p) {
            // Each list for a length, position and byte must be ascending and hold only words with
            // that byte at that position.
            for (int c = 0; c < 256; ++c) {
                const auto ids = index.withLetterAt(n, p, static_cast<unsigned char>(c));
                EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
                for (const auto id : ids) {
                    ASSERT_EQ(index.words()[id].size(), n);
                    EXPECT_EQ(static_cast<unsigned char>(index.words()[id][p]), c);
                }
                letters += ids.size();
            }
        }
    }
    std::size_t allLetters = 0;
    for (const auto& word : index.words()) allLetters += word.size();
    // Together with the checks above, the totals must equal the number of words and the number of
    // letters in all words.
    EXPECT_EQ(entries, index.words().size());
    EXPECT_EQ(letters, allLetters);
    EXPECT_TRUE(index.withLetterAt(4, 4, 'A').empty());
    EXPECT_TRUE(index.withLetterAt(40, 0, 'A').empty());
}

TEST(PatternIndex, PatternsFindTheirWordsInBaseOrder) {
    const auto index = PatternIndex::build(sampleWords());
    struct Case {
        const char* name;
        const char* pattern;
        std::size_t max;
        std::vector<std::string> expected;
    };
    // ? stands for one letter and * for a run of none or more. Patterns are upper-cased before
    // matching, and matches come in the index's byte order and stop after max.
    const Case cases[] = {
        {"one unknown letter", "H?ND", 200, {"HAND", "HIND", "HUND", "H" ARING "ND"}},
        {"lower case pattern", "h?nd", 200, {"HAND", "HIND", "HUND", "H" ARING "ND"}},
        {"only unknown letters", "??", 200, {ARING "L", OSLASH "L"}},
        {"national vowel at the mark", "F?R", 200, {"FAR", "FOR", "F" ARING "R", "F" OUML "R"}},
        {"Danish letters given", AE "B?E", 200, {AE "BLE"}},
        {"Danish letters in lower case",
         "\xE6"
         "ble",
         200,
         {AE "BLE"}},
        {"sharp s", "STRA?E", 200, {"STRA" SZ "E"}},
        {"umlaut", "S" UUML "??", 200, {"S" UUML "SS"}},
        {"n with tilde", "NI" NTILDE "?", 200, {"NI" NTILDE "O"}},
        {"run at the end", "H*", 200, {"HAND", "HIND", "HUND", "H" ARING "ND"}},
        {"run at the start", "*" NTILDE "O", 200, {"A" NTILDE "O", "NI" NTILDE "O"}},
        {"runs both sides",
         "*" ARING "*",
         200,
         {"BL" ARING "B" AE "R", "F" ARING "R", "H" ARING "ND", ARING "L"}},
        {"run that must give back letters", "*AN*D", 200, {"HAND"}},
        {"empty run", "HAN*D", 200, {"HAND"}},
        {"run and unknown letter",
         "?*R",
         200,
         {"BL" ARING "B" AE "R", "B" AUML "R", "FAR", "FOR", "F" ARING "R", "F" OUML "R"}},
        {"anything, cut at max", "*", 3, {"A", "A" NTILDE "O", "BL" ARING "B" AE "R"}},
        {"cut at max", "H?ND", 2, {"HAND", "HIND"}},
        {"max zero", "H?ND", 0, {}},
        {"no word of the letters", "Q*", 200, {}},
        {"no word of the length", "?????????", 200, {}},
        {"longer than any word",
         "KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT*KAT",
         200,
         {}},
        {"a hyphen is no letter", "ICE-CREAM", 200, {}},
        {"a space is no letter", "NEW?YORK", 200, {}},
        {"empty", "", 200, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(index.match(c.pattern, c.max), c.expected) << c.name;
}

TEST(PatternIndex, PatternErrorNamesTheCharacterThatIsNotALetter) {
    // An empty result means the pattern can be used. An empty pattern is an error, and the message
    // quotes the character that is not a letter.
    EXPECT_EQ(PatternIndex::patternError("H?" AE "*"), "");
    EXPECT_NE(PatternIndex::patternError(""), "");
    EXPECT_NE(PatternIndex::patternError("ICE-CREAM").find("\"-\""), std::string::npos);
    EXPECT_NE(PatternIndex::patternError("B2B").find("\"2\""), std::string::npos);
}

TEST(PatternIndex, LettersOfTheCodePage) {
    // Bytes above 0x7F count as letters wherever the code page has a letter.
    for (const int c : {int{'A'}, int{'z'}, 0xC6, 0xD8, 0xC5, 0xC4, 0xD6, 0xDC, 0xDF, 0xD1, 0xF1,
                        0xC9, 0x8A, 0x8C, 0x9F, 0xFF})
        EXPECT_TRUE(PatternIndex::isLetter(static_cast<unsigned char>(c))) << c;
    // Space, hyphen, apostrophe, digit 0, ? and * are not letters. Nor are 0xD7 and 0xF7, though
    // they sit among letter bytes, nor NUL.
    for (const int c : {32, 45, 39, 48, 63, 42, 0xD7, 0xF7, 0xAA, 0xB5, 0x83, 0})
        EXPECT_FALSE(PatternIndex::isLetter(static_cast<unsigned char>(c))) << c;
}

// The index against a plain reading of the pattern, on many words over few letters, so that
// the lists overlap heavily and every kind of pattern finds something.
bool plainMatch(std::string_view pattern, std::string_view word) {
    // An empty pattern matches only an empty word.
    if (pattern.empty()) return word.empty();
    // A * either matches nothing and is dropped, or takes the word's first letter and stays for
    // the rest. For *D on AND, it takes A, then N, then is dropped so D can match.
    if (pattern[0] == '*')
        return plainMatch(pattern.substr(1), word) ||
               (!word.empty() && plainMatch(pattern, word.substr(1)));
    // Any other character must equal the word's byte exactly, so this reference does no case
    // folding and is given the index's upper-case words.
    return !word.empty() && (pattern[0] == '?' || pattern[0] == word[0]) &&
           plainMatch(pattern.substr(1), word.substr(1));
}

TEST(PatternIndex, AgreesWithAPlainReadingOfEachPattern) {
    // A fixed seed makes the words and patterns the same on every run.
    std::mt19937 random(23);
    // Four letters, one of them above 0x7F, spread over 3000 words of 1 to 7 letters, give many
    // repeats and long shared lists.
    const std::string letters = "ABC" AE;
    auto pick = [&](const std::string& from, int shortest, int longest) {
        std::string s(std::uniform_int_distribution<>(shortest, longest)(random), ' ');
        for (char& c : s)
            c = from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        return s;
    };
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) words.push_back(pick(letters, 1, 7));
    const auto index = PatternIndex::build(words);
    for (int i = 0; i < 400; ++i) {
        // Pattern characters are drawn from the four letters plus three ? and two *, so wildcards
        // come up often.
        const std::string pattern = pick(letters + "???**", 1, 6);
        // Every third pattern is cut at 5, to check that the cut keeps the first matches in base
        // order.
        const std::size_t max = i % 3 == 0 ? 5 : 100000;
        std::vector<std::string> expected;
        for (const auto& word : index.words())
            if (expected.size() < max && plainMatch(pattern, word)) expected.push_back(word);
        ASSERT_EQ(index.match(pattern, max), expected) << pattern;
    }
}

TEST(PatternIndex, ByteImageComesBackAndDamageIsRefused) {
    const auto index = PatternIndex::build(sampleWords());
    const std::string bytes = index.toBytes();
    const auto back = PatternIndex::fromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->words(), index.words());
    EXPECT_EQ(back->match("*" ARING "*", 200), index.match("*" ARING "*", 200));
    EXPECT_EQ(back->match("F?R", 200), index.match("F?R", 200));
    const auto empty = PatternIndex::fromBytes(PatternIndex::build({}).toBytes());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->match("*", 10).empty());

    // Every prefix shorter than 64 bytes, and then one every 97 bytes, must be refused, as must a
    // trailing byte.
    for (std::size_t size = 0; size < bytes.size(); size += size < 64 ? 1 : 97)
        EXPECT_FALSE(PatternIndex::fromBytes(bytes.substr(0, size))) << size;
    EXPECT_FALSE(PatternIndex::fromBytes(bytes + "x"));
    // The last id of the last list pointing past the words (the arrays end with the table
    // starts, the letter starts and the merits, none here).
    std::string badId = bytes;
    // Read backwards, the image ends with 8 bytes of empty merits, then one table start per length
    // 0 to maxLength plus 8 bytes. Before those come one letter start per length, position and
    // byte, plus a final start and 8 bytes. With maxLength 6, these parts are 36 and 8 + (21 * 256
    // + 1) * 4 = 21516 bytes, and the last id's four bytes sit just before them.
    const std::size_t meritBytes = 8;
    const std::uint32_t outside = 1000;
    const std::size_t tableStartBytes = 8 + (index.maxLength() + 1) * 4;
    const std::size_t letterStartBytes =
        8 + (((index.maxLength() + 1) * index.maxLength() / 2) * 256 + 1) * 4;
    const std::size_t lastId = badId.size() - meritBytes - tableStartBytes - letterStartBytes - 4;
    std::memcpy(badId.data() + lastId, &outside, 4);
    EXPECT_FALSE(PatternIndex::fromBytes(badId));
    // ...or naming a word that is there but does not have that letter there: whole, yet wrong.
    std::string wrongId = bytes;
    const std::uint32_t first = 0;
    std::memcpy(wrongId.data() + lastId, &first, 4);
    // Id 0 is the word A, which is in range but belongs in no list of that length, so the load
    // must check each id against its list.
    EXPECT_FALSE(PatternIndex::fromBytes(wrongId));
}

// Scores travel with their words through sorting, repeats and the byte image, and order the
// matches when asked; a score out of range is damage.
TEST(PatternIndex, ScoresStayWithTheirWordsAndOrderMatches) {
    // The merit pairs follow the words in order; bat's second member 2 comes back as
    // kAbbreviation.
    const auto index = PatternIndex::build({"rat", "cat", "Cat", "bat", "ox"},
                                           {{20, 0}, {30, 0}, {90, 0}, {60, 2}, {70, 1}});
    ASSERT_TRUE(index.hasScores());
    EXPECT_EQ(index.words(), (std::vector<std::string>{"BAT", "CAT", "OX", "RAT"}));
    EXPECT_EQ(index.merit(0), (WordMerit{60, WordMerit::kAbbreviation}));
    // Cat (90) and cat (30) both become CAT, and the higher score is kept.
    EXPECT_EQ(index.merit(1), (WordMerit{90, 0})) << "a repeat keeps the better merit";
    EXPECT_EQ(index.match("?AT", 10), (std::vector<std::string>{"BAT", "CAT", "RAT"}));
    // Score order puts CAT (90) before BAT (60), and RAT (20) falls past the cut.
    EXPECT_EQ(index.match("?AT", 2, PatternIndex::Order::Score),
              (std::vector<std::string>{"CAT", "BAT"}));
    // All four words come in falling score: 90, 70, 60, 20.
    EXPECT_EQ(index.match("*", 10, PatternIndex::Order::Score),
              (std::vector<std::string>{"CAT", "OX", "BAT", "RAT"}));

    const auto back = PatternIndex::fromBytes(index.toBytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->merit(3), (WordMerit{20, 0}));
    // An index built without merits reports none.
    EXPECT_FALSE(PatternIndex::build({"cat"}).hasScores());
    std::string outOfRange = index.toBytes();
    // Writing 101 into a byte near the end of the merits must make the image be refused.
    outOfRange[outOfRange.size() - 2] = static_cast<char>(101);
    EXPECT_FALSE(PatternIndex::fromBytes(outOfRange));
}

}  // namespace
}  // namespace words
