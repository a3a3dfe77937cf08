#include "drawing/shell/commandhandlers.h"

#include "drawing/shell/trelmoapp.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"

namespace shell {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

using App = TTrelmoApp;
using Frame = TTrelmoFrame;
using Client = TTrelmoMDIClient;
using Window = TTrelmoWindow;

// Greyed while no crossword window is active, as the window's own commands are.
bool anyWindow(const Window&) { return true; }

const Command kCommands[] = {
    // File
    {cmd::New, [](Client& c) { c.NewCrossword(); }},
    {cmd::Open, [](Client& c) { c.Open(); }},
    {cmd::Close, [](Client& c) { c.CloseActive(); }},
    {cmd::Save, [](Window& w) { w.Save(); }},
    {cmd::SaveAs, [](Window& w) { w.SaveAs(); }},
    {cmd::PrintPreview, [](App& a) { a.PrintPreview(); }, anyWindow},
    {cmd::Print, [](App& a) { a.Print(); }, anyWindow},
    {cmd::PrintSetup, [](App& a) { a.PrintSetup(); }},
    {cmd::Exit, [](Frame& f) { f.close(); }},
    // Edit
    {cmd::Undo, [](Window& w) { w.Undo(); }, [](const Window& w) { return w.canUndo(); }},
    {cmd::Redo, [](Window& w) { w.Redo(); }, [](const Window& w) { return w.canRedo(); }},
    // View
    {cmd::ViewSolution, [](Window& w) { w.ToggleSolution(); }},
    {cmd::ViewAllSolutions, [](Client& c) { c.ToggleAllSolutions(); }, anyWindow},
    {cmd::Zoom, [](Window& w) { w.Zoom(); }},
    {cmd::GeneralZoom, [](App& a) { a.GeneralZoom(); }},
    // Format
    {cmd::SetFont, [](App& a) { a.SetClueFont(); }},
    {cmd::SqueezeFont, [](App& a) { a.SqueezeFont(); }},
    {cmd::SqueezeFontKey, [](App& a) { a.SqueezeFont(); }},
    {cmd::LetterThickness, [](App& a) { a.LetterThickness(); }, anyWindow},
    {cmd::SolutionFont, [](App& a) { a.SetSolutionFont(); }},
    // The prompt starts from the window's own last arrow thickness.
    {cmd::ArrowThickness, [](Window& w) { w.ArrowThickness(); }},
    {cmd::LineThickness, [](App& a) { a.LineThickness(); }, anyWindow},
    {cmd::CenterText, [](App& a) { a.ToggleCentreText(); }, anyWindow},
    {cmd::Size, [](Window& w) { w.Size(); }},
    {cmd::DefaultSize, [](App& a) { a.DefaultSize(); }},
    {cmd::Turn90, [](Window& w) { w.Turn90(); }},
    {cmd::Squeeze, [](Window& w) { w.Squeeze(); }},
    // Extra
    {cmd::ImageFile, [](App& a) { a.ImageFile(); }, anyWindow},
    {cmd::ExportPdf, [](App& a) { a.ExportPdf(); }, anyWindow},
    {cmd::ExportSvg, [](App& a) { a.ExportSvg(); }, anyWindow},
    {cmd::BackgroundColor, [](App& a) { a.BackgroundColor(); }, anyWindow},
    {cmd::ImageSeries, [](App& a) { a.ImageSeries(); }, anyWindow},
    {cmd::SaveToWeb, [](Window& w) { w.SaveToWeb(); }},
    {cmd::WordsInCrossword, [](App& a) { a.WordsInCrossword(); }, anyWindow},
    {cmd::WordDatabase, [](App& a) { a.WordDatabase(); }},
    {cmd::WordInformation, [](App& a) { a.WordInformation(); }},
    {cmd::DefineFilenames, [](App& a) { a.DefineFilenames(); }, anyWindow},
    {cmd::SaveSetup, [](App& a) { a.SaveSetup(); }},
    // Window
    {cmd::Cascade, [](Client& c) { c.cascadeSubWindows(); }},
    {cmd::Tile, [](Client& c) { c.tileSubWindows(); }},
    {cmd::ArrangeIcons, [](Client& c) { c.ArrangeIcons(); }},
    {cmd::CloseAll, [](Client& c) { c.CloseAll(); }},
    // Help
    {cmd::HelpContents, [](App& a) { a.HelpContents(); }},
    {cmd::About, [](App& a) { a.About(); }},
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
    if (std::holds_alternative<NotYet>(command.handler)) return false;
    const bool needsWindow =
        command.availableIn || std::holds_alternative<void (*)(Window&)>(command.handler);
    if (!needsWindow) return true;
    return window && (!command.availableIn || command.availableIn(*window));
}

void carryOut(const Command& command, const CommandTargets& targets) {
    if (!isAvailable(command, targets.window)) return;
    std::visit(Overloaded{
                   [](NotYet) {},
                   [&](void (*run)(App&)) { run(targets.app); },
                   [&](void (*run)(Frame&)) { run(targets.frame); },
                   [&](void (*run)(Client&)) { run(targets.client); },
                   [&](void (*run)(Window&)) { run(*targets.window); },
               },
               command.handler);
}

}  // namespace shell
