#include "setup/engine/installationrecords.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/fileio.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace engine {
namespace {

const KeyPath kRecords{"SOFTWARE", "CrossWord Fennix", "Installations"};

struct Record {
    std::string name;  // the subkey
    std::string folder;
    std::uint32_t sequence = 0;
    std::string drawingProgram;
};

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

bool sameFolder(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() &&
           platform::canonicalPath(platform::withTrailingSeparator(a, '/')) ==
               platform::canonicalPath(platform::withTrailingSeparator(b, '/'));
}

// Writes every value below `copy` to the same place below `hive`'s root.
void writeBack(const platform::RegistryKey& copy, Hive hive, const KeyPath& key) {
    for (const auto& value : copy.values()) {
        if (value.type == platform::ValueType::Dword)
            writeRegistryDword(hive, key, value.name, static_cast<std::int32_t>(value.dword));
        else if (value.type == platform::ValueType::String)
            writeRegistryString(hive, key, value.name, value.text);
    }
    for (const auto& name : copy.subkeys()) {
        auto below = key;
        below.push_back(name);
        if (auto child = copy.open(name)) writeBack(*child, hive, below);
    }
}

}  // namespace

InstallationRecord::InstallationRecord(const std::string& productFolder) {
    std::optional<std::string> name;
    std::uint32_t latest = 0;
    std::vector<std::string> taken;
    for (const auto& r : records()) {
        if (sameFolder(r.folder, productFolder)) name = r.name;
        latest = std::max(latest, r.sequence);
        taken.push_back(r.name);
    }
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

void InstallationRecord::setDrawingProgram(const std::string& program) const {
    writeRegistryString(Hive::LocalMachine, record_, "DrawingProgram", program);
}

std::string mostRecentDrawingProgram() {
    std::optional<Record> latest;
    for (const auto& r : records())
        if (!r.drawingProgram.empty() && (!latest || r.sequence > latest->sequence)) latest = r;
    return latest ? latest->drawingProgram : std::string();
}

bool restoreMostRecentInstallation(const std::string& productFolder) {
    std::optional<Record> latest;
    for (const auto& r : records()) {
        const bool gone =
            sameFolder(r.folder, productFolder) ||
            !platform::pathExists(platform::withTrailingSeparator(r.folder, '/') + "UnInst.inf");
        if (gone)
            deleteRegistryTree(Hive::LocalMachine, recordKey(r.name));
        else if (!latest || r.sequence > latest->sequence)
            latest = r;
    }
    if (!latest) {
        deleteRegistryTree(Hive::LocalMachine, kRecords);
        return false;
    }
    auto record = platform::RegistryKey(Hive::LocalMachine)
                      .open("SOFTWARE\\CrossWord Fennix\\Installations\\" + latest->name);
    if (!record) return true;
    for (const Hive hive : {Hive::ClassesRoot, Hive::LocalMachine, Hive::CurrentUser})
        if (auto copy = record->open(platform::hiveName(hive))) writeBack(*copy, hive, {});
    return true;
}

}  // namespace engine
