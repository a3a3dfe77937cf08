#pragma once
// Fills the free squares of a grid with words of a pattern index so that every run of two or
// more letter squares is a word and no word stands twice. A constraint search: the run with
// the fewest fitting words first, each square's set of possible letters narrowed after every
// word (forward checking, carried on until nothing more narrows), and backtracking bounded by
// a number of dead ends, after which it starts again in a new random order with a larger
// bound. Where the base has scores, the words a run tries first are those that leave the
// crossing runs many words and are common, drawn at random among words of near-equal merit,
// so each seed gives another fill; the order comes from the seed alone, so the same seed
// gives the same fill. A run the grid gives whole is kept as given. Qt-free; runs on the
// caller's thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/words/fillproblem.h"
#include "drawing/words/patternindex.h"

namespace words {

struct FillProgress {
    int runs = 0;        // runs of two or more letters
    int filledRuns = 0;  // holding a word now
    int mostFilled = 0;  // the most that held a word at once so far
    int restarts = 0;
    std::uint64_t wordsTried = 0;
    double seconds = 0;
};

struct FillOptions {
    // The least score a word needs (where the base has scores), and the kinds of word used.
    static constexpr int kDefaultMinScore = 50;
    int minScore = kDefaultMinScore;
    bool properNames = false;
    bool abbreviations = false;
    // Words never used (any case, code page 1252); a run the grid gives whole is kept even so.
    std::vector<std::string> excluded;

    double seconds = 30;  // then it gives up
    std::uint64_t seed = 1;
    // Set from any thread to end the search early.
    const std::atomic<bool>* stop = nullptr;
    // Called on the searching thread about every `progressSeconds`.
    std::function<void(const FillProgress&)> progress;
    double progressSeconds = 0.1;
};

enum class FillOutcome {
    Filled,
    NoFill,    // the whole search ran: no fill exists with these words
    TimedOut,  // none found within the time
    Stopped,
};

struct FillResult {
    FillOutcome outcome = FillOutcome::NoFill;
    // When filled: the letter of each square of problem.squares() that was free (upper case,
    // code page 1252), 0 for the squares that held one already.
    std::vector<unsigned char> letters;
    // NoFill: why, in code page 1252, when one run alone shows it (or a word the grid gives
    // twice); else empty.
    std::string reason;
    FillProgress progress;
};

FillResult fillGrid(const FillProblem& problem, const PatternIndex& index,
                    const FillOptions& options);

// What the user is told when no fill came of a search given `seconds` (code page 1252).
std::string fillFailureText(const FillResult& result, double seconds);
// What the user is told of `count` free squares that lie in no word and stay empty.
std::string loneSquaresText(int count);

}  // namespace words
