/*
 * Turns a printer page into a window layout: the printable page is converted to a client size in
 * screen pixels, the painter's window maps that area onto the target, and PaintGrid draws into it,
 * at a smaller zoom when the grid is too wide. The AppPrinter's firstPage and lastPage are the
 * shared state: BeginPrinting sets a long range, hasPage reads it, and with the print depth raised
 * the first painted page narrows it to 1..1.
 */
#include "apxprintout.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "drawing/render/paintgrid.h"
#include "drawing/render/qt/qtsurface.h"

namespace output {

namespace {

// Used when the font metrics give no positive height, so BeginPrinting never divides by zero.
constexpr int kUnreadableLineHeight = 10;

// Crossword windows carry no font of their own, so the lines are counted in this one.
int lineHeight() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    const QFontMetrics metrics(font);
    const int height = metrics.height() + metrics.leading();
    return height > 0 ? height : kUnreadableLineHeight;
}

}  // namespace

std::optional<double> zoomToFitWidth(const render::CrosswordView& view, int clientWidth,
                                     int clientHeight) {
    const auto fits = [&](const render::CrosswordView& v) {
        return v.margin + render::GridExtent(v, clientHeight).width <= clientWidth;
    };
    // With a client height of 0 or less there is nothing to lay the grid out for, so no zoom is
    // offered.
    if (fits(view) || clientHeight <= 0) return std::nullopt;
    // The square height follows the zoom in whole pixels: take the largest height whose grid
    // fits, and the zoom in the middle of that height's range, safe from rounding.
    const int rows = view.doc.grid.height();
    render::CrosswordView fitted = view;
    for (int height = render::squareHeightFor(clientHeight, view.zoom, rows); height > 0;
         --height) {
        // The zoom sits half a pixel above the chosen height: with 15 rows and a client height of
        // 1000, height 40 gives 40.5 x 17 / 1000 = 0.6885.
        fitted.zoom = (height + 0.5) * (rows + 2) / clientHeight;
        if (fits(fitted)) return fitted.zoom;
    }
    // This is a value, not nothing, so paintPage then prints at zoom 0.
    return 0.0;  // not even squares of one pixel fit
}

int mulDivRounded(int a, int b, int c) {
    if (c == 0) return 0;
    // The product is taken in 64 bits so two large ints cannot overflow it; 7 x 3 / 2 gives (21 +
    // 1) / 2 = 11, and -7 x 3 / 2 gives -11.
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude =
        (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QSize systemScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {96, 96};
    return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
}

TApxPrintout::TApxPrintout(std::string title, AppPrinter& printer,
                           const render::CrosswordView& view, const render::DrawSettings& settings,
                           const PrintDepth& depth, QSize screenDpi)
    : title_(std::move(title)),
      printer_(printer),
      view_(view),
      settings_(settings),
      depth_(depth),
      screenDpi_(screenDpi) {}

QSize TApxPrintout::pageSize() const {
    QPrinter& printer = printer_.printer();
    return {printer.width(), printer.height()};
}

QSize TApxPrintout::clientSize() const {
    QPrinter& printer = printer_.printer();
    const QSize page = pageSize();
    // For example, 4960 page pixels at 600 printer dpi and 96 screen dpi give 4960 x 96 / 600 =
    // 793.6, rounded to 794.
    return {mulDivRounded(page.width(), screenDpi_.width(), printer.logicalDpiX()),
            mulDivRounded(page.height(), screenDpi_.height(), printer.logicalDpiY())};
}

std::optional<double> TApxPrintout::fittedZoom() const {
    const QSize client = clientSize();
    return zoomToFitWidth(view_, client.width(), client.height());
}

void TApxPrintout::BeginPrinting() {
    // At least one line, so the division below is never by zero: a client height of 1123 with
    // lines of 15 gives 75 lines and a last page of 32000 / 75 + 1 = 427.
    const int linesPerPage = std::max(1, mulDivRounded(clientSize().height(), 1, lineHeight()));
    printer_.firstPage = 1;
    printer_.lastPage = kLargestPrintingWindow / linesPerPage + 1;
}

bool TApxPrintout::hasPage(int page) const {
    return page >= printer_.firstPage && page <= printer_.lastPage;
}

void TApxPrintout::paintPage(QPainter& painter, const QRect& target) {
    const QSize client = clientSize();
    // When there is nothing to map onto, this returns before painting and leaves the page range as
    // it was.
    if (client.isEmpty() || target.isEmpty()) return;
    painter.save();
    painter.setClipRect(target);
    painter.setViewport(target);
    // Window and viewport scale x and y separately, so the client area fills the target whatever
    // its aspect.
    painter.setWindow(0, 0, client.width(), client.height());
    const render::Rect area{0, 0, client.width(), client.height()};
    {
        // The surface is scoped so that it ends before the painter's state is restored.
        render::QtSurface surface(painter, area);
        // A grid too wide for the page is printed at the zoom at which it fits.
        std::optional<render::CrosswordView> fitted;
        if (const std::optional<double> zoom = fittedZoom()) {
            fitted = view_;
            fitted->zoom = *zoom;
        }
        render::PaintGrid(fitted ? *fitted : view_, settings_, surface, client.height(),
                          depth_.cursorMark());
    }
    painter.restore();
    if (depth_.printing()) {
        printer_.firstPage = 1;
        printer_.lastPage = 1;
    }
}

void TApxPrintout::printPage(int page, QPainter& painter, const QRect& band) {
    QPrinter& printer = printer_.printer();
    const int from = printer.fromPage();
    const int to = printer.toPage();
    // While the page is painted, the printer reports this page alone as its range; the previous
    // range is put back afterwards.
    printer.setFromTo(page, page);
    paintPage(painter, band);
    printer.setFromTo(from, to);
}

}  // namespace output
