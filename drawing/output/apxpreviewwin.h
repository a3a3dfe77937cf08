#pragma once
// The print preview: a frame with a tool bar (previous and next page, one or two pages, the
// page number, print, return) over a client area that shows one or two pages, each drawn by
// the preview's own printout exactly as the printer's page is.
#include <QDialog>
#include <functional>
#include <map>
#include <memory>

#include "apxprintout.h"
#include "previewlayout.h"

class QAction;
class QLabel;

namespace output {

// The ids of the preview's tool-bar commands.
namespace previewcmd {
constexpr int Previous = 24500;
constexpr int Next = 24501;
constexpr int OnePage = 24502;
constexpr int MorePages = 24503;
constexpr int PageText = 24504;
constexpr int Print = 24337;
constexpr int Return = 24505;
}  // namespace previewcmd

class TApxPreviewWin : public QDialog {
    Q_OBJECT
public:
    // Previews `view` on `printer`; `print` carries out the main window's Print command.
    TApxPreviewWin(AppPrinter& printer, const render::CrosswordView& view,
                   const render::DrawSettings& settings, const PrintDepth& depth,
                   std::function<void()> print, QWidget* parent = nullptr);
    ~TApxPreviewWin() override;

    const PreviewLayout& layout() const { return layout_; }
    QAction* action(int id) const;
    QString pageText() const;
    QWidget* pageArea() const;
    // The status line under the pages: says when the crossword is printed at a smaller zoom
    // to fit the page's width, else empty.
    QString statusText() const;
    // Carries out a tool-bar command as its button does.
    void command(int id);

private:
    void updateGadgets();

    class Client;
    AppPrinter& printer_;
    TApxPrintout printout_;
    PreviewLayout layout_;
    std::function<void()> print_;
    Client* client_;
    QLabel* pageLabel_;
    QLabel* statusLine_;
    std::map<int, QAction*> actions_;
};

}  // namespace output
