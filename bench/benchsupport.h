#pragma once
// What several benchmarks set up alike: the offscreen Qt application with the program's font
// faces, a crossword whose every square is a clue square of four lines and two rules, and the
// clock the benchmarks that time two things for a ratio read.
#include <QGuiApplication>
#include <chrono>

#include "drawing/document/kpoint.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/qt/fontsubstitutes.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The seconds from `start` to now.
inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Made on the first call and kept to the end; offscreen unless QT_QPA_PLATFORM says otherwise.
inline QGuiApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "trelmo_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = [] {
        auto* made = new QGuiApplication(argc, argv);
        render::installFontSubstitutes();
        return made;
    }();
    return *app;
}

// `squares` x `squares` clue squares, zoom 1, the default fonts.
inline render::CrosswordView fullCrossword(int squares) {
    render::CrosswordView view;
    view.doc = document::Crossword(squares, squares);
    for (int c = 1; c <= squares; ++c)
        for (int r = 1; r <= squares; ++r)
            view.doc.grid.at(c, r) = document::KPoint("Frugt|Farve|^|Stor|by|]", 20, 0, 100, 0);
    const render::DrawSettings settings;
    view.solutionFont = settings.solutionFont;
    view.clueFont = settings.clueFont;
    view.zoom = 1.0;
    view.squeeze = 1.0;
    return view;
}

}  // namespace bench
