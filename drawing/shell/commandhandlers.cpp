/*
 * Holds the command table: one row per menu, toolbar or key command id, pairing it with the
 * function that carries it out, whether it needs an active crossword window, and an optional test
 * that can grey it further. Lookups scan the rows in order and the first row with the id wins.
 * carryOut checks availability itself, so a handler of a kWindow row may use c.window without
 * testing it for null.
 */
#include "drawing/shell/commandhandlers.h"

#include "drawing/shell/aboutdialog.h"
#include "drawing/shell/exportcommands.h"
#include "drawing/shell/fillcommand.h"
#include "drawing/shell/helpservice.h"
#include "drawing/shell/printcommands.h"
#include "drawing/shell/settingscommands.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/wordcommands.h"

namespace shell {

namespace {

using Context = CommandContext;
using Window = TTrelmoWindow;
constexpr bool kWindow = true;  // the command acts on the active crossword window

// Availability tests for Undo and Redo; isAvailable calls them only when a window is active.
bool canUndo(const Window& w) { return w.canUndo(); }
bool canRedo(const Window& w) { return w.canRedo(); }

// Modal, with the frame as parent; returns when the dialog closes.
void about(const Context& c) {
    TTrelmoAboutDlg dialog(&c.frame);
    dialog.exec();
}

// Rows without kWindow also run with no active window, so their handlers must not use c.window.
// SqueezeFont and SqueezeFontKey share one handler, so menu and key do the same.
const Command kCommands[] = {
    // File
    {cmd::New, [](const Context& c) { c.client.newCrossword(); }},
    {cmd::Open, [](const Context& c) { c.client.open(); }},
    {cmd::Close, [](const Context& c) { c.client.closeActive(); }},
    {cmd::Save, [](const Context& c) { c.window->Save(); }, kWindow},
    {cmd::SaveAs, [](const Context& c) { c.window->saveAs(); }, kWindow},
    {cmd::PrintPreview, printPreview, kWindow},
    {cmd::Print, print, kWindow},
    {cmd::PrintSetup, printSetup},
    {cmd::Exit, [](const Context& c) { c.frame.close(); }},
    // Edit
    {cmd::Undo, [](const Context& c) { c.window->undo(); }, kWindow, canUndo},
    {cmd::Redo, [](const Context& c) { c.window->redo(); }, kWindow, canRedo},
    // View
    {cmd::ViewSolution, [](const Context& c) { c.window->toggleSolution(); }, kWindow},
    {cmd::ViewAllSolutions, [](const Context& c) { c.client.toggleAllSolutions(); }, kWindow},
    {cmd::Zoom, [](const Context& c) { c.window->Zoom(); }, kWindow},
    {cmd::GeneralZoom, generalZoom},
    // Format
    {cmd::SetFont, setClueFont},
    {cmd::SqueezeFont, squeezeFont},
    {cmd::SqueezeFontKey, squeezeFont},
    {cmd::LetterThickness, letterThickness, kWindow},
    {cmd::SolutionFont, setSolutionFont},
    // The prompt starts from the window's own last arrow thickness.
    {cmd::ArrowThickness, [](const Context& c) { c.window->arrowThickness(); }, kWindow},
    {cmd::LineThickness, lineThickness, kWindow},
    {cmd::CenterText, toggleCentreText, kWindow},
    {cmd::FitClueText, [](const Context& c) { c.window->fitClueText(); }, kWindow},
    {cmd::Size, [](const Context& c) { c.window->askGridSize(); }, kWindow},
    {cmd::DefaultSize, defaultSize},
    {cmd::Turn90, [](const Context& c) { c.window->turn90(); }, kWindow},
    {cmd::Squeeze, [](const Context& c) { c.window->squeeze(); }, kWindow},
    // Extra
    {cmd::ImageFile, imageFile, kWindow},
    {cmd::ExportPdf, exportPdf, kWindow},
    {cmd::ExportSvg, exportSvg, kWindow},
    {cmd::ExportCmykPdf, exportCmykPdf, kWindow},
    {cmd::BackgroundColor, backgroundColor, kWindow},
    {cmd::ImageSeries, imageSeries, kWindow},
    {cmd::SaveToWeb, [](const Context& c) { c.window->saveToWeb(); }, kWindow},
    {cmd::WordsInCrossword, wordsInCrossword, kWindow},
    {cmd::FillGrid, fillGrid, kWindow},
    {cmd::ImportWordList, importWordList},
    {cmd::WordDatabase, wordDatabase},
    {cmd::WordInformation, wordInformation},
    {cmd::DefineFilenames, defineFilenames, kWindow},
    {cmd::SaveSetup, [](const Context& c) { saveSetup(c); }},
    // Window
    {cmd::Cascade, [](const Context& c) { c.client.cascadeSubWindows(); }},
    {cmd::Tile, [](const Context& c) { c.client.tileSubWindows(); }},
    {cmd::ArrangeIcons, [](const Context& c) { c.client.arrangeIcons(); }},
    {cmd::CloseAll, [](const Context& c) { c.client.closeAll(); }},
    // Help
    {cmd::HelpContents, [](const Context& c) { c.help.helpContents(); }},
    {cmd::About, about},
};

}  // namespace

std::span<const Command> commands() { return kCommands; }

// A linear scan over the table; an id without a row gives null.
const Command* findCommand(int id) {
    for (const Command& command : kCommands) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

// For example, Undo with no window gives false and with a window gives canUndo's answer, while
// Exit, which needs no window, always gives true.
bool isAvailable(const Command& command, const TTrelmoWindow* window) {
    if (!command.needsWindow) return true;
    return window && (!command.availableIn || command.availableIn(*window));
}

// Checks availability again, so callers need not, and a kWindow handler never sees a null window.
void carryOut(const Command& command, const CommandContext& context) {
    if (isAvailable(command, context.window)) command.run(context);
}

}  // namespace shell
