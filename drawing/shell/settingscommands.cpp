/*
 * Commands that read a value from a dialog and store it in the workspace's shared DrawSettings.
 * The centring, thickness, font and squeeze commands then repaint the active window and its frame.
 * Zoom and default size only affect crosswords made later, and saveSetup writes the settings to
 * the settings file.
 */
#include "drawing/shell/settingscommands.h"

#include <QAbstractScrollArea>
#include <cstdio>
#include <optional>

#include "drawing/render/settingsfile.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/numbertext.h"
#include "drawing/shell/paintsurface.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace shell {

namespace {

// The font dialog on copies; the font and colour take the choice only when it is confirmed.
bool chooseFontAndColour(FontChooser& fonts, const char* title, render::FontDescription& font,
                         render::Rgb& colour) {
    render::FontDescription chosenFont = font;
    render::Rgb chosenColour = colour;
    if (!fonts.chooseFont(title, chosenFont, chosenColour)) return false;
    font = chosenFont;
    colour = chosenColour;
    return true;
}

void repaintActive(const CommandContext& c) { c.client.repaintActiveAndFrame(); }

}  // namespace

void generalZoom(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    char initial[64];
    // The current zoom is offered with two decimals, e.g. '100.00'.
    std::snprintf(initial, sizeof initial, "%.2f", settings.zoomPercent);
    const auto answer = c.dialogs.prompt("Zoom in or out", "Write a general Zoom-%", initial, 7);
    if (!answer) return;
    const double zoomPercent = readReal(*answer);
    // New windows open in the frame's client area with the default size of new crosswords.
    const int clientHeight = c.client.viewport()->height();
    // The percent becomes a factor (150 gives 1.5) and is checked against the client height,
    // squeeze, default size and margin; when drawableOrSay refuses, the old zoom stays.
    if (!drawableOrSay(clientHeight, zoomPercent * 0.01, settings.squeeze, settings.defaultWidth,
                       settings.defaultHeight, render::kWindowMargin, "Zoom in or out"))
        return;
    settings.zoomPercent = zoomPercent;
}

bool saveSetup(const CommandContext& c) {
    Workspace& ws = c.workspace;
    std::optional<double> squeeze;
    // Without an active window the squeeze stays empty.
    if (c.window) squeeze = c.window->view.squeeze;
    platform::Profile profile;
    // The existing file is loaded first, so writing the section updates that file rather than
    // starting from an empty profile.
    profile.load(ws.settingsPath);
    render::writeSettings(profile, ws.settings, ws.pictureDir, squeeze);
    std::string error;
    if (profile.save(ws.settingsPath, &error)) return true;
    // On failure the path and error are shown and false is returned; the settings in memory are
    // unchanged.
    platform::showMessage(ws.settingsPath + "\n" + error, "Save setup", platform::Icon::Stop);
    return false;
}

void toggleCentreText(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    // centreText is an int flag that flips between 0 and 1.
    settings.centreText = settings.centreText ? 0 : 1;
    repaintActive(c);
}

void lineThickness(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    // A negative thickness is taken as unset and starts from 4; the dialog limits the answer to
    // 0..10.
    if (settings.lineThickness < 0) settings.lineThickness = 4;
    askThickness(c.dialogs, "Tykkelse p\xE5 Streger", "Angiv ny stregtykkelse",
                 settings.lineThickness, 0, 10);
    repaintActive(c);
}

void letterThickness(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    // A negative weight starts from 0; the dialog allows 0..1000.
    if (settings.letterWeight < 0) settings.letterWeight = 0;
    askThickness(c.dialogs, "Hvor fede skal bogstaverne v\xE6re", "Angiv ny tykkelse",
                 settings.letterWeight, 0, 1000);
    repaintActive(c);
}

void setClueFont(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    if (!chooseFontAndColour(c.dialogs, "Font for clues", settings.clueFont, settings.clueColour))
        return;
    // A confirmed clue font is also remembered as the workspace's last clue font and copied into
    // the active window's view, which draws with its own copy.
    c.workspace.lastPaintClueFont = settings.clueFont;
    if (c.window) c.window->view.clueFont = settings.clueFont;
    repaintActive(c);
}

void setSolutionFont(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    if (!chooseFontAndColour(c.dialogs, "Font in solution", settings.solutionFont,
                             settings.solutionColour)) {
        return;
    }
    if (c.window) c.window->view.solutionFont = settings.solutionFont;
    repaintActive(c);
}

void squeezeFont(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    char initial[32];
    std::snprintf(initial, sizeof initial, "%.1d", static_cast<int>(settings.fontSqueeze));
    const auto answer = c.dialogs.prompt(
        "Squezze the font", "Specify narrowing of the font (cw in percent)", initial, 3);
    if (!answer) return;
    const int value = readInt(*answer);
    // Values outside 6..9999 are ignored, though the window is still repainted.
    if (value >= 6 && value <= 9999) settings.fontSqueeze = value;
    repaintActive(c);
}

void defaultSize(const CommandContext& c) {
    render::DrawSettings& settings = c.workspace.settings;
    // The empty callback gives askSize nothing to do; only a confirmed size replaces the default.
    const auto size = askSize(c.dialogs, settings.defaultWidth, settings.defaultHeight, [] {});
    if (!size) return;
    settings.defaultWidth = size->width;
    settings.defaultHeight = size->height;
}

}  // namespace shell
