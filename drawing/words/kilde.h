#pragma once
// A name list read from a text file of the working directory: the synonym sources
// ("Synkilde.HAC"), the word sources ("Ordkilde.HAC") or the grammar ("Grammar.HAC").
// A name's slot is its meaning: the code byte of a synonym or a bit of the record's marks.
#include <string>
#include <vector>

namespace words {

class Kilde {
public:
    // Slots 0 and 1 hold "Ukendt"; slots 2 to count - 1 are empty until read().
    Kilde(std::string fileName, int count);

    // Fills the slots from the file in `folder` (letter case ignored; "" is the working
    // directory): at most count - 2 lines, one name each, cut to 199 characters. A line
    // beginning with "**SLUT**" or an empty line is skipped but counts as read; a name already
    // in the list is not stored twice. A missing file leaves the two "Ukendt" slots.
    void read(const std::string& folder);

    const std::string& fileName() const { return fileName_; }
    int count() const { return static_cast<int>(slots_.size()); }
    // The name in `slot`; empty for an empty slot or one out of range.
    const std::string& name(int slot) const;
    // The first slot holding exactly `name`, or -1.
    int indexOf(const std::string& name) const;

private:
    std::string fileName_;
    std::vector<std::string> slots_;
};

}  // namespace words
