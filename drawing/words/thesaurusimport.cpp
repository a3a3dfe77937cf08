/*
 * Imports a thesaurus into the open word base in one batch. importThesaurus resolves the encoding
 * named on the reader's first line, begins the batch and hands each entry to an Importer. The
 * Importer loads any existing record for the headword, appends synonyms it lacks and saves it. A
 * failed read or save ends the batch with 0, so nothing is kept, while a full run ends it with 1.
 * Progress is reported as the read percentage changes, and an optional WordScores is told the
 * letter case of headwords and single-word synonyms.
 */
#include "drawing/words/thesaurusimport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "drawing/words/lexnode.h"
#include "drawing/words/thesaurusreader.h"
#include "drawing/words/thesaurustext.h"
#include "drawing/words/wordscores.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"

namespace words {
namespace {

// Only spaces are trimmed; tabs and other blanks stay.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A term without its trailing note such as "(generic term)"; nothing for an antonym, which
// is no synonym at all.
std::optional<std::string_view> termText(std::string_view term) {
    term = trimmed(term);
    // Only a term ending in ')' that also holds " (" loses a note; "word)" alone stays whole.
    if (!term.empty() && term.back() == ')') {
        // rfind takes the last note: in "Celtic deity (generic term)" the note is "generic term"
        // and the term "Celtic deity".
        const auto open = term.rfind(" (");
        if (open != std::string_view::npos) {
            // The substring skips " (" and the closing ')': for "x (antonym)", size 11 and open 1
            // give 7 bytes from index 3, "antonym".
            const auto note = term.substr(open + 2, term.size() - open - 3);
            if (platform::equalsNoCase(note, "antonym")) return std::nullopt;
            term = trimmed(term.substr(0, open));
        }
    }
    return term;
}

// Merges one entry at a time into the base, reusing a single record that add clears for each
// entry.
class Importer {
public:
    Importer(ThesaurusEncoding encoding, ImportSummary& summary, WordScores* scores)
        : encoding_(encoding),
          summary_(summary),
          scores_(scores),
          record_(std::make_unique<BASESTRUCT>()) {}

    // Returns false only when the base cannot be read or written. Words that are skipped or empty
    // return true, so the import goes on.
    bool add(const ThesaurusEntry& entry) {
        const auto head = toCp1252(trimmed(entry.headword), encoding_);
        if (!head) return skipWord();
        // Some thesauri lower-case every headword: only a capital in one says something.
        if (scores_) scores_->noteThesaurusForm(*head, false);
        const std::string word = platform::cp1252UpperCase(*head);
        // A headword of nothing but spaces ends empty and is dropped without being counted as
        // skipped.
        if (word.empty()) return true;
        // Only words shorter than LEXNODE_WORD_SIZE are copied; the memset before the copy leaves
        // the bytes after the word zero.
        if (word.size() >= LEXNODE_WORD_SIZE) return skipWord();

        BASESTRUCT& r = *record_;
        std::memset(&r, 0, sizeof r);
        std::memcpy(r.word, word.data(), word.size());
        // Base_Load looks the record up by r.word and fills it when found; nonzero means it
        // existed.
        const bool existed = Base_Load(&r) != 0;
        // A base that cannot be read is no base without the word: saving over it would lose
        // what the entry holds.
        if (!existed && Base_ErrorCode() != LEXNODE_OK) return false;
        // The headword and the stored synonyms are seeded into present, so neither the word itself
        // nor a synonym it already has is added again.
        std::set<std::string> present{word};
        int count = 0;
        // Stored synonyms fill the slots from 0 up to the first empty text; new ones go after
        // them. strnlen bounds a synonym that fills its whole field.
        while (count < LEXNODE_SYNONYMS && r.synonyms[count].text[0]) {
            const char* text = r.synonyms[count++].text;
            present.emplace(text, strnlen(text, LEXNODE_SYNONYM_SIZE));
        }
        const int before = count;

        std::string labels;
        for (const auto& sense : entry.senses) {
            addLabel(labels, sense.label);
            for (const auto term : sense.terms) addSynonym(term, present, count);
        }
        // A new headword that gains no synonym is not written. An existing one is saved and
        // counted even when nothing was added.
        if (count == 0 && !existed) return true;
        // Only a new record with empty text gets the joined labels, cut to leave the last byte
        // zero.
        if (!existed && r.text[0] == '\0')
            std::memcpy(r.text, labels.data(), std::min(labels.size(), sizeof r.text - 1));
        // A failed save makes add return false, which aborts the whole batch.
        if (!Base_Save(&r)) return false;
        ++summary_.words;
        summary_.synonyms += count - before;
        return true;
    }

private:
    bool skipWord() {
        ++summary_.skippedWords;
        return true;
    }

    // Joins distinct labels with single spaces and skips empty, "-" or undecodable ones. The
    // duplicate test is a substring search, so a label already contained in the joined text is
    // left out.
    void addLabel(std::string& labels, std::string_view raw) {
        const auto label = toCp1252(trimmed(raw), encoding_);
        if (!label || label->empty() || *label == "-") return;
        if (labels.find(*label) != std::string::npos) return;
        if (!labels.empty()) labels += ' ';
        labels += *label;
    }

    void addSynonym(std::string_view raw, std::set<std::string>& present, int& count) {
        const auto term = termText(raw);
        if (!term || term->empty()) return;
        const auto bytes = toCp1252(*term, encoding_);
        if (!bytes) {
            ++summary_.skippedSynonyms;
            return;
        }
        // Only single-word terms are noted, in their case before upper-casing.
        if (scores_ && bytes->find(' ') == std::string::npos) scores_->noteThesaurusForm(*bytes);
        std::string text = platform::cp1252UpperCase(*bytes);
        // A duplicate is dropped silently, before the size and slot checks, so it never counts as
        // skipped.
        if (present.count(text)) return;
        // A synonym needs room for its terminator, and once all LEXNODE_SYNONYMS slots are used
        // every further one is counted as skipped.
        if (text.size() >= LEXNODE_SYNONYM_SIZE || count == LEXNODE_SYNONYMS) {
            ++summary_.skippedSynonyms;
            return;
        }
        SYNONYM& s = record_->synonyms[count++];
        std::memcpy(s.text, text.data(), text.size());
        s.code = 0;
        present.insert(std::move(text));
    }

    ThesaurusEncoding encoding_;
    ImportSummary& summary_;
    WordScores* scores_;
    std::unique_ptr<BASESTRUCT> record_;
};

}  // namespace

bool importThesaurus(std::string_view bytes, ImportSummary& summary, std::string* error,
                     const ImportProgress& progress, WordScores* scores) {
    // The summary is reset first, so it describes only this call, even one that fails.
    summary = {};
    ThesaurusReader reader(bytes);
    // The reader's constructor has already taken the first line as the encoding name.
    const auto encoding = encodingNamed(reader.encoding());
    if (!encoding) {
        if (error) {
            // The name is the file's bytes; messages are UTF-8.
            std::string name(reader.encoding().substr(0, 40));
            if (!platform::isUtf8(name)) name = platform::cp1252ToUtf8(name);
            *error = "unknown encoding \"" + name + "\"";
        }
        return false;
    }
    if (!Base_BeginBatch()) {
        if (error) *error = Base_Error();
        return false;
    }
    Importer importer(*encoding, summary, scores);
    ThesaurusEntry entry;
    int shown = -1;
    while (reader.next(entry)) {
        if (!importer.add(entry)) {
            // The error is read before Base_EndBatch(0) discards the batch, so it is the message
            // of the failing call.
            if (error) *error = Base_Error();
            Base_EndBatch(0);
            return false;
        }
        // The percentage is bytes read times 100 over the total: 50 of 200 bytes gives 25. Empty
        // input counts as 100, which avoids dividing by zero.
        const int percent =
            bytes.empty() ? 100 : static_cast<int>(reader.position() * 100 / bytes.size());
        // shown starts at -1, so the first entry always reports and later ones only when the
        // percentage changes.
        if (progress && percent != shown) progress(shown = percent);
    }
    // Base_EndBatch(1) commits every save of the run; if it fails the error is reported and false
    // returned.
    if (!Base_EndBatch(1)) {
        if (error) *error = Base_Error();
        return false;
    }
    return true;
}

bool importThesaurusFile(const std::string& path, ImportSummary& summary, std::string* error,
                         const ImportProgress& progress, WordScores* scores) {
    std::string why;
    // The whole file is read into memory because the reader's views point into these bytes.
    const auto bytes = platform::readWholeFile(path, &why);
    if (!bytes) {
        if (error) *error = "cannot read " + path + (why.empty() ? "" : ": " + why);
        return false;
    }
    return importThesaurus(*bytes, summary, error, progress, scores);
}

}  // namespace words
