#include "drawing/clue/arrowpictures.h"

#include <gtest/gtest.h>

#include <string>

namespace clue {
namespace {

TEST(ArrowPictures, EachPictureInsertsItsMarkup) {
    const std::pair<int, std::string> expected[] = {
        {741, "|@"},    {742, "|_"}, {743, "|__"}, {744, "|>"},    {745, "|!"},
        {746, "|^"},    {747, "|~"}, {748, "|}"},  {749, "|["},    {750, "|{"},
        {751, "|\xA4"}, {752, "|]"}, {753, "|#"},  {754, "|\xBD"},
    };
    ASSERT_EQ(arrowPictures().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(arrowPictures()[i].id, expected[i].first);
        EXPECT_EQ(arrowMarkup(expected[i].first), expected[i].second) << expected[i].first;
    }
    for (int other : {0, 1, 2, 740, 755}) EXPECT_EQ(arrowMarkup(other), "") << other;
}

// No two pictures overlap, so a click can belong to one picture only.
TEST(ArrowPictures, PicturesLieApart) {
    const auto pictures = arrowPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const ArrowPicture& p = pictures[i];
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const ArrowPicture& q = pictures[j];
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x ||
                               p.y + p.height <= q.y || q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << p.id << " and " << q.id;
        }
    }
}

}  // namespace
}  // namespace clue
