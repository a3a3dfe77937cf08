/*
 * The controller carries out a window's file and size commands on a shared CrosswordView: Save,
 * Save as, the web export, the close prompt, Zoom and squeeze. It reports back only through the
 * Events callbacks: saved after each successful write, and titleChanged after each title change.
 * Zoom and squeeze prompt for a percentage and check, through drawableOrSay, that the resulting
 * square size can still be drawn; only then do they store the new factor.
 */
#include "drawing/shell/windowcontroller.h"

#include <cmath>
#include <cstdio>

#include "drawing/document/kztfile.h"
#include "drawing/output/webexport.h"
#include "drawing/output/webtexts.h"
#include "drawing/render/metrics.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/numbertext.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

namespace shell {

namespace {

// snprintf cuts the text to the 63 characters the buffer holds.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

// The square size the new values would give is tested before anything is stored; a refusal shows
// the message and returns false.
bool drawableOrSay(int clientHeight, double zoom, double squeeze, int columns, int rows, int margin,
                   const char* caption) {
    const render::SquareSize size = render::squareSizeFor(clientHeight, zoom, squeeze, rows);
    if (render::fitsDrawableRange(size, columns, rows, margin)) return true;
    platform::showMessage("The crossword would be too large to draw; the value is not taken.",
                          caption, platform::Icon::Exclamation);
    return false;
}

ScrollRange zoomScrollRange(const render::CrosswordView& view, int clientHeight) {
    const int rows = view.doc.dimensions().height;
    const int columns = view.doc.dimensions().width;
    const int squareHeight = render::squareHeightFor(clientHeight, view.zoom, rows);
    // The integer division drops any leftover pixels, and the +1 adds one more unit. With 10
    // columns, squeeze 1.0, squares 30 high and a margin of 5, the width is 305 pixels, giving 305
    // / kScrollUnit + 1.
    const int horizontal =
        static_cast<int>(std::trunc(columns * view.squeeze * squareHeight + view.margin)) /
            kScrollUnit +
        1;
    const int vertical = (view.margin + squareHeight * rows) / kScrollUnit + 1;
    return {horizontal, vertical};
}

WindowController::WindowController(render::CrosswordView& view, Prompter& prompter,
                                   FileChooser& files, Events events)
    : view_(view), prompter_(prompter), files_(files), events_(std::move(events)) {}

void WindowController::setTitle(const std::string& title) {
    title_ = title;
    if (events_.titleChanged) events_.titleChanged();
}

void WindowController::markSaved() {
    // The file holds this document now: nothing of the recovered copy's original is left to lose.
    recoveredOrigin_.reset();
    if (events_.saved) events_.saved();
}

bool WindowController::Save() {
    // An untitled document, or a title shorter than two characters, has no path to write to, so
    // Save as asks for one.
    if (view_.doc.untitled || title_.size() < 2) return saveAs();
    // The title holds the path up to the length of a Windows path buffer.
    const std::string path = title_.substr(0, 299);
    // Only a recovered copy is checked against the disk. Yes overwrites the file, No goes to Save
    // as, and Cancel returns false without writing.
    if (recoveredOrigin_ && changedSince(*recoveredOrigin_, stampOf(path))) {
        const std::string text = "'" + platform::utf8ToCp1252(path) +
                                 "' was changed on disk after this copy was made. Overwrite it?";
        switch (platform::showMessage(text, "Recovered crossword", platform::Icon::Exclamation,
                                      platform::Buttons::YesNoCancel)) {
            case platform::Answer::Yes:
                break;
            case platform::Answer::No:
                return saveAs();
            default:
                return false;
        }
    }
    // A failed write skips markSaved, so the recovered origin and the unsaved state both stay.
    if (document::Save(view_.doc, path) != document::SaveResult::Saved) return false;
    markSaved();
    return true;
}

bool WindowController::saveAs() {
    // An untitled document offers no file name in the save dialog.
    if (view_.doc.untitled) view_.doc.fileData.fileName.clear();
    const auto chosen =
        files_.saveFileName(document::FileData::kFilter, document::FileData::kDefaultExtension,
                            view_.doc.fileData.fileName);
    if (!chosen) return false;
    // The chosen name is stored before the write, so it stays even if the save fails.
    view_.doc.fileData.fileName = *chosen;
    if (document::Save(view_.doc, *chosen) != document::SaveResult::Saved) return false;
    markSaved();
    setTitle(*chosen);
    return true;
}

void WindowController::saveToWeb() {
    const auto chosen =
        files_.saveFileName(document::FileData::kFilter, document::FileData::kDefaultExtension,
                            view_.doc.fileData.fileName);
    if (!chosen) return;
    // Only the base name, without its extension, is kept; markSaved is not called, so `modified`
    // is unchanged.
    view_.doc.fileData.fileName = output::webBaseName(*chosen);
    output::writeWebFiles(view_.doc.grid, view_.doc.fileData.fileName);
}

bool WindowController::CanClose() {
    if (!view_.doc.modified) return true;
    std::string name = title_;
    // Short titles get a fixed name, and snprintf cuts a long name to fit the 700-byte buffer.
    if (name.size() < 2) name = "Noname.kzt";
    char text[700];
    std::snprintf(text, sizeof text,
                  "%s is changed - do you want to save before leaving the program ?", name.c_str());
    switch (platform::showMessage(text, "Save before termination ?", platform::Icon::Question,
                                  platform::Buttons::YesNoCancel)) {
        case platform::Answer::Yes:
            // A failed or cancelled save keeps the window and its changes.
            return Save();
        case platform::Answer::No:
            return true;
        default:
            return false;
    }
}

bool WindowController::drawableAt(int clientHeight, double zoom, double squeeze,
                                  const char* caption) const {
    const document::WKryds size = view_.doc.dimensions();
    return drawableOrSay(clientHeight, zoom, squeeze, size.width, size.height, view_.margin,
                         caption);
}

std::optional<ScrollRange> WindowController::Zoom(int clientHeight) {
    const auto answer = prompter_.prompt("Zoom in or out", "Set Zoom-%", zoomText(view_.zoom), 7);
    if (!answer) return std::nullopt;
    // The answer is a percentage, so "150" becomes a zoom factor of 1.5.
    const double zoom = readReal(*answer) * 0.01;
    // The new zoom is checked together with the current squeeze.
    if (!drawableAt(clientHeight, zoom, view_.squeeze, "Zoom in or out")) return std::nullopt;
    view_.zoom = zoom;
    return zoomScrollRange(view_, clientHeight);
}

bool WindowController::squeeze(int clientHeight) {
    const auto answer =
        prompter_.prompt("Sqeeze", "Set ratio for horizontal sqeezing of the crossword",
                         format("%3.3f", view_.squeeze * 100), 7);
    if (!answer) return false;
    const double squeeze = readReal(*answer) * 0.01;
    if (!drawableAt(clientHeight, view_.zoom, squeeze, "Sqeeze")) return false;
    view_.squeeze = squeeze;
    // True tells the window that the view changed and must be repainted.
    return true;
}

}  // namespace shell
