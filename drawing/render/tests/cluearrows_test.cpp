/*
 * Table tests for the clue arrow markup. arrowsInText lists the arrow kinds that a clue's text
 * already carries. withArrows rewrites a text so that each clue part carries its given arrow
 * exactly once, and applying it again must change nothing. Each kind's own markup must read back
 * as that kind. The gtest name of each case comes from its name field.
 */
#include "drawing/render/cluearrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render {
namespace {

using K = ArrowKind;

struct InTextCase {
    const char* name;
    std::string text;
    std::vector<ArrowKind> expected;
};

class ArrowsInText : public ::testing::TestWithParam<InTextCase> {};

TEST_P(ArrowsInText, AreTheElementsTheLayoutDraws) {
    EXPECT_EQ(arrowsInText(GetParam().text), GetParam().expected);
}

// An arrow is '|' plus one character at the start of a line: in "ABC>" the '>' follows text, so it
// is plain text, and "ABC>|X]" has no arrow. '_' and '@' are elements, not arrows, and several
// characters can stand for one kind, such as '#' and ']' for Right.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowsInText,
    ::testing::Values(InTextCase{"none", "Frugt|_|Farve", {}},
                      InTextCase{"after_text_is_text", "ABC>|X]", {}},
                      InTextCase{"at_the_start", ">Hav", {K::RightThenDown}},
                      InTextCase{"black_and_blue", "A|#_|B|[", {K::Right, K::Down}},
                      InTextCase{"after_another_element", "A|@}", {K::RightThenDown}},
                      // The long rule takes its second '_' and the break behind it.
                      InTextCase{"after_a_long_rule", "A|__|^", {K::DownThenRight}},
                      InTextCase{
                          "left_and_up",
                          "|\xA4|\xBD|<|~",
                          {K::LeftThenDown, K::LeftThenDown, K::LeftThenDown, K::UpThenRight}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct PutInCase {
    const char* name;
    std::string text;
    std::vector<ArrowKind> arrows;
    std::string expected;
};

class WithArrows : public ::testing::TestWithParam<PutInCase> {};

TEST_P(WithArrows, GiveEachClueItsArrowOnce) {
    const PutInCase& c = GetParam();
    const std::string once = withArrows(c.text, c.arrows);
    EXPECT_EQ(once, c.expected);
    // The second call must recognise every arrow it put in as already in place, so no arrow is
    // added, replaced or moved.
    EXPECT_EQ(withArrows(once, c.arrows), once);
}

// In these cases withArrows writes '#' for Right and '!' for Down. It keeps another character that
// already means the right kind, such as ']', replaces an arrow of the wrong kind, and drops one
// that stands before the text. A RightThenDown arrow ('>') lands after every other arrow. Clues
// beyond the list of arrows keep what they have.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithArrows,
    ::testing::Values(
        PutInCase{"empty", "", {K::Right}, "|#"},
        PutInCase{"one_clue", "HEST", {K::RightThenDown}, "HEST|>"},
        PutInCase{"kept", "HEST|#", {K::Right}, "HEST|#"},
        PutInCase{"blue_kept", "HEST|]", {K::Right}, "HEST|]"},
        PutInCase{"wrong_replaced", "HEST|^", {K::Right}, "HEST|#"},
        PutInCase{"at_the_start_replaced", ">Hav", {K::Down}, "Hav|!"},
        PutInCase{"before_text_replaced", "X|^Hav", {K::Down}, "X|Hav|!"},
        PutInCase{"two_replaced_by_one", "HEST|#!", {K::Right}, "HEST|#"},
        // The arrow takes the place of the break before the rule: no empty line between.
        PutInCase{"two_clues", "HEST|_|KO", {K::Right, K::Down}, "HEST|#_|KO|!"},
        PutInCase{"long_rule", "A|__|B", {K::Right, K::Down}, "A|#__|B|!"},
        PutInCase{"second_kept", "A|_|B|!", {K::Right, K::Down}, "A|#_|B|!"},
        PutInCase{"new_clue_for_the_second", "HEST", {K::Right, K::Down}, "HEST|#_|!"},
        PutInCase{"new_clue_after_a_kept_arrow", "HEST|#", {K::Right, K::Down}, "HEST|#_|!"},
        // Right-then-down moves up beside the lines above it: it goes last, lifting nothing.
        PutInCase{"empty_two", "", {K::RightThenDown, K::DownThenRight}, "|_|^>"},
        PutInCase{"moving_up_goes_last", "X|_|Y", {K::RightThenDown, K::Down}, "X|_|Y|!>"},
        PutInCase{
            "moving_up_replaced_in_a_clue", "X|^_|Y|!", {K::RightThenDown, K::Down}, "X|_|Y|!>"},
        PutInCase{"moving_up_kept_at_the_end", "X|_|Y|>", {K::RightThenDown}, "X|_|Y|>"},
        PutInCase{"clues_beyond_the_arrows", "A|_|B|^", {K::Right}, "A|#_|B|^"},
        PutInCase{"no_arrows", "A|^", {}, "A|^"},
        PutInCase{"non_arrow_markup_stays", "@Nat|Dag", {K::Down}, "@Nat|Dag|!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Each kind's markup must be exactly two characters, '|' followed by the character that
// arrowKindOf maps back to the same kind. Element characters give an empty result.
TEST(ArrowKinds, EachKindIsReadBackFromItsOwnMarkup) {
    for (K kind :
         {K::Right, K::RightThenDown, K::DownThenRight, K::Down, K::UpThenRight, K::LeftThenDown}) {
        const std::string_view markup = arrowMarkup(kind);
        ASSERT_EQ(markup.size(), 2u);
        EXPECT_EQ(markup[0], '|');
        EXPECT_EQ(arrowKindOf(markup[1]), kind) << arrowName(kind);
    }
    EXPECT_FALSE(arrowKindOf('_'));
    EXPECT_FALSE(arrowKindOf('@'));
}

}  // namespace
}  // namespace render
