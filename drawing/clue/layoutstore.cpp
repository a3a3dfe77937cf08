/*
 * Keeps the twelve F-key clue layouts in memory and moves them to and from the layouts file.
 * Reading parses the file into the slots and reports a missing or damaged file by message; writing
 * replaces the file with the slots' bytes. The editor reads the store on its first opening,
 * applies a slot when an F-key is pressed, and passes the F-key dialog's exec() result to
 * takeLayoutDialogResult. Slot k belongs to F(k+1), so dialog result r maps to slot r - 11.
 */
#include "layoutstore.h"

#include <optional>

#include "layoutfile.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace clue {

namespace {

constexpr std::string_view kFileName = "Gempoint.cnf";
constexpr std::size_t kAppliedText = 29;  // what an F-key keeps of the edit text

// Messages are code page 1252 text; file names are the system's own (UTF-8).
std::string messagePath(const std::string& path) { return platform::utf8ToCp1252(path); }

bool storesInSlot(int result) {
    // F1..F9 and F11, F12; F10's result (20) never comes from the dialog, its slot stays.
    return (result >= 11 && result <= 19) || result == 21 || result == 22;
}

}  // namespace

// One default square is copied into all twelve slots, so a run that never reads the file still has
// layouts to apply.
LayoutStore::LayoutStore() { slots_.fill(defaultLayout()); }

bool LayoutStore::ReadLayouts(const std::string& startDir) {
    // When no file matches, no read is tried and the message names the path the file would have in
    // startDir.
    const std::optional<std::string> found = platform::findFileNoCase(startDir, kFileName);
    const std::string path =
        found ? *found : platform::joinPath(startDir, kFileName, platform::kNativeSeparator);
    const std::optional<std::string> bytes = found ? platform::readWholeFile(path) : std::nullopt;
    if (!bytes) {
        platform::showMessage(messagePath(path), "Error - Cannot open", platform::Icon::Stop);
        return false;
    }
    // readLayoutFile overwrites every slot, giving the default layout to those after the damage;
    // with 5 whole records the message reports F6 to F12.
    const int whole = readLayoutFile(*bytes, slots_);
    if (whole < kSlots) {
        platform::showMessage(messagePath(path) + "\nThe file is damaged: layouts F" +
                                  std::to_string(whole + 1) +
                                  " to F12 could not be read and are the default layouts.",
                              "Error - Cannot read", platform::Icon::Exclamation);
        return false;
    }
    return true;
}

bool LayoutStore::WriteLayouts(const std::string& startDir) const {
    const std::string path = platform::pathNoCase(startDir, kFileName);
    if (platform::replaceFile(path, layoutFileBytes(slots_)) != platform::WriteError::None) {
        // The old file, if any, is untouched: the bytes went to a temporary file first.
        platform::showMessage("Cannot open " + messagePath(path), "Error", platform::Icon::Stop);
        return false;
    }
    return true;
}

void LayoutStore::readOnFirstOpening(const std::string& startDir) {
    // The flag is set before reading, so a failed read is not tried again on later openings.
    if (readOnce_) return;
    readOnce_ = true;
    ReadLayouts(startDir);
}

void LayoutStore::applySlot(int slot, document::KPoint& working, std::string_view editText) {
    // A slot outside 0..11 changes nothing.
    if (slot < 0 || slot >= kSlots) return;
    // substr keeps at most 29 characters; a shorter text stays whole.
    const std::string_view kept = editText.substr(0, kAppliedText);
    working.MakeClue(kept);
    document::KPoint& stored = slots_[static_cast<std::size_t>(slot)];
    stored.MakeClue(kept);
    // The text goes into the slot before the copy, so the slot keeps the last applied text and
    // working ends as an exact copy of it.
    working = stored;
}

void LayoutStore::takeLayoutDialogResult(int result, const document::KPoint& working,
                                         const std::string& startDir) {
    if (storesInSlot(result)) {
        // storesInSlot keeps the index within 0..11 without 9: result 11 is slot 0 (F1), 21 is
        // slot 10 (F11), 22 is slot 11 (F12).
        document::KPoint& stored = slots_[static_cast<std::size_t>(result - 11)];
        stored = working;
        // The slot stores the square with an empty text, so the clue's words are not saved with
        // the layout.
        stored.MakeClue("");
    } else if (result == 8) {
        ReadLayouts(startDir);
    } else if (result == 9) {
        WriteLayouts(startDir);
    }
}

}  // namespace clue
