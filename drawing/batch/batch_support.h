#pragma once
// What the painting batch commands share: the settings and view a new window would have, the
// crossword loaded into it, and the toolkit they paint with.
#include <QGuiApplication>
#include <memory>
#include <optional>
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"

namespace batch {

struct BatchView {
    render::DrawSettings settings;
    render::CrosswordView view;
};

// The drawing settings of ./Trelmo.ini (any letter case; the defaults without one) and a view
// as a new window starts with them.
BatchView newBatchView();

// The same view with `in` loaded as Open loads it; nothing when the load is refused (the
// refusal is shown).
std::optional<BatchView> loadBatchView(const std::string& in);

// A headless application with the font substitutes, unless the caller (a test) runs one.
std::unique_ptr<QGuiApplication> makeApplication();

}  // namespace batch
