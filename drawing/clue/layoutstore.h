#pragma once
// The clue layouts stored on the function keys: twelve whole clue squares, slot k for F(k+1),
// kept in "Gempoint.cnf" in the start folder (square records with fixed six-decimal reals).
#include <string>
#include <string_view>

#include "drawing/clue/layoutfile.h"
#include "drawing/document/kpoint.h"

namespace clue {

class LayoutStore {
public:
    static constexpr int kSlots = kLayoutSlots;

    // Every slot a new clue square with the empty text and all lines at 38 percent.
    LayoutStore();

    // Reads the twelve slots from "Gempoint.cnf" in `startDir` (name matched without regard
    // to case). A missing or unreadable file shows a message naming it and keeps the slots;
    // a damaged one keeps the slots read whole, gives the default layout to the others and
    // shows a message naming it, never a crash. True when all twelve were read.
    bool ReadLayouts(const std::string& startDir);
    // Writes the twelve slots, replacing the file; a failure is reported with its name and
    // leaves the old file whole. True when written.
    bool WriteLayouts(const std::string& startDir) const;

    // The editor's first opening in a run reads the store once, whatever the outcome.
    void readOnFirstOpening(const std::string& startDir);

    // F-key k (0-based slot): the first 29 characters of the edit text become the working
    // square's and the slot's text, then the working square becomes a copy of the slot.
    void applySlot(int slot, document::KPoint& working, std::string_view editText);

    // What the layout dialog's result asks for: 11..19, 21, 22 store the working square
    // (with an empty text) in slot result - 11; 8 reads and 9 writes the file; else nothing.
    void takeLayoutDialogResult(int result, const document::KPoint& working,
                                const std::string& startDir);

    const document::KPoint& slot(int k) const { return slots_[static_cast<std::size_t>(k)]; }

private:
    LayoutSlots slots_;
    bool readOnce_ = false;
};

}  // namespace clue
