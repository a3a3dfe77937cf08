#pragma once
// The settings file's section "Opsat" as one table: each key with the field it holds and the
// conversions between the field and the file. Reading, "Save setup" and the tests all go
// through the table, so a key is spelled once and its default is the field's own default.
// Values are taken as given; the commands that change them check ranges.
#include <span>
#include <string>

#include "drawing/render/drawsettings.h"
#include "platform/profile.h"

namespace render {

constexpr const char* kSettingsSection = "Opsat";

// What the section holds: the drawing settings and the picture collection's folder.
struct SettingsValues {
    DrawSettings draw;
    std::string pictureDir;
};

// One key: integer keys convert with toInt and fromInt, text keys with toText and fromText
// (the other pair is empty).
struct SettingsKey {
    const char* key;
    int (*toInt)(const SettingsValues&) = nullptr;
    void (*fromInt)(int, SettingsValues&) = nullptr;
    std::string (*toText)(const SettingsValues&) = nullptr;
    void (*fromText)(const std::string&, SettingsValues&) = nullptr;
};

// Every key, in the order "Save setup" writes them.
std::span<const SettingsKey> settingsKeys();

// Reads every key; a missing key gives the default of its field (for `Pix`, the picture
// folder `values` comes in with). The colours are not stored and stay as they are.
void readSettingsSection(const platform::Profile& profile, SettingsValues& values);
// Writes every key.
void writeSettingsSection(platform::Profile& profile, const SettingsValues& values);

// The drawing settings alone, for the command line: fonts (faces LosFont and LedFont, clue
// height LedStor), Bredde, Hojde, Losning, Zoom (tenths of a percent), MasFont, Midtstil (low
// byte), Piltyk, Bogstavtyk, Stregtyk and Sqeeze (percent).
void readDrawSettings(const platform::Profile& profile, DrawSettings& settings);

}  // namespace render
