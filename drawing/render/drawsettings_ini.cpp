#include "drawsettings_ini.h"

#include "metrics.h"

namespace render {

namespace {

using Values = SettingsValues;

// An integer key that holds an int field of the drawing settings as it is.
template <int DrawSettings::*field>
SettingsKey PlainInt(const char* key) {
    return {key, [](const Values& v) { return v.draw.*field; },
            [](int value, Values& v) { v.draw.*field = value; }};
}

SettingsKey Integer(const char* key, int (*toInt)(const Values&), void (*fromInt)(int, Values&)) {
    return {key, toInt, fromInt};
}

SettingsKey Text(const char* key, std::string (*toText)(const Values&),
                 void (*fromText)(const std::string&, Values&)) {
    return {key, nullptr, nullptr, toText, fromText};
}

const SettingsKey kKeys[] = {
    Text(
        "LosFont", [](const Values& v) { return std::string(v.draw.solutionFont.faceName); },
        [](const std::string& t, Values& v) { v.draw.solutionFont.setFace(t.c_str()); }),
    Text(
        "LedFont", [](const Values& v) { return std::string(v.draw.clueFont.faceName); },
        [](const std::string& t, Values& v) { v.draw.clueFont.setFace(t.c_str()); }),
    Integer(
        "LedStor", [](const Values& v) { return v.draw.clueFont.height; },
        [](int value, Values& v) { v.draw.clueFont.height = value; }),
    PlainInt<&DrawSettings::defaultWidth>("Bredde"),
    PlainInt<&DrawSettings::defaultHeight>("Hojde"),
    // Any value other than 0 shows the letters; written as 1.
    Integer(
        "Losning", [](const Values& v) { return v.draw.showSolution != 0 ? 1 : 0; },
        [](int value, Values& v) { v.draw.showSolution = value != 0 ? 1 : 0; }),
    // Tenths of a percent.
    Integer(
        "Zoom", [](const Values& v) { return RoundPx(v.draw.zoomPercent * 10); },
        [](int value, Values& v) { v.draw.zoomPercent = value * 0.1; }),
    Integer(
        "MasFont", [](const Values& v) { return TruncPx(v.draw.fontSqueeze); },
        [](int value, Values& v) { v.draw.fontSqueeze = value; }),
    Text(
        "Pix", [](const Values& v) { return v.pictureDir; },
        [](const std::string& t, Values& v) { v.pictureDir = t; }),
    // Only the low byte counts.
    Integer(
        "Midtstil", [](const Values& v) { return v.draw.centreText; },
        [](int value, Values& v) { v.draw.centreText = value & 0xFF; }),
    PlainInt<&DrawSettings::arrowThickness>("Piltyk"),
    PlainInt<&DrawSettings::letterWeight>("Bogstavtyk"),
    PlainInt<&DrawSettings::lineThickness>("Stregtyk"),
    // Percent; "Save setup" puts the active window's squeeze here first.
    Integer(
        "Sqeeze", [](const Values& v) { return RoundPx(v.draw.squeeze * 100); },
        [](int value, Values& v) { v.draw.squeeze = value * 0.01; }),
};

}  // namespace

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

void ReadSettingsSection(const platform::Profile& profile, SettingsValues& values) {
    SettingsValues defaults{DrawSettings{}, values.pictureDir};
    defaults.draw.clueColour = values.draw.clueColour;
    defaults.draw.solutionColour = values.draw.solutionColour;
    SettingsValues read = defaults;
    for (const SettingsKey& k : kKeys) {
        if (k.toInt) {
            k.fromInt(profile.readInt(kSettingsSection, k.key, k.toInt(defaults)), read);
        } else {
            k.fromText(profile.readString(kSettingsSection, k.key, k.toText(defaults)), read);
        }
    }
    values = std::move(read);
}

void WriteSettingsSection(platform::Profile& profile, const SettingsValues& values) {
    for (const SettingsKey& k : kKeys) {
        if (k.toInt) {
            profile.writeInt(kSettingsSection, k.key, k.toInt(values));
        } else {
            profile.writeString(kSettingsSection, k.key, k.toText(values));
        }
    }
}

void ReadDrawSettings(const platform::Profile& profile, DrawSettings& settings) {
    SettingsValues values{settings, {}};
    ReadSettingsSection(profile, values);
    settings = values.draw;
}

}  // namespace render
