#pragma once
// What the painting batch commands share: the drawing settings a window would have, and the
// toolkit they paint with.
#include <QGuiApplication>
#include <memory>

#include "drawing/render/drawsettings.h"

namespace shell {

// ./Trelmo.ini (any letter case) when present, else the defaults.
render::DrawSettings LoadSettings();

// A headless application with the font substitutes, unless the caller (a test) runs one.
std::unique_ptr<QGuiApplication> MakeApplication();

}  // namespace shell
