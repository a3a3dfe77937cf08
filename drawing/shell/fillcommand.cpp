#include "drawing/shell/fillcommand.h"

#include <algorithm>
#include <random>
#include <string>

#include "drawing/render/settingsfile.h"
#include "drawing/shell/fillprogress.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/fillproblem.h"
#include "drawing/words/fillsolver.h"
#include "drawing/words/patternstore.h"
#include "drawing/words/wordbasefile.h"
#include "drawing/words/wordlistfile.h"
#include "platform/messages.h"

namespace shell {

namespace {

constexpr const char* kCaption = "Fill grid";
// The fill's choices in the settings file, remembered from one fill to the next.
constexpr const char* kFillSection = "Fill";

FillTrans readFillChoices(const std::string& settings) {
    FillTrans trans;
    trans.minScore = std::clamp(
        platform::readProfileInt(settings, kFillSection, "MinScore", trans.minScore), 0, 100);
    trans.properNames = platform::readProfileInt(settings, kFillSection, "Names", 0) != 0;
    trans.abbreviations = platform::readProfileInt(settings, kFillSection, "Abbreviations", 0) != 0;
    return trans;
}

void writeFillChoices(const std::string& settings, const FillTrans& trans) {
    platform::writeProfileString(settings, kFillSection, "MinScore",
                                 std::to_string(trans.minScore));
    platform::writeProfileString(settings, kFillSection, "Names", trans.properNames ? "1" : "0");
    platform::writeProfileString(settings, kFillSection, "Abbreviations",
                                 trans.abbreviations ? "1" : "0");
}

}  // namespace

void fillGrid(const CommandContext& c) {
    // One fill at a time per window: the first waits in its box.
    if (!c.window || c.window->filling()) return;
    TTrelmoWindow& window = *c.window;
    std::string error;
    const auto problem = words::FillProblem::read(window.view.doc.grid, error);
    if (!problem) {
        platform::showMessage(error, kCaption, platform::Icon::Exclamation);
        return;
    }
    if (problem->freeSquares() == problem->loneFreeSquares()) {
        platform::showMessage("The grid has no empty letter square in a word", kCaption,
                              platform::Icon::Information);
        return;
    }
    const std::string settings = render::settingsPath(c.workspace.startDir);
    FillTrans choices = readFillChoices(settings);
    if (!c.dialogs.fillDialog(choices)) return;
    writeFillChoices(settings, choices);
    // Loaded at the first fill of the run, again only when the base's words have changed.
    static words::PatternIndexCache indexes;
    const auto index = indexes.get(words::defaultWordBasePath(c.workspace.startDir), error);
    if (!index) {
        platform::showMessage(error, "Word database", platform::Icon::Exclamation);
        return;
    }

    words::FillOptions options;
    options.minScore = choices.minScore;
    options.properNames = choices.properNames;
    options.abbreviations = choices.abbreviations;
    // The words collected for deletion in the review never come back.
    if (!words::addExcludedWords(c.workspace.collectFileNames.list1, true, options.excluded,
                                 error)) {
        platform::showMessage(error, kCaption, platform::Icon::Exclamation);
        return;
    }
    // A new order each time, so Undo and Fill grid again give another fill.
    options.seed = std::random_device{}();
    window.beginFill();
    const words::FillResult result =
        fillWithProgress(*problem, *index, options, &c.frame, window.fillStopAsked());
    // Closed meanwhile: the fill was stopped for it and the window closes now.
    if (!window.endFill()) return;
    switch (result.outcome) {
        case words::FillOutcome::Filled:
            // The grid can still be edited in the moment before the box shows and blocks it.
            if (!window.putFill(*problem, result.letters)) {
                platform::showMessage(
                    "The crossword was changed while the grid was being filled; the fill was "
                    "not put in",
                    kCaption, platform::Icon::Information);
                break;
            }
            if (problem->loneFreeSquares() > 0)
                platform::showMessage(words::loneSquaresText(problem->loneFreeSquares()), kCaption,
                                      platform::Icon::Information);
            break;
        case words::FillOutcome::Stopped:
            break;
        case words::FillOutcome::NoFill:
        case words::FillOutcome::TimedOut:
            platform::showMessage(words::fillFailureText(result, options.seconds), kCaption,
                                  platform::Icon::Information);
            break;
    }
}

}  // namespace shell
