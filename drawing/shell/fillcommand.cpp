#include "drawing/shell/fillcommand.h"

#include <random>
#include <string>

#include "drawing/shell/fillprogress.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/fillproblem.h"
#include "drawing/words/fillsolver.h"
#include "drawing/words/patternstore.h"
#include "drawing/words/wordbasefile.h"
#include "platform/messages.h"

namespace shell {

namespace {

constexpr const char* kCaption = "Fill grid";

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
    // Loaded at the first fill of the run, again only when the base's words have changed.
    static words::PatternIndexCache indexes;
    const auto index = indexes.get(words::defaultWordBasePath(c.workspace.startDir), error);
    if (!index) {
        platform::showMessage(error, "Word database", platform::Icon::Exclamation);
        return;
    }

    words::FillOptions options;
    // A new order each time, so Undo and Fill grid again give another fill.
    options.seed = std::random_device{}();
    window.beginFill();
    const words::FillResult result =
        fillWithProgress(*problem, *index, options, &c.frame, window.fillStopAsked());
    // Closed meanwhile: the fill was stopped for it and the window closes now.
    if (!window.endFill()) return;
    switch (result.outcome) {
        case words::FillOutcome::Filled:
            window.putFill(*problem, result.letters);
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
