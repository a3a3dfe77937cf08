/*
 * Keeps a fixed row of name slots. The constructor puts "Ukendt" in the first two, read() puts
 * each new line of the file into the next free slot from 2 on, and name() and indexOf() look a
 * slot up by number or by text.
 */
#include "drawing/words/kilde.h"

#include <algorithm>
#include <fstream>

#include "platform/paths.h"

namespace words {
namespace {

constexpr const char* kUnknown = "Ukendt";
constexpr size_t kMaxName = 199;

const std::string& emptyName() {
    static const std::string empty;
    return empty;
}

}  // namespace

Kilde::Kilde(std::string fileName, int count)
    : fileName_(std::move(fileName)), slots_(static_cast<size_t>(std::max(count, 2))) {
    slots_[0] = slots_[1] = kUnknown;
}

void Kilde::read(const std::string& folder) {
    const auto path = platform::findFileNoCase(folder, fileName_);
    if (!path) return;
    std::ifstream in(*path, std::ios::binary);
    size_t next = 2;
    std::string line;
    for (int read = 0; read < count() - 2 && std::getline(in, line); ++read) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kMaxName) line.resize(kMaxName);
        if (line.empty() || line.starts_with("**SLUT**") || indexOf(line) >= 0) continue;
        slots_[next++] = line;
    }
}

const std::string& Kilde::name(int slot) const {
    if (slot < 0 || slot >= count()) return emptyName();
    return slots_[static_cast<size_t>(slot)];
}

int Kilde::indexOf(const std::string& name) const {
    const auto it = std::find(slots_.begin(), slots_.end(), name);
    // Slots that were never filled hold "", so without the empty-name check an empty name would
    // match the first of them.
    return it == slots_.end() || name.empty() ? -1 : static_cast<int>(it - slots_.begin());
}

}  // namespace words
