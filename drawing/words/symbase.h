#pragma once
// The program's access to the word base, made once at start-up and destroyed at exit: the
// three name lists, the one shared record every look-up, save and browse goes through, and
// the word-base library loaded by name with its base open.
#include <memory>
#include <string>

#include "drawing/words/kilde.h"
#include "drawing/words/lexnode.h"
#include "drawing/words/patternstore.h"

namespace words {

class SymBase {
public:
    // Reads the name lists from `folder` ("" is the working directory), loads "Lexnode.dll"
    // and opens the base of the working directory. A base that cannot be opened is reported
    // through the message service; the program goes on without it.
    explicit SymBase(const std::string& folder = "");
    // Closes the base and releases the library.
    ~SymBase();
    SymBase(const SymBase&) = delete;
    SymBase& operator=(const SymBase&) = delete;

    // The shared record; it keeps the last loaded or edited entry between dialogs.
    BASESTRUCT& record() { return *record_; }
    void clearRecord();

    const Kilde& synonymSources() const { return synonymSources_; }
    const Kilde& wordSources() const { return wordSources_; }
    const Kilde& grammar() const { return grammar_; }

    // Zeroes the record, puts `word` in (at most 39 bytes) and loads its entry. A word without
    // an entry leaves the record zeroed but for the word. False when the base could not be
    // read (a damaged file): that has been shown in a message box, and the record holds the
    // bare word as for a word without an entry.
    bool LookUpWord(const char* word);

    // The pattern index of the open base: loaded on first use (built and kept in the base if
    // it has none) and again only after its words changed. Null, with `error` set (UTF-8),
    // without a base.
    std::shared_ptr<const PatternIndex> patternIndex(std::string& error);

    // The text of the information box: memory load, a rule, the base's status lines.
    std::string information() const;
    // Shows it in the "Inform" box.
    void showInformation() const;

private:
    Kilde synonymSources_;
    Kilde wordSources_;
    Kilde grammar_;
    std::unique_ptr<BASESTRUCT> record_;
    PatternIndexCache patterns_;
    void* library_ = nullptr;
};

// Shows why the last word-base call failed (Base_Error) in a "Word database" box.
void showBaseError();

// Percent of the system's memory in use (0 when it cannot be read).
long memoryLoadPercent();

}  // namespace words
