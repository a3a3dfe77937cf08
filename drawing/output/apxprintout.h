#pragma once
// One printout of a crossword window: the crossword laid out as in a window whose client area
// has the printable page's size (page pixels x screen dpi / printer dpi, each rounded), drawn
// at the printer's resolution with independent scales for x and y. The window on the screen
// is not resized: the painting gets the page's client height instead of the window's.
#include <QPainter>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

#include "appprinter.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "printdepth.h"

namespace output {

// A window answers the question for its largest size with this while printing.
constexpr int kLargestPrintingWindow = 32000;

// Resolution of the screen in dots per inch (96 x 96 without a screen).
QSize systemScreenDpi();

class TApxPrintout {
public:
    // `view` is the crossword window's view (not owned; it must outlive the printout).
    TApxPrintout(std::string title, AppPrinter& printer, const render::CrosswordView& view,
                 const render::DrawSettings& settings, const PrintDepth& depth,
                 QSize screenDpi = systemScreenDpi());
    virtual ~TApxPrintout() = default;
    TApxPrintout(const TApxPrintout&) = delete;
    TApxPrintout& operator=(const TApxPrintout&) = delete;

    const std::string& title() const { return title_; }
    // The page-range query: printing starts at page 1; there is no selection.
    int firstPage() const { return 1; }
    // Sets the printer's page range from 1 to as many pages of text lines as a window of the
    // largest size would hold; the first page printed narrows it to 1..1.
    void BeginPrinting();
    // Whether `page` lies in the printer's page range.
    bool hasPage(int page) const;
    // Prints `page` with `painter`, active on the printer, whose printable page is `band` in
    // printer pixels. While the print depth is raised a painted page narrows the range to 1..1.
    void printPage(int page, QPainter& painter, const QRect& band);
    // Paints the page onto `target` (device units of the painter): the printer's page or a
    // preview's picture of it.
    void paintPage(QPainter& painter, const QRect& target);

    // The printable page in printer pixels, and the client size in screen pixels that a
    // window would need to be laid out like it.
    QSize pageSize() const;
    QSize clientSize() const;
    // The zoom the page is printed with when the window's zoom would carry the grid past the
    // page's printable width (zoomToFitWidth); nothing when the crossword fits as it is.
    std::optional<double> fittedZoom() const;

private:
    std::string title_;
    AppPrinter& printer_;
    const render::CrosswordView& view_;
    const render::DrawSettings& settings_;
    const PrintDepth& depth_;
    QSize screenDpi_;
};

// The zoom at which the grid of `view` fits a client area `clientWidth` wide (its left margin,
// its squares and the frame) when laid out for `clientHeight`: nothing when it fits at the
// view's own zoom, else the largest zoom at which it fits.
std::optional<double> zoomToFitWidth(const render::CrosswordView& view, int clientWidth,
                                     int clientHeight);

// a x b / c rounded to the nearest integer, halves away from zero (0 when c is 0).
int mulDivRounded(int a, int b, int c);

}  // namespace output
