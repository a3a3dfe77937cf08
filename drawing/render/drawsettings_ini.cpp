/*
 * Describes the section as the table kKeys, each entry a key name with plain function pointers
 * that convert between the file and SettingsValues. Reading and writing walk the same table in the
 * same order, and pick the integer pair or the text pair by whether toInt is set. readDrawSettings
 * reads the section into a SettingsValues and keeps only its drawing settings.
 */
#include "drawsettings_ini.h"

#include "metrics.h"

namespace render {

namespace {

using Values = SettingsValues;

// An integer key that holds an int field of the drawing settings as it is.
template <int DrawSettings::*field>
SettingsKey plainInt(const char* key) {
    // The field is a template argument rather than a capture, so the lambdas capture nothing and
    // convert to the plain function pointers that SettingsKey holds.
    return {key, [](const Values& v) { return v.draw.*field; },
            [](int value, Values& v) { v.draw.*field = value; }};
}

SettingsKey integer(const char* key, int (*toInt)(const Values&), void (*fromInt)(int, Values&)) {
    return {key, toInt, fromInt};
}

SettingsKey text(const char* key, std::string (*toText)(const Values&),
                 void (*fromText)(const std::string&, Values&)) {
    // The integer pair stays null; reading and writing test toInt to choose this pair.
    return {key, nullptr, nullptr, toText, fromText};
}

const SettingsKey kKeys[] = {
    text(
        "LosFont", [](const Values& v) { return std::string(v.draw.solutionFont.faceName); },
        [](const std::string& t, Values& v) { v.draw.solutionFont.setFace(t.c_str()); }),
    text(
        "LedFont", [](const Values& v) { return std::string(v.draw.clueFont.faceName); },
        [](const std::string& t, Values& v) { v.draw.clueFont.setFace(t.c_str()); }),
    integer(
        "LedStor", [](const Values& v) { return v.draw.clueFont.height; },
        [](int value, Values& v) { v.draw.clueFont.height = value; }),
    plainInt<&DrawSettings::defaultWidth>("Bredde"),
    plainInt<&DrawSettings::defaultHeight>("Hojde"),
    // Any value other than 0 shows the letters; written as 1.
    integer(
        "Losning", [](const Values& v) { return v.draw.showSolution != 0 ? 1 : 0; },
        [](int value, Values& v) { v.draw.showSolution = value != 0 ? 1 : 0; }),
    // Tenths of a percent.
    integer(
        "Zoom", [](const Values& v) { return roundPx(v.draw.zoomPercent * 10); },
        [](int value, Values& v) { v.draw.zoomPercent = value * 0.1; }),
    integer(
        "MasFont", [](const Values& v) { return truncPx(v.draw.fontSqueeze); },
        [](int value, Values& v) { v.draw.fontSqueeze = value; }),
    text(
        "Pix", [](const Values& v) { return v.pictureDir; },
        [](const std::string& t, Values& v) { v.pictureDir = t; }),
    // Only the low byte counts.
    integer(
        "Midtstil", [](const Values& v) { return v.draw.centreText; },
        [](int value, Values& v) { v.draw.centreText = value & 0xFF; }),
    plainInt<&DrawSettings::arrowThickness>("Piltyk"),
    plainInt<&DrawSettings::letterWeight>("Bogstavtyk"),
    plainInt<&DrawSettings::lineThickness>("Stregtyk"),
    // Percent; "Save setup" puts the active window's squeeze here first.
    integer(
        "Sqeeze", [](const Values& v) { return roundPx(v.draw.squeeze * 100); },
        [](int value, Values& v) { v.draw.squeeze = value * 0.01; }),
};

}  // namespace

std::span<const SettingsKey> settingsKeys() { return kKeys; }

void readSettingsSection(const platform::Profile& profile, SettingsValues& values) {
    // Defaults come from a fresh DrawSettings, not from the incoming values, so a key missing from
    // the file resets its field. The picture folder and the two colours, which the table does not
    // read, are carried over.
    SettingsValues defaults{DrawSettings{}, values.pictureDir};
    defaults.draw.clueColour = values.draw.clueColour;
    defaults.draw.solutionColour = values.draw.solutionColour;
    SettingsValues read = defaults;
    for (const SettingsKey& k : kKeys) {
        if (k.toInt) {
            // The default is offered in its stored form and converted back: the zoom default of
            // 109.0 is asked for as 1090, and the value read is multiplied by 0.1.
            k.fromInt(profile.readInt(kSettingsSection, k.key, k.toInt(defaults)), read);
        } else {
            k.fromText(profile.readString(kSettingsSection, k.key, k.toText(defaults)), read);
        }
    }
    // `values` changes only once every key has been read.
    values = std::move(read);
}

void writeSettingsSection(platform::Profile& profile, const SettingsValues& values) {
    for (const SettingsKey& k : kKeys) {
        if (k.toInt) {
            profile.writeInt(kSettingsSection, k.key, k.toInt(values));
        } else {
            profile.writeString(kSettingsSection, k.key, k.toText(values));
        }
    }
}

void readDrawSettings(const platform::Profile& profile, DrawSettings& settings) {
    // The picture folder starts empty and its read value is dropped, so Pix has no effect here.
    SettingsValues values{settings, {}};
    readSettingsSection(profile, values);
    settings = values.draw;
}

}  // namespace render
