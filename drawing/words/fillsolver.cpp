#include "drawing/words/fillsolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>

#include "drawing/words/filllexicon.h"

namespace words {

namespace {

using Clock = std::chrono::steady_clock;
constexpr LetterSet kAnyLetter = ~LetterSet{0};
// Dead ends allowed in the first round, and how the allowance grows with each new start.
constexpr double kFirstBound = 100;
constexpr double kBoundGrowth = 1.5;
// A run given whole in the grid: it holds its word and no search changes it.
constexpr std::int64_t kGivenWord = std::numeric_limits<std::int64_t>::max();
// A word's merit when a run tries its words: the log of the words it leaves each crossing
// run, plus kScoreWeight for each point of its score, plus random noise of about
// kMeritNoise (Gumbel, so words are drawn as if by weight exp(merit / kMeritNoise)): words
// near the best are tried first in an order that each seed deals anew.
constexpr float kScoreWeight = 0.08f;
constexpr float kMeritNoise = 1.0f;

LetterSet bit(std::uint8_t code) { return LetterSet{1} << code; }

std::vector<std::size_t> runLengths(const FillProblem& problem) {
    std::vector<std::size_t> lengths;
    for (const FillProblem::Run& run : problem.runs()) lengths.push_back(run.squares.size());
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

std::vector<unsigned char> givenLetters(const FillProblem& problem) {
    std::vector<unsigned char> letters;
    for (const FillProblem::Square& square : problem.squares())
        if (square.letter) letters.push_back(square.letter);
    return letters;
}

// The word of a run whose every square the grid gives; empty when a square is free.
std::string givenWord(const FillProblem& problem, const FillProblem::Run& run) {
    std::string word;
    for (const int square : run.squares) {
        const unsigned char letter = problem.squares()[square].letter;
        if (!letter) return {};
        word += static_cast<char>(letter);
    }
    return word;
}

// The words a fill may use: common enough, of the kinds asked for, not excluded.
FillLexicon::WordFilter wordFilter(const PatternIndex& index, const FillOptions& options) {
    std::vector<std::uint32_t> excluded;
    for (const std::string& word : options.excluded)
        if (PatternIndex::patternError(word).empty() &&
            word.find_first_of("?*") == std::string::npos)
            for (const std::uint32_t id : index.matchIds(word, 1)) excluded.push_back(id);
    std::sort(excluded.begin(), excluded.end());
    const bool scored = index.hasScores();
    if (!scored && excluded.empty()) return {};
    std::uint8_t refused = 0;
    if (!options.properNames) refused |= WordMerit::kProperName;
    if (!options.abbreviations) refused |= WordMerit::kAbbreviation;
    return [&index, excluded = std::move(excluded), scored, refused,
            minScore = options.minScore](std::uint32_t id) {
        if (std::binary_search(excluded.begin(), excluded.end(), id)) return false;
        if (!scored) return true;
        const WordMerit merit = index.merit(id);
        return merit.score >= minScore && (merit.marks & refused) == 0;
    };
}

class FillSearch {
public:
    FillSearch(const FillProblem& problem, const PatternIndex& index, const FillOptions& options)
        : problem_(problem),
          index_(index),
          options_(options),
          lexicon_(index, runLengths(problem), givenLetters(problem), wordFilter(index, options)),
          random_(options.seed) {}

    FillResult run();

private:
    enum class End { Found, Exhausted, Bound, Time, Stop };
    struct Mark {
        std::size_t candidates;
        std::size_t domains;
    };

    // The runs the grid gives whole; false with `reason` when one word is given twice.
    bool findGivenRuns(std::string& reason);
    // Marks the given runs as holding their words, and those words as used.
    void placeGivenRuns();
    // The words each run can take given the letters in the grid, before any crossing counts.
    // False with `reason` when a run has none.
    bool startCandidates(std::string& reason);
    End search(int filled);
    void assign(int run, std::uint32_t word);
    // Narrows the queued runs' words to the squares' letter sets and the squares' letter sets
    // to the runs' words until nothing changes; false at a dead end (the queue is emptied).
    bool propagate();
    bool revise(int run);
    // Drops the run's words that the squares' letter sets refuse; false when none is left
    // (or the one left is used).
    bool keepFitting(int run);
    bool narrow(int square, LetterSet letters, int fromRun);
    void enqueue(int run);
    Mark mark() const { return {candidateTrail_.size(), domainTrail_.size()}; }
    void undoTo(const Mark& to);
    bool isUsed(int run, std::uint32_t word) const;
    // The run's words, those that leave the crossing runs the most words first (in the
    // round's random order among equals).
    std::vector<std::uint32_t> leastConstrainingFirst(int run);
    // Counts a word tried; nothing when the search may go on, else why it must end.
    std::optional<End> tick();
    FillProgress progress(int filled) const;
    std::vector<unsigned char> solution() const;

    const FillProblem& problem_;
    const PatternIndex& index_;
    const FillOptions& options_;
    FillLexicon lexicon_;
    std::mt19937_64 random_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point nextProgress_ = start_;

    std::vector<std::vector<std::uint32_t>> candidates_;  // per run: positions in its length
    std::vector<std::int64_t> assigned_;                  // per run: its word, or -1
    std::vector<LetterSet> domains_;                      // per square: its possible letters
    std::vector<std::vector<std::uint8_t>> used_;         // per length: 1 for each word used
    std::vector<std::pair<int, std::vector<std::uint32_t>>> candidateTrail_;
    std::vector<std::pair<int, LetterSet>> domainTrail_;
    std::vector<int> queue_;
    std::vector<std::uint8_t> queued_;
    // The runs given whole, with the position of their word among its length's (or -1 when
    // the words a fill may use lack it).
    std::vector<std::pair<int, std::int64_t>> givenRuns_;

    std::uint64_t deadEnds_ = 0;
    std::uint64_t bound_ = 0;
    std::uint64_t wordsTried_ = 0;
    int restarts_ = 0;
    int mostFilled_ = 0;
    int filled_ = 0;
};

bool FillSearch::findGivenRuns(std::string& reason) {
    std::vector<std::string> seen;
    for (std::size_t r = 0; r < problem_.runs().size(); ++r) {
        const FillProblem::Run& run = problem_.runs()[r];
        const std::string word = givenWord(problem_, run);
        if (word.empty()) continue;
        if (std::find(seen.begin(), seen.end(), word) != seen.end()) {
            reason = word + " is given twice in the grid";
            return false;
        }
        seen.push_back(word);
        std::int64_t local = -1;
        const std::vector<std::uint32_t> ids = index_.matchIds(word, 1);
        const std::vector<std::uint32_t> locals = lexicon_.localIds(word.size(), ids);
        if (!locals.empty()) local = locals.front();
        givenRuns_.emplace_back(static_cast<int>(r), local);
    }
    return true;
}

void FillSearch::placeGivenRuns() {
    for (const auto& [run, word] : givenRuns_) {
        assigned_[run] = kGivenWord;
        if (word >= 0) used_[problem_.runs()[run].squares.size()][word] = 1;
    }
}

bool FillSearch::startCandidates(std::string& reason) {
    const auto& runs = problem_.runs();
    candidates_.assign(runs.size(), {});
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::size_t length = runs[r].squares.size();
        // The rarest letter given in the run picks the words to start from.
        std::span<const std::uint32_t> rarest;
        bool given = false;
        for (std::size_t p = 0; p < length; ++p) {
            const unsigned char letter = problem_.squares()[runs[r].squares[p]].letter;
            if (!letter) continue;
            const auto ids = index_.withLetterAt(length, p, letter);
            if (!given || ids.size() < rarest.size()) rarest = ids;
            given = true;
        }
        std::vector<std::uint32_t>& words = candidates_[r];
        if (given) {
            words = lexicon_.localIds(length, rarest);
        } else {
            words.resize(lexicon_.ofLength(length).ids.size());
            for (std::size_t w = 0; w < words.size(); ++w) words[w] = static_cast<std::uint32_t>(w);
        }
    }
    domains_.assign(problem_.squares().size(), kAnyLetter);
    for (std::size_t s = 0; s < domains_.size(); ++s) {
        const unsigned char letter = problem_.squares()[s].letter;
        if (!letter) continue;
        const std::uint8_t code = lexicon_.code(letter);
        domains_[s] = code == FillLexicon::kNoCode ? 0 : bit(code);
    }
    // Each run against the given letters alone first, so one that cannot be filled is named.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (assigned_[r] >= 0) continue;
        if (!keepFitting(static_cast<int>(r))) {
            reason = "No word of the base fits " + problem_.place(runs[r]) + " (" +
                     problem_.pattern(runs[r]) + ")";
            return false;
        }
    }
    for (std::size_t r = 0; r < runs.size(); ++r) enqueue(static_cast<int>(r));
    return propagate();
}

void FillSearch::enqueue(int run) {
    if (queued_[run] || assigned_[run] >= 0) return;
    queued_[run] = 1;
    queue_.push_back(run);
}

bool FillSearch::narrow(int square, LetterSet letters, int fromRun) {
    const LetterSet now = domains_[square] & letters;
    if (now == domains_[square]) return true;
    domainTrail_.emplace_back(square, domains_[square]);
    domains_[square] = now;
    if (now == 0) return false;
    const FillProblem::Square& s = problem_.squares()[square];
    for (const int run : {s.across, s.down})
        if (run >= 0 && run != fromRun) enqueue(run);
    return true;
}

bool FillSearch::keepFitting(int run) {
    const std::vector<int>& squares = problem_.runs()[run].squares;
    const std::size_t length = squares.size();
    const FillLexicon::Length& words = lexicon_.ofLength(length);
    // Only the squares whose letters are narrowed can refuse a word.
    std::size_t checked[PatternIndex::kMaxLength + 1];
    LetterSet allowed[PatternIndex::kMaxLength + 1];
    std::size_t checks = 0;
    for (std::size_t p = 0; p < length && p <= PatternIndex::kMaxLength; ++p) {
        const LetterSet letters = domains_[squares[p]];
        if (letters == kAnyLetter) continue;
        checked[checks] = p;
        allowed[checks++] = letters;
    }
    std::vector<std::uint32_t>& current = candidates_[run];
    std::vector<std::uint32_t> kept;
    kept.reserve(current.size());
    for (const std::uint32_t w : current) {
        const std::uint8_t* letters = words.word(w);
        std::size_t i = 0;
        while (i < checks && (allowed[i] >> letters[checked[i]] & 1)) ++i;
        if (i == checks) kept.push_back(w);
    }
    if (kept.empty()) return false;
    if (kept.size() == 1 && isUsed(run, kept.front())) return false;
    if (kept.size() != current.size()) {
        candidateTrail_.emplace_back(run, std::move(current));
        current = std::move(kept);
    }
    return true;
}

bool FillSearch::revise(int run) {
    if (!keepFitting(run)) return false;
    const std::vector<int>& squares = problem_.runs()[run].squares;
    const std::size_t length = squares.size();
    const FillLexicon::Length& words = lexicon_.ofLength(length);
    // The letters the run's words leave each square.
    LetterSet possible[PatternIndex::kMaxLength + 1] = {};
    for (const std::uint32_t w : candidates_[run]) {
        const std::uint8_t* letters = words.word(w);
        for (std::size_t p = 0; p < length; ++p) possible[p] |= bit(letters[p]);
    }
    for (std::size_t p = 0; p < length; ++p)
        if (!narrow(squares[p], possible[p], run)) return false;
    return true;
}

bool FillSearch::propagate() {
    std::size_t next = 0;
    bool alive = true;
    for (; alive && next < queue_.size(); ++next) {
        const int run = queue_[next];
        queued_[run] = 0;
        if (assigned_[run] < 0) alive = revise(run);
    }
    for (; next < queue_.size(); ++next) queued_[queue_[next]] = 0;
    queue_.clear();
    return alive;
}

bool FillSearch::isUsed(int run, std::uint32_t word) const {
    return used_[problem_.runs()[run].squares.size()][word] != 0;
}

void FillSearch::assign(int run, std::uint32_t word) {
    const std::vector<int>& squares = problem_.runs()[run].squares;
    assigned_[run] = word;
    used_[squares.size()][word] = 1;
    const std::uint8_t* letters = lexicon_.ofLength(squares.size()).word(word);
    for (std::size_t p = 0; p < squares.size(); ++p) narrow(squares[p], bit(letters[p]), run);
}

void FillSearch::undoTo(const Mark& to) {
    while (candidateTrail_.size() > to.candidates) {
        auto& [run, words] = candidateTrail_.back();
        candidates_[run] = std::move(words);
        candidateTrail_.pop_back();
    }
    while (domainTrail_.size() > to.domains) {
        domains_[domainTrail_.back().first] = domainTrail_.back().second;
        domainTrail_.pop_back();
    }
}

std::optional<FillSearch::End> FillSearch::tick() {
    ++wordsTried_;
    if (options_.stop && options_.stop->load(std::memory_order_relaxed)) return End::Stop;
    if (wordsTried_ % 64 != 1) return std::nullopt;  // the clock from the first word on
    const Clock::time_point now = Clock::now();
    if (std::chrono::duration<double>(now - start_).count() >= options_.seconds) return End::Time;
    if (options_.progress && now >= nextProgress_) {
        options_.progress(progress(filled_));
        nextProgress_ = now + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(options_.progressSeconds));
    }
    return std::nullopt;
}

FillSearch::End FillSearch::search(int filled) {
    filled_ = filled;
    mostFilled_ = std::max(mostFilled_, filled);
    // The run with the fewest words left; among equals the longer.
    int best = -1;
    const auto& runs = problem_.runs();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (assigned_[r] >= 0) continue;
        if (best < 0 || candidates_[r].size() < candidates_[best].size() ||
            (candidates_[r].size() == candidates_[best].size() &&
             runs[r].squares.size() > runs[best].squares.size()))
            best = static_cast<int>(r);
    }
    if (best < 0) return End::Found;
    const std::vector<std::uint32_t> order = leastConstrainingFirst(best);
    for (const std::uint32_t word : order) {
        if (isUsed(best, word)) continue;
        if (const auto end = tick()) return *end;
        const Mark before = mark();
        assign(best, word);
        if (propagate()) {
            const End end = search(filled + 1);
            if (end != End::Exhausted) return end;
        }
        undoTo(before);
        assigned_[best] = -1;
        used_[runs[best].squares.size()][word] = 0;
        filled_ = filled;
        if (++deadEnds_ > bound_) return End::Bound;
    }
    return End::Exhausted;
}

std::vector<std::uint32_t> FillSearch::leastConstrainingFirst(int run) {
    const std::vector<std::uint32_t>& words = candidates_[run];
    if (words.size() < 2) return words;
    const bool scored = index_.hasScores();
    const std::vector<int>& squares = problem_.runs()[run].squares;
    const std::size_t length = squares.size();
    // weight[p][code]: the log of how many words of the crossing run at p have that letter.
    std::vector<std::array<float, 64>> weight(length);
    for (std::size_t p = 0; p < length; ++p) {
        weight[p].fill(0);
        const FillProblem::Square& square = problem_.squares()[squares[p]];
        const int crossing = problem_.runs()[run].across ? square.down : square.across;
        if (crossing < 0 || assigned_[crossing] >= 0) continue;
        const std::vector<int>& crossingSquares = problem_.runs()[crossing].squares;
        const std::size_t at = static_cast<std::size_t>(
            std::find(crossingSquares.begin(), crossingSquares.end(), squares[p]) -
            crossingSquares.begin());
        const FillLexicon::Length& crossingWords = lexicon_.ofLength(crossingSquares.size());
        std::array<std::uint32_t, 64> counts{};
        for (const std::uint32_t w : candidates_[crossing]) ++counts[crossingWords.word(w)[at]];
        for (std::size_t code = 0; code < 64; ++code)
            weight[p][code] = counts[code] ? std::log(static_cast<float>(counts[code])) : -1e9f;
    }
    const FillLexicon::Length& own = lexicon_.ofLength(length);
    std::uniform_real_distribution<float> uniform(1e-7f, 1.0f);
    std::vector<std::pair<float, std::uint32_t>> merits;
    merits.reserve(words.size());
    for (const std::uint32_t w : words) {
        const std::uint8_t* letters = own.word(w);
        float merit = 0;
        for (std::size_t p = 0; p < length; ++p) merit += weight[p][letters[p]];
        if (scored) merit += kScoreWeight * index_.merit(own.ids[w]).score;
        merit -= kMeritNoise * std::log(-std::log(uniform(random_)));
        merits.emplace_back(-merit, w);
    }
    std::sort(merits.begin(), merits.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::uint32_t> order;
    order.reserve(merits.size());
    for (const auto& entry : merits) order.push_back(entry.second);
    return order;
}

FillProgress FillSearch::progress(int filled) const {
    FillProgress p;
    p.runs = static_cast<int>(problem_.runs().size());
    p.filledRuns = filled;
    p.mostFilled = mostFilled_;
    p.restarts = restarts_;
    p.wordsTried = wordsTried_;
    p.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    return p;
}

std::vector<unsigned char> FillSearch::solution() const {
    std::vector<unsigned char> letters(problem_.squares().size(), 0);
    for (std::size_t s = 0; s < letters.size(); ++s)
        if (problem_.squares()[s].letter == 0)
            letters[s] = lexicon_.letter(static_cast<std::uint8_t>(std::countr_zero(domains_[s])));
    return letters;
}

FillResult FillSearch::run() {
    const std::size_t runCount = problem_.runs().size();
    assigned_.assign(runCount, -1);
    queued_.assign(runCount, 0);
    used_.resize(PatternIndex::kMaxLength + 2);
    for (std::size_t length = 0; length < used_.size(); ++length)
        used_[length].assign(lexicon_.ofLength(length).ids.size(), 0);

    FillResult result;
    if (!findGivenRuns(result.reason)) {
        result.outcome = FillOutcome::NoFill;
        result.progress = progress(0);
        return result;
    }
    placeGivenRuns();
    if (!startCandidates(result.reason)) {
        result.outcome = FillOutcome::NoFill;
        result.progress = progress(0);
        return result;
    }
    const std::vector<std::vector<std::uint32_t>> startWords = candidates_;
    const std::vector<LetterSet> startLetters = domains_;
    double bound = kFirstBound;
    for (;; ++restarts_) {
        // Each round tries the words in a new order of the seed's.
        candidates_ = startWords;
        for (std::vector<std::uint32_t>& words : candidates_)
            std::shuffle(words.begin(), words.end(), random_);
        domains_ = startLetters;
        assigned_.assign(runCount, -1);
        for (std::vector<std::uint8_t>& flags : used_) std::fill(flags.begin(), flags.end(), 0);
        placeGivenRuns();
        candidateTrail_.clear();
        domainTrail_.clear();
        deadEnds_ = 0;
        bound_ = bound < 1e18 ? static_cast<std::uint64_t>(bound)
                              : std::numeric_limits<std::uint64_t>::max();
        bound *= kBoundGrowth;
        const End end = search(static_cast<int>(givenRuns_.size()));
        if (end == End::Bound) continue;
        result.progress = progress(end == End::Found ? static_cast<int>(runCount) : filled_);
        switch (end) {
            case End::Found:
                result.outcome = FillOutcome::Filled;
                result.letters = solution();
                break;
            case End::Time:
                result.outcome = FillOutcome::TimedOut;
                break;
            case End::Stop:
                result.outcome = FillOutcome::Stopped;
                break;
            default:
                result.outcome = FillOutcome::NoFill;
                break;
        }
        return result;
    }
}

}  // namespace

FillResult fillGrid(const FillProblem& problem, const PatternIndex& index,
                    const FillOptions& options) {
    return FillSearch(problem, index, options).run();
}

std::string fillFailureText(const FillResult& result, double seconds) {
    switch (result.outcome) {
        case FillOutcome::NoFill:
            return result.reason.empty() ? "No fill exists with the words of the base"
                                         : result.reason;
        case FillOutcome::TimedOut: {
            char text[80];
            std::snprintf(text, sizeof text, "No fill found within %g seconds", seconds);
            return text;
        }
        case FillOutcome::Stopped:
            return "Stopped before a fill was found";
        case FillOutcome::Filled:
            break;
    }
    return "";
}

std::string loneSquaresText(int count) {
    return count == 1 ? "1 empty square lies in no word and stays empty"
                      : std::to_string(count) + " empty squares lie in no word and stay empty";
}

}  // namespace words
