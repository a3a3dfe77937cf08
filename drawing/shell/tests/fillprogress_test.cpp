// The fill behind its progress box: the box reads what the search reports only under their
// lock (ThreadSanitizer sees any other read: build with -fsanitize=thread), a stop asked by the
// caller ends the search, and the search has ended when the call returns.
#include "drawing/shell/fillprogress.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "drawing/words/tests/fillgrids.h"

namespace shell {
namespace {

struct Fill {
    explicit Fill(const std::vector<std::string_view>& picture, std::vector<std::string> words)
        : grid(words::testing::gridFromPicture(picture)),
          problem(*words::FillProblem::read(grid, error)),
          index(words::PatternIndex::build(std::move(words))) {}

    std::string error;
    document::Samling grid;
    words::FillProblem problem;
    words::PatternIndex index;
};

TEST(FillWithProgress, FindsTheFillWhileTheBoxFollowsTheSearch) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'h'; ++a)
        for (char b = 'a'; b <= 'h'; ++b)
            for (char c = 'a'; c <= 'h'; ++c)
                for (char d = 'a'; d <= 'h'; ++d) words.push_back({a, b, c, d});
    Fill fill({"....", "....", "....", "...."}, words);
    const words::FillResult result = fillWithProgress(fill.problem, fill.index, {}, nullptr);
    EXPECT_EQ(result.outcome, words::FillOutcome::Filled);
}

TEST(FillWithProgress, AStopAskedByTheCallerEndsTheSearch) {
    std::vector<std::string> words;
    for (char second = 'b'; second < 'b' + 15; ++second) words.push_back({'a', second});
    Fill fill(words::testing::kSixteenLoneRuns, words);
    bool stopAsked = false;
    QTimer::singleShot(150, [&] { stopAsked = true; });
    const words::FillResult result =
        fillWithProgress(fill.problem, fill.index, {}, nullptr, &stopAsked);
    EXPECT_EQ(result.outcome, words::FillOutcome::Stopped);
}

}  // namespace
}  // namespace shell
