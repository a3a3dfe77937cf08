/*
 * Carries out the word base's command-line actions; each one reports problems on `err` and returns
 * 0, 1 for an empty result, or kFailed. The two imports open the base through the library,
 * creating it when needed, write a percentage over one line, and call luk_base before any later
 * step works on the base by its path. synonymsCommand loads one record through the same library
 * without creating the base. patternCommand reads the pattern index straight from the path. Words
 * are UTF-8 on the command line and code page 1252 inside the base.
 */
#include "drawing/words/wordcommands.h"

#include <cstring>
#include <memory>

#include "drawing/words/lexnode.h"
#include "drawing/words/patternsearch.h"
#include "drawing/words/patternstore.h"
#include "drawing/words/thesaurusimport.h"
#include "drawing/words/wordbasefile.h"
#include "drawing/words/wordlistimport.h"
#include "drawing/words/wordscores.h"
#include "platform/cp1252.h"

namespace words {
namespace {

constexpr int kFailed = 2;

std::string basePath(const std::string& base) {
    // An empty path names the base that defaultWordBasePath finds with an empty folder name.
    return base.empty() ? defaultWordBasePath("") : base;
}

// Opens the base; says why on `err` when it cannot.
bool openBase(const std::string& path, bool create, FILE* err) {
    // Every command prints the library's message under the same "Word database:" prefix as its
    // later failures.
    if (open_base_file(path.c_str(), create ? 1 : 0)) return true;
    std::fprintf(err, "Word database: %s\n", Base_Error());
    return false;
}

}  // namespace

int importThesaurusCommand(const std::string& thesaurus, const std::string& base, FILE* out,
                           FILE* err) {
    const std::string path = basePath(base);
    if (!openBase(path, true, err)) return kFailed;
    ImportSummary summary;
    std::string error;
    // The scores come from the spelling lists for the language in the thesaurus file name:
    // "th_da_DK.dat" reads the Danish list, and a name with no known language gives a set with no
    // lists.
    WordScores scores =
        WordScores::forLanguage(WordScores::thesaurusLanguage(thesaurus), WordScores::listFolder());
    const bool ok = importThesaurusFile(
        thesaurus, summary, &error,
        [&](int percent) {
            std::fprintf(err, "\rImporting %s: %3d%%", thesaurus.c_str(), percent);
            std::fflush(err);
        },
        &scores);
    // The progress text starts with a carriage return and never ends its own line, so one newline
    // follows whether or not the import succeeded.
    std::fputc('\n', err);
    // luk_base runs on success and failure alike, before the merits are stored by path.
    luk_base();
    // The scores and the pattern index are made once here, so no start of the program has to
    // build them.
    if (!ok || !storeWordMerits(
                   path, [&](std::string_view word) { return scores.meritOf(word); }, error)) {
        std::fprintf(err, "Word database: %s\n", error.c_str());
        return kFailed;
    }
    // lists() counts only the list files that could be read.
    std::fprintf(err, "Word scores from %d word lists in %s\n", scores.lists(),
                 WordScores::listFolder().c_str());
    std::fprintf(out, "%ld words, %ld synonyms imported; skipped %ld words, %ld synonyms\n",
                 summary.words, summary.synonyms, summary.skippedWords, summary.skippedSynonyms);
    return 0;
}

int importWordListCommand(const std::string& list, const std::string& base, FILE* out, FILE* err) {
    std::string error;
    const auto words = readWordListFile(list, error);
    if (!words) {
        std::fprintf(err, "Word list: %s\n", error.c_str());
        return kFailed;
    }
    const std::string path = basePath(base);
    if (!openBase(path, true, err)) return kFailed;
    WordListSummary summary;
    const bool ok = importWordList(*words, path, summary, error, [&](int percent) {
        std::fprintf(err, "\rImporting %s: %3d%%", list.c_str(), percent);
        std::fflush(err);
    });
    std::fputc('\n', err);
    luk_base();
    if (!ok) {
        std::fprintf(err, "Word database: %s\n", error.c_str());
        return kFailed;
    }
    std::fprintf(out, "%s\n", importSummaryText(summary).c_str());
    return 0;
}

int synonymsCommand(const std::string& word, const std::string& base, FILE* out, FILE* err) {
    if (!openBase(basePath(base), false, err)) return kFailed;
    auto record = std::make_unique<BASESTRUCT>();
    // Zeroing first keeps the word terminated, because at most sizeof word - 1 bytes are copied; a
    // longer word is cut.
    std::memset(record.get(), 0, sizeof *record);
    const std::string bytes = platform::utf8ToCp1252(word);
    std::memcpy(record->word, bytes.data(), std::min(bytes.size(), sizeof record->word - 1));
    const bool found = Base_Load(record.get()) != 0;
    // A damaged base is an error, never a word without an entry.
    const std::string failure = found || Base_ErrorCode() == LEXNODE_OK ? "" : Base_Error();
    // A load that finds nothing while the library reports LEXNODE_OK means the word has no entry;
    // any other code is a read failure, and its message is copied before luk_base runs.
    luk_base();
    if (!failure.empty()) {
        std::fprintf(err, "Word database: %s\n", failure.c_str());
        return kFailed;
    }
    if (!found) return 1;
    // Synonym slots fill from the first, and the first empty text ends the list; strnlen keeps a
    // slot that fills its whole array within bounds.
    for (const SYNONYM& s : record->synonyms) {
        if (!s.text[0]) break;
        std::fprintf(
            out, "%s\n",
            platform::cp1252ToUtf8(std::string_view(s.text, strnlen(s.text, sizeof s.text)))
                .c_str());
    }
    return std::fflush(out) == 0 ? 0 : kFailed;
}

int patternCommand(const std::string& pattern, const std::string& base, std::size_t max,
                   PatternIndex::Order order, FILE* out, FILE* err) {
    std::string bytes;
    // patternFromUtf8 returns a refusal text, which is empty when the pattern was converted into
    // `bytes`.
    if (const std::string refused = patternFromUtf8(pattern, bytes); !refused.empty()) {
        std::fprintf(err, "Pattern: %s\n", refused.c_str());
        return kFailed;
    }
    std::string error;
    const auto index = loadPatternIndex(basePath(base), error);
    if (!index) {
        std::fprintf(err, "Word database: %s\n", error.c_str());
        return kFailed;
    }
    const auto found = index->match(bytes, max, order);
    for (const std::string& word : found)
        std::fprintf(out, "%s\n", platform::cp1252ToUtf8(word).c_str());
    if (std::fflush(out) != 0) return kFailed;
    // A failed flush counts as failure even when words matched, since the output may be lost.
    return found.empty() ? 1 : 0;
}

}  // namespace words
