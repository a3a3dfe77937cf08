#include "drawing/shell/commandhandlers.h"

#include "drawing/shell/aboutdialog.h"
#include "drawing/shell/exportcommands.h"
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

bool canUndo(const Window& w) { return w.canUndo(); }
bool canRedo(const Window& w) { return w.canRedo(); }

void about(const Context& c) {
    TTrelmoAboutDlg dialog(&c.frame);
    dialog.exec();
}

const Command kCommands[] = {
    // File
    {cmd::New, [](const Context& c) { c.client.NewCrossword(); }},
    {cmd::Open, [](const Context& c) { c.client.Open(); }},
    {cmd::Close, [](const Context& c) { c.client.CloseActive(); }},
    {cmd::Save, [](const Context& c) { c.window->Save(); }, kWindow},
    {cmd::SaveAs, [](const Context& c) { c.window->SaveAs(); }, kWindow},
    {cmd::PrintPreview, PrintPreview, kWindow},
    {cmd::Print, Print, kWindow},
    {cmd::PrintSetup, PrintSetup},
    {cmd::Exit, [](const Context& c) { c.frame.close(); }},
    // Edit
    {cmd::Undo, [](const Context& c) { c.window->Undo(); }, kWindow, canUndo},
    {cmd::Redo, [](const Context& c) { c.window->Redo(); }, kWindow, canRedo},
    // View
    {cmd::ViewSolution, [](const Context& c) { c.window->ToggleSolution(); }, kWindow},
    {cmd::ViewAllSolutions, [](const Context& c) { c.client.ToggleAllSolutions(); }, kWindow},
    {cmd::Zoom, [](const Context& c) { c.window->Zoom(); }, kWindow},
    {cmd::GeneralZoom, GeneralZoom},
    // Format
    {cmd::SetFont, SetClueFont},
    {cmd::SqueezeFont, SqueezeFont},
    {cmd::SqueezeFontKey, SqueezeFont},
    {cmd::LetterThickness, LetterThickness, kWindow},
    {cmd::SolutionFont, SetSolutionFont},
    // The prompt starts from the window's own last arrow thickness.
    {cmd::ArrowThickness, [](const Context& c) { c.window->ArrowThickness(); }, kWindow},
    {cmd::LineThickness, LineThickness, kWindow},
    {cmd::CenterText, ToggleCentreText, kWindow},
    {cmd::Size, [](const Context& c) { c.window->Size(); }, kWindow},
    {cmd::DefaultSize, DefaultSize},
    {cmd::Turn90, [](const Context& c) { c.window->Turn90(); }, kWindow},
    {cmd::Squeeze, [](const Context& c) { c.window->Squeeze(); }, kWindow},
    // Extra
    {cmd::ImageFile, ImageFile, kWindow},
    {cmd::ExportPdf, ExportPdf, kWindow},
    {cmd::ExportSvg, ExportSvg, kWindow},
    {cmd::BackgroundColor, BackgroundColor, kWindow},
    {cmd::ImageSeries, ImageSeries, kWindow},
    {cmd::SaveToWeb, [](const Context& c) { c.window->SaveToWeb(); }, kWindow},
    {cmd::WordsInCrossword, WordsInCrossword, kWindow},
    {cmd::WordDatabase, WordDatabase},
    {cmd::WordInformation, WordInformation},
    {cmd::DefineFilenames, DefineFilenames, kWindow},
    {cmd::SaveSetup, [](const Context& c) { SaveSetup(c); }},
    // Window
    {cmd::Cascade, [](const Context& c) { c.client.cascadeSubWindows(); }},
    {cmd::Tile, [](const Context& c) { c.client.tileSubWindows(); }},
    {cmd::ArrangeIcons, [](const Context& c) { c.client.ArrangeIcons(); }},
    {cmd::CloseAll, [](const Context& c) { c.client.CloseAll(); }},
    // Help
    {cmd::HelpContents, [](const Context& c) { c.help.HelpContents(); }},
    {cmd::About, about},
};

}  // namespace

std::span<const Command> commands() { return kCommands; }

const Command* findCommand(int id) {
    for (const Command& command : kCommands) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

bool isAvailable(const Command& command, const TTrelmoWindow* window) {
    if (!command.needsWindow) return true;
    return window && (!command.availableIn || command.availableIn(*window));
}

void carryOut(const Command& command, const CommandContext& context) {
    if (isAvailable(command, context.window)) command.run(context);
}

}  // namespace shell
