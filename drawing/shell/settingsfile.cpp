/*
 * Thin wrappers between a Profile and the drawing settings. Reading copies the section's values
 * back into the caller's settings and picture folder.
 */
#include "drawing/shell/settingsfile.h"

#include "drawing/render/drawsettings_ini.h"
#include "platform/paths.h"

namespace shell {

std::string SettingsPath(const std::string& dir) {
    return platform::pathNoCase(dir, kSettingsFileName);
}

void ReadSettings(const platform::Profile& p, render::DrawSettings& s, std::string& pictureDir) {
    render::SettingsValues values{s, pictureDir};
    render::ReadSettingsSection(p, values);
    s = values.draw;
    pictureDir = values.pictureDir;
}

void WriteSettings(platform::Profile& p, const render::DrawSettings& s,
                   const std::string& pictureDir, std::optional<double> activeSqueeze) {
    render::SettingsValues values{s, pictureDir};
    // A copy is written, so the saved squeeze is the active window's, or 1.0 without one, while
    // the caller's settings keep their own.
    values.draw.squeeze = activeSqueeze.value_or(1.0);
    render::WriteSettingsSection(p, values);
}

}  // namespace shell
