// Any bytes as a thesaurus file: the reader and the conversion must end, and stay inside the
// input and the record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drawing/words/thesaurusreader.h"
#include "drawing/words/thesaurustext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    words::ThesaurusReader reader(bytes);
    const auto encoding =
        words::encodingNamed(reader.encoding()).value_or(words::ThesaurusEncoding::Utf8);
    words::ThesaurusEntry entry;
    std::size_t last = 0;
    while (reader.next(entry)) {
        if (reader.position() <= last) __builtin_trap();  // every entry consumes input
        last = reader.position();
        (void)words::toCp1252(entry.headword, encoding);
        for (const auto& sense : entry.senses)
            for (const auto term : sense.terms) (void)words::toCp1252(term, encoding);
    }
    return 0;
}
