/*
 * Writes and reads one square record of the crossword file: a kind word, a quoted letter or clue
 * text, layout numbers and two separator flags. Writing appends text through appendClueText and
 * appendLayoutEntry. Reading pulls bytes from a KztReader, and ReadNumber skips every byte up to a
 * digit or point, so tabs between fields need no parsing of their own. A letter record carries
 * layout entry 0 and the reserved value. A clue record carries kLayoutEntries entries.
 */
#include "squarerecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/messages.h"

namespace document {

namespace {

constexpr std::string_view kLetterWord = "BOGSTAV";
constexpr std::string_view kClueWord = "LEDEORD";
constexpr std::size_t kShownWord = 63;  // longest kind word the message quotes

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendTab(std::string& out) { out += '\t'; }

// Clue text: LF becomes CR LF as everywhere in the file, a quote is doubled.
void appendClueText(std::string& out, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '"') continue;
        out.append(text.substr(from, i - from));
        out += c == '\n' ? "\r\n" : "\"\"";
        from = i + 1;
    }
    out.append(text.substr(from));
}

// Reads the clue text behind the opening quote up to the closing one. CR LF becomes LF,
// a doubled quote one quote; bytes past the buffer are skipped.
void readClueText(KztReader& in, char* text) {
    std::size_t n = 0;
    for (;;) {
        std::string_view rest = in.rest();
        // Copy plain stretches in one go; stop at the bytes that need a look.
        std::size_t i = 0;
        while (i < rest.size() && rest[i] != '"' && rest[i] != '\r') ++i;
        // n never passes kClueTextSize - 1, so room never goes below zero.
        const std::size_t room = kClueTextSize - 1 - n;
        const std::size_t take = std::min(i, room);
        std::memcpy(text + n, rest.data(), take);
        n += take;
        // The reader advances past all i bytes even when fewer fit, so an overlong text is dropped
        // but the closing quote is still found.
        in.advance(i);
        const int c = in.get();
        if (c == KztReader::kEnd) break;
        if (c == '"') {
            if (in.get() == '"') {
                if (n < kClueTextSize - 1) text[n++] = '"';
                continue;
            }
            // A single quote ends the text. The byte read after it belongs to the numbers, so it
            // is put back.
            in.unget();
            break;
        }
        // A CR: get() has turned a CR LF into LF.
        if (n < kClueTextSize - 1) text[n++] = static_cast<char>(c);
    }
    text[n] = 0;
}

bool skipPastQuote(KztReader& in) {
    for (int c = in.get(); c != KztReader::kEnd; c = in.get())
        if (c == '"') return true;
    return false;
}

void readSeparators(KztReader& in, KPoint& square) {
    // A flag that cannot be read leaves the square's current value.
    std::int32_t right = 1, bottom = 1;
    if (in.readInt(right)) square.lineRight = right != 0;
    if (in.readInt(bottom)) square.lineBottom = bottom != 0;
}

}  // namespace

std::int32_t truncateToInt(double value) {
    // The negated tests also catch NaN, which fails every comparison and so gives the minimum.
    // 1e300 gives INT32_MAX, and -2.9 truncates to -2.
    if (!(value > std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (!(value < std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

double ReadNumber(KztReader& in) {
    bool negative = false;
    std::string_view lead = in.rest();
    std::size_t skip = 0;
    // A minus anywhere in the skipped bytes counts. For example, "-x 3" reads as -3 with all 4
    // bytes consumed.
    while (skip < lead.size() && !isDigit(lead[skip]) && lead[skip] != '.') {
        if (lead[skip] == '-') negative = true;
        ++skip;
    }
    in.advance(skip);
    // Only skippable bytes were left: they are consumed and the result is 0.
    if (skip == lead.size()) return 0.0;
    std::string_view rest = in.rest();
    std::size_t len = 0;
    int points = 0;
    while (len < rest.size() && (isDigit(rest[len]) || rest[len] == '.')) {
        if (rest[len] == '.') ++points;
        ++len;
    }
    in.advance(len);
    double value = 0.0;
    std::string_view number = rest.substr(0, len);
    std::string cleaned;
    if (points > 1) {
        // A further point changes nothing: drop every point after the first.
        bool seen = false;
        for (char c : number) {
            // For example, "1.2.5" becomes "1.25".
            if (c == '.' && std::exchange(seen, true)) continue;
            cleaned += c;
        }
        number = cleaned;
    }
    // A lone point has no digits for from_chars and reads as 0.
    if (number != ".") {
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::fixed);
        if (ec == std::errc::result_out_of_range) {
            // Too large or too small for a double: the largest value, or 0.
            const std::string_view whole = number.substr(0, number.find('.'));
            const bool large = whole.find_first_not_of('0') != std::string_view::npos;
            value = large ? std::numeric_limits<double>::max() : 0.0;
        }
    }
    return negative ? -value : value;
}

void appendLayoutEntry(std::string& out, const RelaFont& layout, int entry, RealNotation notation) {
    appendTab(out);
    appendReal(out, layout.lineHeight[entry], notation);
    appendTab(out);
    appendInt(out, layout.widthSet[entry]);
    appendTab(out);
    appendReal(out, layout.widthRatio[entry], notation);
    appendTab(out);
    appendReal(out, layout.lineRaise[entry], notation);
}

void WriteSquare(std::string& out, const KPoint& square, RealNotation notation) {
    if (square.isClue) {
        // Each record starts with its line end, so the last record of a file has none after it.
        out += "\r\n\tLEDEORD\t\"";
        appendClueText(out, square.textView());
        out += '"';
        for (int i = 0; i < kLayoutEntries; ++i) appendLayoutEntry(out, square, i, notation);
    } else {
        out += "\r\n\tBOGSTAV\t\"";
        // The letter is written raw. A square with no letter writes a zero byte between the
        // quotes.
        out += square.text[0];
        out += '"';
        appendLayoutEntry(out, square, 0, notation);
        appendTab(out);
        appendReal(out, square.reserved, notation);
    }
    appendTab(out);
    appendInt(out, square.lineRight);
    appendTab(out);
    appendInt(out, square.lineBottom);
}

SquareRead ReadSquare(KztReader& in, KPoint& square) {
    const std::string_view word = in.readWord();
    if (word.empty()) return SquareRead::End;
    if (word == kLetterWord) {
        square.isClue = 0;
        skipPastQuote(in);
        // The byte right after the opening quote is the letter, even when it is itself a quote.
        // That is how a '"' letter reads back.
        const int letter = in.get();
        square.text[0] = letter == KztReader::kEnd ? 0 : static_cast<char>(letter);
        square.text[1] = 0;
        in.get();  // the closing quote
        square.lineHeight[0] = ReadNumber(in);
        square.widthSet[0] = truncateToInt(ReadNumber(in));
        square.widthRatio[0] = ReadNumber(in);
        square.lineRaise[0] = ReadNumber(in);
        square.reserved = ReadNumber(in);
    } else if (word == kClueWord) {
        square.isClue = 1;
        skipPastQuote(in);
        readClueText(in, square.text);
        for (int i = 0; i < kLayoutEntries; ++i) {
            square.lineHeight[i] = ReadNumber(in);
            square.widthSet[i] = truncateToInt(ReadNumber(in));
            square.widthRatio[i] = ReadNumber(in);
            square.lineRaise[i] = ReadNumber(in);
        }
    } else {
        const std::string_view shown = word.substr(0, kShownWord);
        // The buffer holds the quoted word (at most 63 bytes), the markers and " strlen " with up
        // to ten digits.
        char text[kShownWord + 40];
        std::snprintf(text, sizeof text, ">>%.*s<< strlen %d", static_cast<int>(shown.size()),
                      shown.data(),
                      static_cast<int>(std::min<std::size_t>(word.size(), INT32_MAX)));
        platform::showMessage(text,
                              "Unknown string in Kpoint\nShall be either BOGSTAV (letter) og "
                              "LEDEORD (clue)\nError in kzt-filen ?",
                              platform::Icon::Exclamation);
        // The square and its separators are left as they were, and the reader stands after the
        // unknown word.
        return SquareRead::UnknownKind;
    }
    readSeparators(in, square);
    return SquareRead::Read;
}

}  // namespace document
