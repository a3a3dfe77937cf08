/*
 * Holds the menu bar, its status-bar hints and shortcuts, and the toolbar layout as constant
 * tables, and answers lookups by command id. Each popup refers to its own item array through a
 * span, so the tables live for the whole program and returned pointers stay valid. findMenuItem
 * and hintFor search the bar linearly in menu-bar order, and hintFor checks popup ids before item
 * ids.
 */
#include "drawing/resources/menutable.h"

#include <array>

#include "drawing/resources/commandids.h"

namespace resources {

namespace {

// Fields are id, text, hint, separatorAfter and shortcut. Rows that leave the shortcut out get a
// null one and bind no key.
constexpr MenuItem kFile[] = {
    {cmd::New, "&New", "Creates new crossword", false, "Ctrl+N"},
    {cmd::Open, "&Open...", "Load existing crossword or basic-crossword", false, "Ctrl+O"},
    {cmd::Close, "&Close", "Close active crossword", true, "Ctrl+W"},
    {cmd::Save, "&Save", "Save current crossword", false, "Ctrl+S"},
    {cmd::SaveAs, "Save &as...", "Save active crossword with a new name", true, "Ctrl+Shift+S"},
    {cmd::PrintPreview, "Print Pre&view...", "Peep at the print-view", false},
    {cmd::Print, "&Print...", "Print crossword", false, "Ctrl+P"},
    {cmd::PrintSetup, "P&rint setup...", "Ability for printer setup", true},
    {cmd::Exit, "Exit\tAlt+F4", "Leave the Vartel", false, "Alt+F4"},
};

constexpr MenuItem kEdit[] = {
    {cmd::Undo, "&Undo", "Undo the last change of the crossword", false, "Ctrl+Z"},
    {cmd::Redo, "&Redo", "Redo the change undone last", false, "Ctrl+Y"},
};

constexpr MenuItem kView[] = {
    {cmd::ViewSolution, "View/Hide solution", "View or hide the solution of the corssword (if any)",
     false},
    {cmd::ViewAllSolutions, "View/Hide all solutions", "Set if solution should be viewed generally",
     true},
    {cmd::Zoom, "&Zoom..", "Set zoom-percent", false},
    {cmd::GeneralZoom, "General &Zoom %", "Set general zoom-percent", false},
};

// SqueezeFontKey has no row here, so findMenuItem returns null for it and hintFor gives an empty
// hint.
constexpr MenuItem kFormat[] = {
    {cmd::SetFont, "Set &Font ", "Specify the font for clues", false},
    {cmd::SqueezeFont, "Squee&ze Font",
     "Squeeze the clue-font generally in order to make room for more words in less space", false},
    {cmd::LetterThickness, "Letter thickness",
     "How fat do you like the letters - define a value between 100 and 900", false},
    {cmd::SolutionFont, "Font in &solution", "Specify the font for showing solution", false},
    {cmd::ArrowThickness, "&Arrow-thickness",
     "Specify the thickness of the arrows (in the crossword)", false},
    {cmd::LineThickness, "&Line-thickness", "Specify the thickness of the square-lines", false},
    {cmd::CenterText, "&Center text", "Put text in center or put text from the left", false},
    {cmd::FitClueText, "F&it clue text",
     "Set the line heights and widths of every clue square so that its text fits into it", true},
    {cmd::Size, "&Size", "Change size of crossword-task", false},
    {cmd::DefaultSize, "Default size", "Size of new crosswords?", false},
    {cmd::Turn90, "Turn &90 degrees", "\"Turn over\" the crossword (swoop height and width)",
     false},
    {cmd::Squeeze, "S&queeze...", "Squeeze the width of the crossword", false},
};

// Ctrl+Del is the only shortcut outside the File and Edit popups.
constexpr MenuItem kExtra[] = {
    {cmd::ImageFile, "&Image-file", "Output crossword as tiff- or bmp-file", false, "Ctrl+Del"},
    {cmd::ExportPdf, "Export as PDF\x85", "Output crossword as a PDF file", false},
    {cmd::ExportSvg, "Export as SVG\x85", "Output crossword as an SVG file", false},
    {cmd::ExportCmykPdf, "Export as CMYK PDF\x85",
     "Output crossword as a PDF file in print inks (CMYK, black text in black ink only)", false},
    {cmd::BackgroundColor, "Background color",
     "Define a background-color in the crossword-image-file", false},
    {cmd::ImageSeries, "Serie(s) of images", "Multiple crosswords to IMG-files or printer", false},
    {cmd::SaveToWeb, "&Save to the web",
     "Save the current crossword as html and java applet files for use with kryds.class", true},
    {cmd::WordsInCrossword, "Words in this crossword",
     "Look-up the solution-word in this crossword - and mark the bad ones.", false},
    {cmd::FillGrid, "&Fill grid", "Fill the empty letter squares with words of the word-base",
     false},
    {cmd::ImportWordList, "Import word list\x85",
     "Add the words of a word list, with their scores, to the word-base", false},
    {cmd::WordDatabase, "&Word database", "Search word in word-base", false},
    {cmd::WordInformation, "&Information", "Info about word-(data)base", true},
    {cmd::DefineFilenames, "Define filenames",
     "Define the files you want to use to collect garbage words.", false},
    {cmd::SaveSetup, "&Save setup",
     "Save the setup for automatically loading next time the program open", false},
};

constexpr MenuItem kWindow[] = {
    {cmd::Cascade, "&Cascade", "Cascades open windows", false},
    {cmd::Tile, "&Split windows", "Tiles open windows", false},
    {cmd::ArrangeIcons, "Arrange &Icons", "Arranges iconic windows along bottom", false},
    {cmd::CloseAll, "&Close all", "Closes all open windows", false},
};

constexpr MenuItem kHelp[] = {
    {cmd::HelpContents, "&Contents", "Help table of contents", true},
    {cmd::About, "&About the Pellomyr", "About the Crossword Pellomir", false},
};

// The size 7 must match the initializers. One more does not compile, and one fewer leaves a
// trailing popup with id 0, null texts and no items, which the lookups would still scan. Each
// popup id is its first item's id minus one, e.g. 24330 for New at 24331.
constexpr std::array<MenuPopup, 7> kMenuBar = {{
    {cmd::FilePopup, "&File", "Load, start (establish) and save crossword", kFile},
    // Alt+E belongs to "&Extra".
    {cmd::EditPopup, "E&dit", "Undo and redo changes of the crossword", kEdit},
    {cmd::ViewPopup, "&View", "Decide/specify how you want the crossword to appear on the screen",
     kView},
    {cmd::FormatPopup, "Form&at", "Specify formats for the crossword", kFormat},
    {cmd::ExtraPopup, "&Extra", "Access to dictionary and grafical output", kExtra},
    {cmd::WindowPopup, "&Window", "Window arrangement and selection", kWindow},
    {cmd::HelpPopup, "&Help", "Access online help", kHelp},
}};

// Rows with id 0 are pixel gaps between button groups. Two gaps follow each other after Zoom, and
// a 40-pixel gap ends the list.
constexpr ToolbarEntry kToolbar[] = {
    {cmd::New, 0},
    {cmd::Open, 0},
    {cmd::Save, 0},
    {0, 6},
    {cmd::ViewSolution, 0},
    {0, 6},
    {cmd::Zoom, 0},
    {0, 12},
    {0, 6},
    {cmd::Print, 0},
    {cmd::PrintPreview, 0},
    {0, 6},
    {cmd::HelpContents, 0},
    {0, 40},
};

}  // namespace

// The span refers to the static array, so callers may keep it.
std::span<const MenuPopup> menuBar() { return kMenuBar; }

// Returns the first match in menu-bar order. The ids in these tables are unique, so the order
// matters only if a duplicate is added.
const MenuItem* findMenuItem(int id) {
    for (const auto& popup : kMenuBar) {
        for (const auto& item : popup.items) {
            if (item.id == id) return &item;
        }
    }
    return nullptr;
}

// No popup id is also an item id, so checking popups first decides nothing between them. An id
// found in neither table, such as a gap's 0, gives an empty string, never null.
const char* hintFor(int id) {
    for (const auto& popup : kMenuBar) {
        if (popup.id == id) return popup.hint;
    }
    const MenuItem* item = findMenuItem(id);
    return item ? item->hint : "";
}

std::span<const ToolbarEntry> toolbarLayout() { return kToolbar; }

}  // namespace resources
