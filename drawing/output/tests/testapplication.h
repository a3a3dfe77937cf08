#pragma once
// The application object the output tests paint with: made by the first test suite that asks,
// with the program's font faces, and kept to the end (fonts made by one test may outlive it).
#include <QCoreApplication>

#include "drawing/render/qt/fontsubstitutes.h"

namespace output {

// `App` is QGuiApplication, or QApplication for tests that show widgets.
template <class App>
void makeTestApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "output_test";
    static char* argv[] = {name, nullptr};
    new App(argc, argv);  // lives until exit
    render::installFontSubstitutes();
}

}  // namespace output
