/*
 * Keeps one registry record per installation under HKLM so that side-by-side installations can
 * share values. The InstallationRecord constructor finds or makes the record for a product folder
 * and gives it the next sequence number; its write methods then set each value and keep a copy of
 * it in the record. The free functions read all records through records().
 * restoreMostRecentInstallation deletes the removed installations' records and values, then writes
 * the latest remaining copies back.
 */
#include "setup/engine/installationrecords.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

#include "platform/fileio.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "setup/engine/desktopentry.h"

namespace engine {
namespace {

// The record root; records() and openRecord() spell the same path as a backslash string, so the
// two must stay in step.
const KeyPath kRecords{"SOFTWARE", "CrossWord Fennix", "Installations"};

struct Record {
    std::string name;  // the subkey
    std::string folder;
    std::uint32_t sequence = 0;
    std::string drawingProgram;
};

// A missing root gives an empty list; absent values read as empty or zero.
std::vector<Record> records() {
    std::vector<Record> found;
    platform::RegistryKey root(Hive::LocalMachine);
    auto all = root.open("SOFTWARE\\CrossWord Fennix\\Installations");
    if (!all) return found;
    for (const auto& name : all->subkeys()) {
        auto k = all->open(name);
        if (!k) continue;
        found.push_back({name, k->readString("Folder").value_or(""),
                         k->readDword("Sequence").value_or(0),
                         k->readString("DrawingProgram").value_or("")});
    }
    return found;
}

KeyPath recordKey(const std::string& name) {
    auto key = kRecords;
    key.push_back(name);
    return key;
}

std::optional<platform::RegistryKey> openRecord(const std::string& name,
                                                const std::string& below = "") {
    return platform::RegistryKey(Hive::LocalMachine)
        .open("SOFTWARE\\CrossWord Fennix\\Installations\\" + name +
              (below.empty() ? "" : "\\" + below));
}

// An installation is still there while its folder holds its log.
bool present(const Record& r) {
    return platform::pathExists(platform::withTrailingSeparator(r.folder, '/') + "UnInst.inf");
}

// An empty folder never matches; the trailing separator lets "/opt/cw" and "/opt/cw/" compare
// equal after canonicalPath.
bool sameFolder(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() &&
           platform::canonicalPath(platform::withTrailingSeparator(a, '/')) ==
               platform::canonicalPath(platform::withTrailingSeparator(b, '/'));
}

// Writes every value below `copy` to the same place below `hive`'s root.
void writeBack(const platform::RegistryKey& copy, Hive hive, const KeyPath& key) {
    // Values of any type other than Dword and String are skipped.
    for (const auto& value : copy.values()) {
        if (value.type == platform::ValueType::Dword)
            writeRegistryDword(hive, key, value.name, static_cast<std::int32_t>(value.dword));
        else if (value.type == platform::ValueType::String)
            writeRegistryString(hive, key, value.name, value.text);
    }
    // Each subkey level is appended to `key`, so a copy found at
    // <record>\HKEY_CLASSES_ROOT\Trelmo.Application\Tegninger is written to
    // Trelmo.Application\Tegninger in that hive.
    for (const auto& name : copy.subkeys()) {
        auto below = key;
        below.push_back(name);
        if (auto child = copy.open(name)) writeBack(*child, hive, below);
    }
}

// Where a recorded value lives: hive, key and name, in one string without regard to case.
struct ValuePlace {
    Hive hive;
    KeyPath key;
    std::string name;
    // Joins the hive name, the key parts and, after a double backslash, the value name, then
    // lowers the whole, so Software\Cw and software\cw give one id and meet in the set of values
    // still used.
    std::string id() const {
        std::string text(platform::hiveName(hive));
        for (const auto& k : key) text += "\\" + k;
        text += "\\\\" + name;
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
};

void collectPlaces(const platform::RegistryKey& copy, Hive hive, const KeyPath& key,
                   std::vector<ValuePlace>& places) {
    for (const auto& value : copy.values()) places.push_back({hive, key, value.name});
    for (const auto& name : copy.subkeys()) {
        auto below = key;
        below.push_back(name);
        if (auto child = copy.open(name)) collectPlaces(*child, hive, below, places);
    }
}

// The values the record of installation `name` holds copies of.
std::vector<ValuePlace> recordedPlaces(const std::string& name) {
    std::vector<ValuePlace> places;
    for (const Hive hive : {Hive::ClassesRoot, Hive::LocalMachine, Hive::CurrentUser})
        if (auto copy = openRecord(name, std::string(platform::hiveName(hive))))
            collectPlaces(*copy, hive, {}, places);
    return places;
}

// Deletes the value and then the keys above it that it leaves empty (the top level stays).
void deleteValueAndEmptyKeys(const ValuePlace& place) {
    deleteRegistryValue(place.hive, place.key, place.name);
    // Climbs from the value's key upward: with key {Software, Cw, Solver}, Software\Cw\Solver and
    // then Software\Cw are deleted while empty, and the one-part key Software is never checked.
    for (auto key = place.key; key.size() > 1; key.pop_back()) {
        std::string path;
        for (const auto& k : key) path += (path.empty() ? "" : "\\") + k;
        auto k = platform::RegistryKey(place.hive).open(path);
        // A key that cannot be opened or that still holds anything stops the climb, since the keys
        // above it are not empty either.
        if (!k || !k->values().empty() || !k->subkeys().empty()) break;
        deleteRegistryTree(place.hive, key);
    }
}

}  // namespace

// Reuses the record whose folder matches productFolder (the last one, if several do). The sequence
// written is one above the highest of all records, so a reinstallation becomes the latest too.
// With no records at all, it writes record "1" with sequence 1.
InstallationRecord::InstallationRecord(const std::string& productFolder) {
    std::optional<std::string> name;
    std::uint32_t latest = 0;
    std::vector<std::string> taken;
    for (const auto& r : records()) {
        if (sameFolder(r.folder, productFolder)) name = r.name;
        latest = std::max(latest, r.sequence);
        taken.push_back(r.name);
    }
    // Otherwise takes the smallest free number: with records "1" and "3" present, the new one is
    // "2".
    for (int n = 1; !name; ++n) {
        const std::string candidate = std::to_string(n);
        bool used = false;
        for (const auto& t : taken) used = used || t == candidate;
        if (!used) name = candidate;
    }
    record_ = recordKey(*name);
    writeRegistryString(Hive::LocalMachine, record_, "Folder", productFolder);
    writeRegistryDword(Hive::LocalMachine, record_, "Sequence",
                       static_cast<std::int32_t>(latest + 1));
}

KeyPath InstallationRecord::copyOf(Hive hive, const KeyPath& key) const {
    auto path = record_;
    path.emplace_back(platform::hiveName(hive));
    path.insert(path.end(), key.begin(), key.end());
    return path;
}

// The copy always goes to LocalMachine, whichever hive holds the value itself.
void InstallationRecord::writeString(Hive hive, const KeyPath& key, const std::string& name,
                                     const std::string& value) const {
    writeRegistryString(hive, key, name, value);
    writeRegistryString(Hive::LocalMachine, copyOf(hive, key), name, value);
}

void InstallationRecord::writeDword(Hive hive, const KeyPath& key, const std::string& name,
                                    std::int32_t value) const {
    writeRegistryDword(hive, key, name, value);
    writeRegistryDword(Hive::LocalMachine, copyOf(hive, key), name, value);
}

// Not mirrored through copyOf, so restoreMostRecentInstallation never writes it to a shared place;
// mostRecentDrawingProgram reads it from the record.
void InstallationRecord::setDrawingProgram(const std::string& program) const {
    writeRegistryString(Hive::LocalMachine, record_, "DrawingProgram", program);
}

void InstallationRecord::keepDesktopEntry(const std::string& path, const std::string& text) const {
    auto key = record_;
    key.emplace_back("DesktopEntries");
    // The store keeps a value on one line: the text goes escaped as a desktop entry's value.
    writeRegistryString(Hive::LocalMachine, key, path, desktopEntryValue(text));
}

std::optional<std::string> desktopEntryOfAnotherInstallation(const std::string& path,
                                                             const std::string& productFolder) {
    const std::string wanted = platform::canonicalPath(path);
    std::optional<std::uint32_t> latest;
    std::string text;
    for (const auto& r : records()) {
        if (sameFolder(r.folder, productFolder) || !present(r) || (latest && r.sequence <= *latest))
            continue;
        auto entries = openRecord(r.name, "DesktopEntries");
        if (!entries) continue;
        for (const auto& value : entries->values()) {
            // Names are compared as canonical paths, so a value written as a different spelling of
            // the same file still matches.
            if (value.type != platform::ValueType::String ||
                platform::canonicalPath(value.name) != wanted)
                continue;
            latest = r.sequence;
            text = desktopEntryUnescaped(value.text);
            break;
        }
    }
    if (!latest) return std::nullopt;
    return text;
}

std::string mostRecentInstallationFolder() {
    std::optional<Record> latest;
    for (const auto& r : records())
        if (present(r) && (!latest || r.sequence > latest->sequence)) latest = r;
    return latest ? platform::withTrailingSeparator(latest->folder, '/') : std::string();
}

std::string mostRecentDrawingProgram() {
    std::optional<Record> latest;
    for (const auto& r : records())
        if (!r.drawingProgram.empty() && (!latest || r.sequence > latest->sequence)) latest = r;
    return latest ? latest->drawingProgram : std::string();
}

// Order matters here. The gone records' places are read before their trees are deleted, since
// recordedPlaces reads them. The latest record's copies are written back last, so its values stand
// over any left behind by the deleted installations.
bool restoreMostRecentInstallation(const std::string& productFolder) {
    std::optional<Record> latest;
    std::vector<Record> gone;
    std::set<std::string> stillUsed;  // ValuePlace::id of every remaining installation's value
    for (const auto& r : records()) {
        if (sameFolder(r.folder, productFolder) || !present(r)) {
            gone.push_back(r);
            continue;
        }
        // Every place recorded by a remaining installation is protected from deletion, even when
        // the latest one does not hold it.
        for (const auto& place : recordedPlaces(r.name)) stillUsed.insert(place.id());
        if (!latest || r.sequence > latest->sequence) latest = r;
    }
    // What only the installations that went had written (the solver's values, say) goes too.
    // With none remaining, the caller decides, as values of unrecorded installations may stay.
    if (latest)
        for (const auto& r : gone)
            for (const auto& place : recordedPlaces(r.name))
                if (!stillUsed.count(place.id())) deleteValueAndEmptyKeys(place);
    for (const auto& r : gone) deleteRegistryTree(Hive::LocalMachine, recordKey(r.name));
    // With nothing left, the whole Installations key goes and the shared values stay as they are.
    if (!latest) {
        deleteRegistryTree(Hive::LocalMachine, kRecords);
        return false;
    }
    auto record = openRecord(latest->name);
    // A latest record that cannot be opened still counts as remaining, so the result is true with
    // nothing written back.
    if (!record) return true;
    for (const Hive hive : {Hive::ClassesRoot, Hive::LocalMachine, Hive::CurrentUser})
        if (auto copy = record->open(platform::hiveName(hive))) writeBack(*copy, hive, {});
    return true;
}

}  // namespace engine
