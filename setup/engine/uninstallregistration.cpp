#include "setup/engine/uninstallregistration.h"

#include "platform/fileio.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "setup/engine/installationrecords.h"
#include "setup/engine/registrystore.h"

namespace engine {
namespace {

const KeyPath kSuite{"SOFTWARE", "CrossWord Fennix"};
const KeyPath kUninstallInfo{"SOFTWARE", "CrossWord Fennix", "Quenzor", "UnInstallInfo"};
const KeyPath kUninstallEntry{"SOFTWARE",       "Microsoft", "Windows",
                              "CurrentVersion", "UnInstall", "CrossWord Fennix"};
const char* const kGeneratorFolders[] = {"Dictionary", "Skabelon", "ModelOgVej", "Gemmested"};

// Deletes `key` (with what is below it) when `name` holds a path of the installation.
void removeIfOurs(Hive hive, const KeyPath& key, const std::string& name,
                  const std::string& folder) {
    if (belongsToInstallation(readRegistryString(hive, key, name), folder))
        deleteRegistryTree(hive, key);
}

void removeIfEmpty(Hive hive, const std::string& key) {
    platform::RegistryKey root(hive);
    if (auto k = root.open(key); k && k->subkeys().empty() && k->values().empty())
        root.deleteKey(key);
}

// Some installation's generator still has one of its folders in the store.
bool generatorFolderRegistered() {
    for (const char* subkey : kGeneratorFolders)
        if (!readRegistryString(Hive::ClassesRoot, {"W7.Application", subkey}, "").empty())
            return true;
    return false;
}

// Some installation still has values in the store.
bool anyInstallationRegistered() {
    if (!readRegistryString(Hive::LocalMachine, kUninstallInfo, "InstalledTo").empty() ||
        !readRegistryString(Hive::LocalMachine, kUninstallEntry, "UninstallString").empty() ||
        generatorFolderRegistered())
        return true;
    return !readRegistryString(Hive::ClassesRoot, {"Trelmo.Application", "Tegninger"}, "").empty();
}

}  // namespace

bool belongsToInstallation(const std::string& path, const std::string& productFolder) {
    if (productFolder.empty() || path.empty()) return false;
    // Both sides resolved: either may have been written through a symbolic link.
    const std::string folder =
        platform::canonicalPath(platform::withTrailingSeparator(productFolder, '/'));
    const std::string below = platform::canonicalPath(platform::withTrailingSeparator(path, '/'));
    if (below == folder) return true;
    if (below.size() <= folder.size() || below.compare(0, folder.size(), folder) != 0) return false;
    for (size_t at = below.find('/', folder.size()); at != std::string::npos;
         at = below.find('/', at + 1))
        if (platform::pathExists(below.substr(0, at + 1) + "UnInst.inf")) return false;
    return true;
}

void removeRegistration(const std::string& folder) {
    removeIfOurs(Hive::LocalMachine, kUninstallInfo, "InstalledTo", folder);
    removeIfOurs(Hive::LocalMachine, kUninstallEntry, "UninstallString", folder);
    for (const char* subkey : kGeneratorFolders)
        removeIfOurs(Hive::ClassesRoot, {"W7.Application", subkey}, "", folder);
    if (!generatorFolderRegistered())
        deleteRegistryTree(Hive::ClassesRoot, {"W7.Application", "CDRom"});

    // The picture folder, and the document type the drawing program registers at every start.
    removeIfOurs(Hive::ClassesRoot, {"Trelmo.Application", "Tegninger"}, "", folder);
    removeIfOurs(Hive::ClassesRoot, {"Trelmo.Application", "DefaultIcon"}, "", folder);
    removeIfOurs(Hive::ClassesRoot, {"Trelmo.Document.1", "DefaultIcon"}, "", folder);
    for (const char* key : {"W7.Application", "Trelmo.Application", "Trelmo.Document.1"})
        removeIfEmpty(Hive::ClassesRoot, key);
    if (!platform::RegistryKey(Hive::ClassesRoot).open("Trelmo.Document.1") &&
        readRegistryString(Hive::ClassesRoot, {".KZT"}, "") == "Trelmo.Document.1")
        deleteRegistryTree(Hive::ClassesRoot, {".KZT"});

    // Another installation still there gets the shared values back as it wrote them.
    if (restoreMostRecentInstallation(folder)) return;
    if (!anyInstallationRegistered()) {
        deleteRegistryTree(Hive::LocalMachine, kSuite);
        deleteRegistryTree(Hive::ClassesRoot, {"W7.Application"});
    }
}

}  // namespace engine
