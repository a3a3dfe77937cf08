#pragma once
// Several installations of the suite side by side share one set of registry values (the
// uninstall information and entry, the medium's location, the program keys). So that removing
// one of them does not take the others' values with it, every installation keeps a copy of the
// values it wrote in a record of its own under the suite's key:
//
//   HKLM SOFTWARE\CrossWord Fennix\Installations\<n>    "Folder", "Sequence" (later is larger)
//        ...\Installations\<n>\HKEY_CLASSES_ROOT\Trelmo.Application\Tegninger   @="..."
//        ...\Installations\<n>\DesktopEntries   "<entry's path>"="<its text, escaped>"
//
// When one is removed, the values of the most recent remaining installation are written back,
// and values only the removed ones had go. Desktop entries are shared the same way: several
// installations into one program group write the same entry file, and the record of each says
// what it wrote there.
#include <cstdint>
#include <optional>
#include <string>

#include "setup/engine/registrystore.h"

namespace engine {

class InstallationRecord {
public:
    // The record of the installation into `productFolder`, made when missing (an installation
    // into the same folder again reuses it) and marked as the most recent one.
    explicit InstallationRecord(const std::string& productFolder);

    // Writes the value and keeps its copy in the record.
    void writeString(Hive hive, const KeyPath& key, const std::string& name,
                     const std::string& value) const;
    void writeDword(Hive hive, const KeyPath& key, const std::string& name,
                    std::int32_t value) const;

    // The installed drawing program, which the shared thumbnailer entry names; kept in the
    // record only (no shared value).
    void setDrawingProgram(const std::string& program) const;

    // Keeps `text`, written as the desktop entry `path`, in the record.
    void keepDesktopEntry(const std::string& path, const std::string& text) const;

private:
    KeyPath copyOf(Hive hive, const KeyPath& key) const;

    KeyPath record_;
};

// Drops the record of `productFolder` and those of installations whose folder holds no
// "UnInst.inf" any more, removes the values only the dropped records had, then writes the
// recorded values of the most recent remaining installation back. False when none remains
// (the dropped ones' values are then left to the caller).
bool restoreMostRecentInstallation(const std::string& productFolder);

// The desktop entry at `path` as the most recent installation other than the one in
// `productFolder` wrote it, among those still there; nullopt when none of them wrote it.
std::optional<std::string> desktopEntryOfAnotherInstallation(const std::string& path,
                                                             const std::string& productFolder);

// The drawing program of the most recent recorded installation that has one; empty when none.
std::string mostRecentDrawingProgram();

// The product folder of the most recent recorded installation still there; empty when none.
std::string mostRecentInstallationFolder();

}  // namespace engine
