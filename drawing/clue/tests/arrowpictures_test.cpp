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

// The arrows read from the grid are the chooser's own: each kind has the picture that inserts
// its markup, and the blue picture of the same arrow is marked with it.
TEST(ArrowPictures, EachArrowOfTheGridHasItsPicture) {
    using K = render::ArrowKind;
    const struct {
        K kind;
        int picture;
        int blue;  // 0: none
    } cases[] = {{K::Right, 753, 752}, {K::RightThenDown, 744, 748}, {K::DownThenRight, 746, 750},
                 {K::Down, 745, 749},  {K::UpThenRight, 747, 0},     {K::LeftThenDown, 754, 751}};
    for (const auto& c : cases) {
        EXPECT_EQ(pictureOfArrow(c.kind), c.picture) << render::arrowName(c.kind);
        int shown = 0;
        for (const ArrowPicture& p : arrowPictures()) shown += pictureShowsArrow(p.id, c.kind);
        EXPECT_EQ(shown, c.blue ? 2 : 1) << render::arrowName(c.kind);
        EXPECT_TRUE(pictureShowsArrow(c.picture, c.kind));
        if (c.blue) {
            EXPECT_TRUE(pictureShowsArrow(c.blue, c.kind));
        }
    }
    EXPECT_FALSE(pictureShowsArrow(742, K::Right));
}

}  // namespace
}  // namespace clue
