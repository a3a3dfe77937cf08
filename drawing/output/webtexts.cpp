/*
 * Builds the texts of the web crossword applet from the grid, plus the applet's HTML tag and the
 * names its files go by. makeWebTexts walks the grid row by row: a clue square adds a blank to the
 * letter file, and a letter square adds its byte and goes to PositionWriter. PositionWriter
 * appends one line to the across section and one to the down list at each square that opens a word
 * position, so the two lists stay line for line aligned. The counter it keeps numbers those
 * positions in reading order.
 */
#include "drawing/output/webtexts.h"

#include <string>

#include "drawing/output/plainclue.h"
#include "platform/paths.h"

namespace output {

namespace {

constexpr const char* kEndOfLine = "\r\n";
// Example: 10 columns and 12 rows give an applet of 10 * 30 + 8 = 308 by 12 * 30 + 88 = 448
// pixels.
constexpr int kAppletSquare = 30;  // pixels per square in the applet
constexpr int kAppletExtraWidth = 8;
constexpr int kAppletExtraHeight = 88;

// Lines of the two sections for the square at row i, column j (0-based), by the first rule
// that applies; no lines when the square opens no word position.
class PositionWriter {
public:
    PositionWriter(const document::Samling& grid, WebTexts& texts)
        : grid_(grid), texts_(texts), w_(grid.width()), h_(grid.height()) {}

    // Called only for letter squares, in row-major order. Every branch adds exactly one line to
    // each section; a square that matches no branch adds none.
    void visit(int i, int j) {
        // The top-left square always opens a position both ways.
        if (i == 0 && j == 0) {
            ++position_;
            across(numbered("???? ", " -"));
            down(numbered("????? ", " |"));
        } else if (i == 0 && isClue(0, j - 1)) {
            ++position_;
            // The bound check comes first, so column j + 1 is read only inside the grid; a
            // following clue square or the right edge gives a blank line.
            across(j < w_ - 1 && !isClue(0, j + 1) ? numbered("????? ", " -") : " ");
            down(clue(0, j - 1, 1).text);
        } else if (i == 0) {
            ++position_;
            across("");
            down(numbered("????? ", " |"));
        } else if (j == 0 && isClue(i - 1, 0)) {
            ++position_;
            across(clue(i - 1, 0, 2).text);
            down(i < h_ - 1 && !isClue(i + 1, 0) ? numbered("????? ", " |") : " ");
        } else if (j == 0) {
            ++position_;
            across(numbered("???? ", " -"));
            down("");
        } else if (isClue(i - 1, j)) {
            ++position_;
            across(isClue(i, j - 1) ? clue(i, j - 1, 1).text : "");
            const PlainClue above2 = clue(i - 1, j, 2);
            if (!above2.missing)
                down(above2.text);
            else if (i >= h_ - 2 || isClue(i + 1, j))
                down(" ");
            else
                down(clue(i - 1, j, 1).text);
        } else if (isClue(i, j - 1)) {
            ++position_;
            // Each short-circuit guard keeps the neighbour reads inside the grid (i + 1 < h_, j +
            // 1 < w_).
            if (i < h_ - 1 && !isClue(i + 1, j - 1) && clue(i, j - 1, 2).missing &&
                (j >= w_ - 2 || isClue(i, j + 1))) {
                across(" ");
            } else {
                across(clue(i, j - 1, 1).text);
            }
            down(" ");
        }
    }

private:
    // Whether the square at row i, column j is a clue square.
    bool isClue(int i, int j) const { return grid_.at(j + 1, i + 1).isClue != 0; }
    // The n-th clue of that square's text, as makePlainClue extracts it; the caller tests .missing
    // before relying on .text.
    PlainClue clue(int i, int j, int n) const {
        return makePlainClue(grid_.at(j + 1, i + 1).textView(), n);
    }
    // Uses the counter as it stands, so each branch bumps position_ before building its numbered
    // line.
    std::string numbered(const char* before, const char* after) const {
        return before + std::to_string(position_) + after;
    }
    void across(const std::string& line) { (texts_.acrossSection += line) += kEndOfLine; }
    void down(const std::string& line) { (texts_.downList += line) += kEndOfLine; }

    const document::Samling& grid_;
    WebTexts& texts_;
    const int w_;
    const int h_;
    int position_ = 0;
};

void appendBlankLines(std::string& text, int count) {
    for (int k = 0; k < count; ++k) (text += ' ') += kEndOfLine;
}

}  // namespace

// Layout: across section, one blank line, down list, four blank lines.
std::string WebTexts::clueFile() const {
    std::string file = acrossSection;
    appendBlankLines(file, 1);
    file += downList;
    appendBlankLines(file, 4);
    return file;
}

WebTexts makeWebTexts(const document::Samling& grid) {
    WebTexts texts;
    texts.acrossSection = std::string("vandrette ord") + kEndOfLine;
    texts.downList = std::string("lodrette ord") + kEndOfLine;
    PositionWriter positions(grid, texts);
    for (int i = 0; i < grid.height(); ++i) {
        for (int j = 0; j < grid.width(); ++j) {
            const document::KPoint& square = grid.at(j + 1, i + 1);
            if (square.isClue) {
                texts.letterFile += ' ';
                continue;
            }
            // An empty letter square gives its zero byte: the applet reads it as no letter.
            texts.letterFile += square.Letter();
            positions.visit(i, j);
        }
        texts.letterFile += kEndOfLine;
    }
    // Four trailing blank lines, the same tail clueFile gives the clue file.
    appendBlankLines(texts.letterFile, 4);
    return texts;
}

std::string makeAppletTag(std::string_view model, int columns, int rows) {
    std::string tag = "<p>\r\n<applet code=\"kryds.class\" width=\"";
    tag += std::to_string(columns * kAppletSquare + kAppletExtraWidth);
    tag += "\" height=\"";
    tag += std::to_string(rows * kAppletSquare + kAppletExtraHeight);
    // Width and height derive from the square counts and fixed margins; the model value is escaped
    // below, the numbers need no escaping.
    tag += "\">\r\n\t<param name=\"model\" value=\"";
    // The name is the user's: quotes or angle brackets in it must not end the attribute.
    for (const char c : model) {
        switch (c) {
            case '&':
                tag += "&amp;";
                break;
            case '"':
                tag += "&quot;";
                break;
            case '<':
                tag += "&lt;";
                break;
            case '>':
                tag += "&gt;";
                break;
            default:
                tag += c;
        }
    }
    tag += "\">\r\n\t<param name=\"X\" value=\"";
    tag += std::to_string(columns);
    tag += "\">\r\n\t<param name=\"Y\" value=\"";
    tag += std::to_string(rows);
    tag += "\">Your browser do not support java - sorry\r\n</applet>\r\n</p>\r\n";
    return tag;
}

std::string webBaseName(std::string_view chosen) {
    return platform::replaceExtension(chosen, "", platform::kNativeSeparator);
}

std::string modelName(std::string_view baseName) {
    // Example: "C:\web\puzzle" cuts at the last '\' to give "puzzle"; "C:puzzle" has no slash, so
    // the cut falls at ':' and also gives "puzzle".
    std::size_t cut = baseName.find_last_of("/\\");
    if (cut == std::string_view::npos) cut = baseName.rfind(':');
    return std::string(cut == std::string_view::npos ? baseName : baseName.substr(cut + 1));
}

}  // namespace output
