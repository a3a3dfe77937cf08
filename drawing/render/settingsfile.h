#pragma once
// The settings file ".\Trelmo.ini", section "Opsat": the one place that names it. The program
// reads it once at start and writes it back only by "Save setup"; the command line reads its
// drawing settings.
#include <optional>
#include <string>

#include "drawing/render/drawsettings.h"
#include "platform/profile.h"

namespace render {

constexpr const char* kSettingsFileName = "Trelmo.ini";

// The settings file of `dir`, found in any letter case ("Trelmo.ini" there when none exists).
std::string settingsPath(const std::string& dir);

// Fills `settings` from the section (defaults for missing keys, fonts included). `pictureDir`
// comes in as the registry's picture folder and leaves as `Pix` when that is present.
void readSettings(const platform::Profile& profile, DrawSettings& settings,
                  std::string& pictureDir);

// The keys of "Save setup". `Sqeeze` is the active window's squeeze, or 100 with none.
void writeSettings(platform::Profile& profile, const DrawSettings& settings,
                   const std::string& pictureDir, std::optional<double> activeSqueeze);

// The drawing settings of the settings file of `dir` (any letter case); the defaults when
// there is none or it cannot be read.
DrawSettings readSettingsFile(const std::string& dir);

}  // namespace render
