// Builds the web applet's texts from any small grid of any squares: no fault, one across line
// and one down line per word position, and no line end inside a clue line.
//
// Input: the width and the height (each byte folded into 1..8), then the squares row by row:
// a kind byte, odd for a clue square followed by its text up to a zero byte (at most 1999
// bytes), even for a letter square followed by its letter byte. Missing bytes read as 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/document/samling.h"
#include "drawing/output/webtexts.h"

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    char next() { return pos_ < size_ ? static_cast<char>(data_[pos_++]) : '\0'; }
    std::string text() {
        std::string s;
        for (char c = next(); c != '\0' && s.size() < 1999; c = next()) s += c;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Lines of a section, each of which must end with CR LF and hold no other CR or LF.
std::size_t countLines(std::string_view section) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (section[i] == '\r') {
            if (i + 1 >= section.size() || section[i + 1] != '\n') std::abort();
            ++lines;
            ++i;
        } else if (section[i] == '\n') {
            std::abort();
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const int width = static_cast<unsigned char>(in.next()) % 8 + 1;
    const int height = static_cast<unsigned char>(in.next()) % 8 + 1;
    document::Samling grid(width, height);
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x) {
            if (in.next() & 1)
                grid.at(x, y).MakeClue(in.text());
            else
                grid.at(x, y).MakeLetter(in.next());
        }
    const output::WebTexts texts = output::makeWebTexts(grid);
    if (countLines(texts.acrossSection) != countLines(texts.downList)) std::abort();
    if (texts.letterFile.size() != static_cast<std::size_t>(height) * (width + 2) + 12)
        std::abort();
    return 0;
}
