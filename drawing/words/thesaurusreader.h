#pragma once
// Reads a thesaurus in the text format of the MyThes data files (".dat"): a first line naming
// the encoding, then for each headword a line "word|n" followed by n lines
// "label|term|term|...". Terms stay in the file's encoding; nothing is converted here.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace words {

struct ThesaurusSense {
    std::string_view label;  // e.g. "(noun)"; may be empty or "-"
    std::vector<std::string_view> terms;
};

struct ThesaurusEntry {
    std::string_view headword;
    std::vector<ThesaurusSense> senses;
};

class ThesaurusReader {
public:
    // `bytes` is the whole file and must outlive the reader and the entries it gives.
    explicit ThesaurusReader(std::string_view bytes);

    // The encoding named on the first line, as written there ("UTF-8", "ISO8859-1", ...).
    std::string_view encoding() const { return encoding_; }

    // The next headword with its senses; false at the end of the input. A headword line
    // announcing more senses than follow takes the lines that are there.
    bool next(ThesaurusEntry& entry);

    // Bytes read so far, for progress.
    std::size_t position() const { return bytes_.size() - rest_.size(); }

private:
    std::string_view bytes_;
    std::string_view rest_;  // what is not read yet
    std::string_view encoding_;
};

}  // namespace words
