/*
 * Brings a parsed word list into the open base inside one batch. Each word is loaded and, when
 * absent, saved as a new entry with no synonyms; it is then collected with its score. Only after
 * the batch is committed are the scores written by path through storeOwnScores. Any load or save
 * failure abandons the batch with Base_EndBatch(0).
 */
#include "drawing/words/wordlistimport.h"

#include <cstring>
#include <memory>

#include "drawing/words/lexnode.h"
#include "drawing/words/patternstore.h"

namespace words {

bool importWordList(const WordList& list, const std::string& basePath, WordListSummary& summary,
                    std::string& error, const std::function<void(int percent)>& progress) {
    // The bad-line counts come from parsing and are kept in the summary even when the import
    // fails.
    summary = {};
    summary.badLines = list.badLines;
    summary.firstBadLine = list.firstBadLine;
    if (!Base_BeginBatch()) {
        error = Base_Error();
        return false;
    }
    auto record = std::make_unique<BASESTRUCT>();
    std::vector<OwnScore> scores;
    int shown = -1;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const WordListEntry& entry = list.entries[i];
        // A zeroed record is a clean target for the load and, when the word is new, an entry
        // without synonyms.
        std::memset(record.get(), 0, sizeof *record);
        std::memcpy(record->word, entry.word.data(),
                    std::min(entry.word.size(), sizeof record->word - 1));
        const bool existed = Base_Load(record.get()) != 0;
        // A base that cannot be read is no base without the word: saving would lose its entry.
        if (!existed && Base_ErrorCode() != LEXNODE_OK) {
            error = Base_Error();
            Base_EndBatch(0);
            return false;
        }
        if (!existed) {
            if (!Base_Save(record.get())) {
                error = Base_Error();
                Base_EndBatch(0);
                return false;
            }
            ++summary.newWords;
        }
        ++summary.words;
        // A word with its own score always gets it. An existing word without a score is left out,
        // so its stored score stands. A new word without a score gets kListScore.
        if (entry.score || !existed)
            scores.push_back({entry.word, entry.score.value_or(kListScore)});
        // The loop reports up to 90 percent and leaves the rest for storing the scores; with 3
        // entries it reports 30, 60 and 90, then 100 at the end, and a repeated percent is not
        // reported again.
        const int percent = static_cast<int>((i + 1) * 90 / list.entries.size());
        if (progress && percent != shown) progress(shown = percent);
    }
    if (!Base_EndBatch(1)) {
        error = Base_Error();
        return false;
    }
    if (!storeOwnScores(basePath, scores, error)) return false;
    if (progress) progress(100);
    return true;
}

std::string importSummaryText(const WordListSummary& summary) {
    std::string text = std::to_string(summary.words) + " words imported, " +
                       std::to_string(summary.newWords) + " of them new";
    if (summary.badLines > 0)
        text += "; " + std::to_string(summary.badLines) +
                " bad lines left out (the first is line " + std::to_string(summary.firstBadLine) +
                ")";
    return text;
}

}  // namespace words
