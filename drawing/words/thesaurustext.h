#pragma once
// Thesaurus text to code page 1252: the encodings the thesaurus files declare.
#include <optional>
#include <string>
#include <string_view>

namespace words {

enum class ThesaurusEncoding { Utf8, Latin1, Latin9, Cp1252 };

// The encoding of a declaration such as "UTF-8", "utf-8", "ISO8859-1", "ISO-8859-15",
// "windows-1252"; nothing for one this reader does not know.
std::optional<ThesaurusEncoding> encodingNamed(std::string_view name);

// `text` in code page 1252, or nothing when it is malformed or holds a character the code
// page has no byte for.
std::optional<std::string> toCp1252(std::string_view text, ThesaurusEncoding encoding);

}  // namespace words
