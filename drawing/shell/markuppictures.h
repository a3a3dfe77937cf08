#pragma once
// Pictures of clue squares for the help document, drawn by the program's own grid painting so
// that they show exactly what the markup gives.
#include <QImage>
#include <QUrl>
#include <map>
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"

namespace shell {

// One example of the help: a clue text (code page 1252) and the shifts and widths of the
// lines that need them (line number, 1-based: fraction of the square), as set in the editor.
struct MarkupExample {
    std::string clue;
    std::map<int, double> raise;
    std::map<int, double> widthRatio;
};

// The help names an example as "markup:TEXT?raise2=0.5&width1=0.07", TEXT the percent-encoded
// code page 1252 bytes.
MarkupExample markupExampleOf(const QUrl& url);

// Three rows of three squares whose middle one is the example's clue square, so that arrows
// reaching into the squares around it show; `squarePixels` a square.
render::CrosswordView markupView(const MarkupExample& example,
                                 const render::DrawSettings& settings);
int markupClientHeight(int squarePixels);

// The example painted with the program's settings (no cursor square).
QImage markupPicture(const MarkupExample& example, const render::DrawSettings& settings,
                     int squarePixels = 48);

}  // namespace shell
