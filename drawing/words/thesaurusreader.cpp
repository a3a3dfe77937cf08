/*
 * Splits the thesaurus bytes into entries whose fields are views into those bytes, without
 * copying. The constructor takes the first line as the encoding name. Each call to next reads a
 * headword line "word|n", parses n and reads up to n sense lines, splitting each at '|' into a
 * label and its terms.
 */
#include "drawing/words/thesaurusreader.h"

#include "platform/text.h"

namespace words {
namespace {

// The fields of a line between '|' separators.
void split(std::string_view text, std::vector<std::string_view>& fields) {
    // A line without '|' gives one field, and a trailing '|' gives an empty last field:
    // "(noun)|a|b" gives "(noun)", "a", "b".
    fields.clear();
    for (;;) {
        const auto bar = text.find('|');
        fields.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return;
        text.remove_prefix(bar + 1);
    }
}

}  // namespace

ThesaurusReader::ThesaurusReader(std::string_view bytes) : bytes_(bytes), rest_(bytes) {
    platform::takeLine(rest_, encoding_);
}

bool ThesaurusReader::next(ThesaurusEntry& entry) {
    std::string_view text;
    if (!platform::takeLine(rest_, text)) return false;
    entry.senses.clear();
    // rfind lets a headword contain '|'; with no bar the whole line is the headword and the count
    // stays 0.
    const auto bar = text.rfind('|');
    entry.headword = text.substr(0, bar);
    std::size_t count = 0;
    if (bar != std::string_view::npos) {
        for (char c : text.substr(bar + 1)) {
            // Digits are read until the first non-digit, so "cat|12x" gives 12; once the count
            // passes 100000 it stops growing.
            if (c < '0' || c > '9' || count > 100000) break;
            count = count * 10 + static_cast<std::size_t>(c - '0');
        }
    }
    std::vector<std::string_view> fields;
    // A count larger than the lines left stops at the end of the input.
    for (std::size_t i = 0; i < count && platform::takeLine(rest_, text); ++i) {
        split(text, fields);
        ThesaurusSense sense;
        // split always yields at least one field, so front() exists even for an empty line.
        sense.label = fields.front();
        sense.terms.assign(fields.begin() + 1, fields.end());
        entry.senses.push_back(std::move(sense));
    }
    return true;
}

}  // namespace words
