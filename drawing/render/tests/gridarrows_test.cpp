#include "drawing/render/gridarrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace render {
namespace {

using K = ArrowKind;

// Rows of a small grid: '*' a clue square (its text "CLUE"), '.' an empty letter square, '#'
// a blocked square, anything else a letter.
document::Samling gridOf(const std::vector<std::string>& rows) {
    document::Samling grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 1; y <= grid.height(); ++y) {
        for (int x = 1; x <= grid.width(); ++x) {
            const char c = rows[y - 1][x - 1];
            if (c == '*')
                grid.at(x, y).MakeClue("CLUE");
            else
                grid.at(x, y).MakeLetter(c == '.' ? 0 : c);
        }
    }
    return grid;
}

struct ImpliedCase {
    const char* name;
    std::vector<std::string> rows;
    int column, row;
    std::vector<ArrowKind> expected;
};

class ArrowsFromGrid : public ::testing::TestWithParam<ImpliedCase> {};

TEST_P(ArrowsFromGrid, FollowTheWordsStartingBesideTheSquare) {
    const ImpliedCase& c = GetParam();
    EXPECT_EQ(arrowsFromGrid(gridOf(c.rows), c.column, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowsFromGrid,
    ::testing::Values(
        ImpliedCase{"across_word_to_the_right", {"*AB"}, 1, 1, {K::Right}},
        ImpliedCase{"down_word_below", {"*", "A", "B"}, 1, 1, {K::Down}},
        ImpliedCase{"across_and_down", {"*AB", "C**", "D**"}, 1, 1, {K::Right, K::Down}},
        // The down word right of a square in the top row has no clue square above it.
        ImpliedCase{"down_word_to_the_right_at_the_top", {"*A", "*B"}, 1, 1, {K::RightThenDown}},
        // Under a clue square, the down word is that square's.
        ImpliedCase{"down_word_to_the_right_under_a_clue", {"**", "*A", "*B"}, 1, 2, {}},
        ImpliedCase{"down_word_under_the_clue_above", {"**", "*A", "*B"}, 2, 1, {K::Down}},
        // The across word below a square in the first column has no clue square left of it.
        ImpliedCase{"across_word_below_at_the_left_edge", {"**", "AB"}, 1, 1, {K::DownThenRight}},
        ImpliedCase{"across_word_below_after_a_block", {"#*#", "#AB"}, 2, 1, {K::DownThenRight}},
        // Right of a clue square, the across word is that square's.
        ImpliedCase{"across_word_below_beside_a_clue", {"***", "*AB"}, 2, 1, {}},
        ImpliedCase{"corner_takes_both_bent_arrows",
                    {"*A", "BC"},
                    1,
                    1,
                    {K::RightThenDown, K::DownThenRight}},
        ImpliedCase{"right_edge_and_bottom_edge", {"AB*"}, 3, 1, {}},
        ImpliedCase{"single_letters_are_no_words", {"*A*", "B**"}, 1, 1, {}},
        // Empty letter squares belong to the words of the finished grid; a block ends a word.
        ImpliedCase{"word_through_an_empty_square", {"*A.B"}, 1, 1, {K::Right}},
        ImpliedCase{"unfilled_grid", {"*..", ".**", ".**"}, 1, 1, {K::Right, K::Down}},
        ImpliedCase{"word_broken_by_a_block", {"*A#B"}, 1, 1, {}},
        ImpliedCase{"letter_square_needs_nothing", {"AB", "CD"}, 1, 1, {}},
        ImpliedCase{"empty_letter_square_needs_nothing", {".AB"}, 1, 1, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ClueSquareArrows, EveryClueSquareInReadingOrderWithWhatItsTextHas) {
    document::Samling grid = gridOf({"*AB", "*CD", "EF*"});
    grid.at(1, 1).MakeClue("HEST|#");
    grid.at(1, 2).MakeClue("KO|]|_|X|[");
    grid.at(3, 3).MakeClue("");
    const std::vector<ClueSquareArrows> squares = arrowsOfClueSquares(grid);
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[0].column, 1);
    EXPECT_EQ(squares[0].row, 1);
    // (1,1) clues AB and the down word ACF, which has no clue square above it; (1,2) clues CD
    // and EF, which starts at the left edge below it.
    EXPECT_EQ(squares[0].needed, (std::vector<K>{K::Right, K::RightThenDown}));
    EXPECT_EQ(squares[0].has, std::vector<K>{K::Right});
    EXPECT_EQ(squares[0].missing(), std::vector<K>{K::RightThenDown});
    EXPECT_EQ(squares[1].needed, (std::vector<K>{K::Right, K::DownThenRight}));
    EXPECT_EQ(squares[1].has, (std::vector<K>{K::Right, K::Down}));
    EXPECT_EQ(squares[1].missing(), std::vector<K>{K::DownThenRight});
    EXPECT_EQ(squares[2].column, 3);
    EXPECT_EQ(squares[2].row, 3);
    EXPECT_TRUE(squares[2].needed.empty());
    EXPECT_TRUE(squares[2].missing().empty());
}

}  // namespace
}  // namespace render
