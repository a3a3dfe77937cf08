/*
 * Turns a help image URL into a clue example, builds a three-by-three crossword around that clue
 * and paints it to an image. markupExampleOf parses the URL. markupView puts the clue square in
 * the middle with fixed zoom, squeeze and margin. markupPicture derives the client height from the
 * square size and paints with the cursor hidden.
 */
#include "drawing/shell/markuppictures.h"

#include <QUrlQuery>

#include "drawing/output/paintimage.h"

namespace shell {

namespace {

constexpr int kRows = 3;

}  // namespace

MarkupExample markupExampleOf(const QUrl& url) {
    MarkupExample example;
    // The path is taken fully encoded and then decoded as raw bytes, so code page 1252 bytes keep
    // their values.
    example.clue =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    for (const auto& [key, value] : QUrlQuery(url).queryItems()) {
        bool lineOk = false, valueOk = false;
        const double fraction = value.toDouble(&valueOk);
        // For "raise2=0.5", mid(5) gives "2", so raise[2] becomes 0.5. A key whose suffix is no
        // integer, or a value that is no number, is dropped, and keys with other names are
        // ignored. A repeated key keeps its last value.
        if (key.startsWith("raise")) {
            const int line = key.mid(5).toInt(&lineOk);
            if (lineOk && valueOk) example.raise[line] = fraction;
        } else if (key.startsWith("width")) {
            const int line = key.mid(5).toInt(&lineOk);
            if (lineOk && valueOk) example.widthRatio[line] = fraction;
        }
    }
    return example;
}

render::CrosswordView markupView(const MarkupExample& example,
                                 const render::DrawSettings& settings) {
    render::CrosswordView view = render::newCrosswordView(settings);
    view.doc = document::Crossword(kRows, kRows);
    document::KPoint square(example.clue, 30, 0, 100, 0);
    for (const auto& [line, fraction] : example.raise)
        if (line >= 1 && line <= document::kLayoutEntries) square.lineRaise[line - 1] = fraction;
    for (const auto& [line, ratio] : example.widthRatio) {
        if (line < 1 || line > document::kLayoutEntries) continue;
        square.widthSet[line - 1] = 1;
        square.widthRatio[line - 1] = ratio;
    }
    // Going by the header, (2, 2) is the middle of the three-by-three grid, so squares are left
    // free around the clue for arrows.
    view.doc.grid.at(2, 2) = square;
    view.zoom = 1.0;
    view.squeeze = 1.0;
    view.showSolution = 1;
    view.margin = 4;
    return view;
}

// Square height = client height x zoom / (rows + 2).
int markupClientHeight(int squarePixels) { return squarePixels * (kRows + 2); }

// With the default 48 pixels the client height is 48 x 5 = 240, and at zoom 1 the paint divides
// that back by rows + 2 to give 48-pixel squares.
QImage markupPicture(const MarkupExample& example, const render::DrawSettings& settings,
                     int squarePixels) {
    return output::paintToImage(markupView(example, settings), settings,
                                markupClientHeight(squarePixels), render::CursorMark::Hidden);
}

}  // namespace shell
