#pragma once
// The names of the two files the review collects marked words into; they last for the run.
// They are file names as the system spells them (UTF-8), like the crossword files' names.
#include <string>

namespace words {

struct CollectFileNames {
    static constexpr std::size_t kMaxName = 255;

    std::string list1 = "delete.txt";
    std::string list2 = "observe.txt";

    // Stores both names, each cut to kMaxName characters (never inside a character).
    void set(const std::string& name1, const std::string& name2);
};

}  // namespace words
