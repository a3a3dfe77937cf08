/*
 * Reads and writes the drawing-settings section through SettingsValues, which pairs a DrawSettings
 * with the picture folder so one section reader and one writer handle both. readSettingsFile looks
 * for the file in any letter case and only reads the drawing settings from it.
 */
#include "drawing/render/settingsfile.h"

#include "drawing/render/drawsettings_ini.h"
#include "platform/paths.h"

namespace render {

std::string settingsPath(const std::string& dir) {
    return platform::pathNoCase(dir, kSettingsFileName);
}

void readSettings(const platform::Profile& p, DrawSettings& s, std::string& pictureDir) {
    SettingsValues values{s, pictureDir};
    readSettingsSection(p, values);
    s = values.draw;
    pictureDir = values.pictureDir;
}

void writeSettings(platform::Profile& p, const DrawSettings& s, const std::string& pictureDir,
                   std::optional<double> activeSqueeze) {
    SettingsValues values{s, pictureDir};
    // Only the written copy takes the active window's squeeze, or 1.0 with none; the caller's
    // settings keep their own value.
    values.draw.squeeze = activeSqueeze.value_or(1.0);
    writeSettingsSection(p, values);
}

DrawSettings readSettingsFile(const std::string& dir) {
    DrawSettings settings;
    const auto path = platform::findFileNoCase(dir, kSettingsFileName);
    platform::Profile profile;
    // When the file is missing or fails to load, the default-constructed settings are returned
    // unchanged.
    if (path && profile.load(*path)) readDrawSettings(profile, settings);
    return settings;
}

}  // namespace render
