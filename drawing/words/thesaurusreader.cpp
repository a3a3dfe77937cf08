#include "drawing/words/thesaurusreader.h"

namespace words {
namespace {

// The fields of a line between '|' separators.
void split(std::string_view text, std::vector<std::string_view>& fields) {
    fields.clear();
    for (;;) {
        const auto bar = text.find('|');
        fields.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return;
        text.remove_prefix(bar + 1);
    }
}

}  // namespace

ThesaurusReader::ThesaurusReader(std::string_view bytes) : bytes_(bytes) { line(encoding_); }

bool ThesaurusReader::line(std::string_view& text) {
    if (at_ >= bytes_.size()) return false;
    auto end = bytes_.find('\n', at_);
    if (end == std::string_view::npos) end = bytes_.size();
    text = bytes_.substr(at_, end - at_);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    at_ = end + 1;
    return true;
}

bool ThesaurusReader::next(ThesaurusEntry& entry) {
    std::string_view text;
    if (!line(text)) return false;
    entry.senses.clear();
    const auto bar = text.rfind('|');
    entry.headword = text.substr(0, bar);
    std::size_t count = 0;
    if (bar != std::string_view::npos) {
        for (char c : text.substr(bar + 1)) {
            if (c < '0' || c > '9' || count > 100000) break;
            count = count * 10 + static_cast<std::size_t>(c - '0');
        }
    }
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i < count && line(text); ++i) {
        split(text, fields);
        ThesaurusSense sense;
        sense.label = fields.front();
        sense.terms.assign(fields.begin() + 1, fields.end());
        entry.senses.push_back(std::move(sense));
    }
    return true;
}

}  // namespace words
