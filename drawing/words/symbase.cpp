/*
 * Implements SymBase and two free helpers. The constructor clears the shared record, reads the
 * three name lists, loads the word-base library by name and opens the base. The destructor closes
 * the base before it releases the library. Look-ups, the pattern index and the information text
 * all use the base the constructor opened, and the base's errors are shown through the platform
 * message service.
 */
#include "drawing/words/symbase.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/messages.h"

namespace words {
namespace {

constexpr const char* kLibraryName = "Lexnode.dll";
constexpr const char* kCaption = "Word database";

}  // namespace

// Each /proc/meminfo line is read as key, value and unit. With MemTotal 8000000 kB and
// MemAvailable 2000000 kB, the result is 6000000 * 100 / 8000000 = 75.
long memoryLoadPercent() {
    std::ifstream in("/proc/meminfo");
    long total = 0, available = -1;
    std::string key;
    long value = 0;
    std::string unit;
    while (in >> key >> value >> unit) {
        if (key == "MemTotal:") total = value;
        if (key == "MemAvailable:") available = value;
    }
    // A missing MemAvailable stays -1, and a zero total would divide by zero; both give 0.
    if (total <= 0 || available < 0 || available > total) return 0;
    return (total - available) * 100 / total;
}

SymBase::SymBase(const std::string& folder)
    : synonymSources_("Synkilde.HAC", 100),
      wordSources_("Ordkilde.HAC", 32),
      grammar_("Grammar.HAC", 32),
      record_(std::make_unique<BASESTRUCT>()) {
    clearRecord();
    synonymSources_.read(folder);
    wordSources_.read(folder);
    grammar_.read(folder);
    // The program is linked against the library as well; loading it by name holds it for
    // the whole run, as the program always has.
    library_ = ::dlopen(kLibraryName, RTLD_NOW);
    if (!library_) {
        const char* why = ::dlerror();
        platform::showMessage(platform::utf8ToCp1252(why ? why : kLibraryName), kLibraryName,
                              platform::Icon::Stop);
    }
    open_base();
    if (*Base_Error()) showBaseError();
}

SymBase::~SymBase() {
    luk_base();
    if (library_) ::dlclose(library_);
}

void SymBase::clearRecord() { std::memset(record_.get(), 0, sizeof *record_); }

bool SymBase::LookUpWord(const char* word) {
    clearRecord();
    // clearRecord has zeroed the last byte, and strncpy with size - 1 never writes it, so the word
    // stays terminated.
    if (word) std::strncpy(record_->word, word, sizeof record_->word - 1);
    // A failed load that leaves LEXNODE_OK means a word without an entry, not an error.
    if (Base_Load(record_.get()) || Base_ErrorCode() == LEXNODE_OK) return true;
    showBaseError();
    return false;
}

std::shared_ptr<const PatternIndex> SymBase::patternIndex(std::string& error) {
    const std::string path = Base_Path();
    if (path.empty()) {
        error = "no word base is open";
        return nullptr;
    }
    return patterns_.get(path, error);
}

void showBaseError() {
    platform::showMessage(platform::utf8ToCp1252(Base_Error()), kCaption,
                          platform::Icon::Exclamation);
}

std::string SymBase::information() const {
    char text[LEXNODE_STATUS_SIZE];
    std::snprintf(text, sizeof text,
                  "Percent memory used: %ld\n---------------------------------------\n",
                  memoryLoadPercent());
    Giv_Status(text);
    return text;
}

void SymBase::showInformation() const {
    platform::showMessage(platform::utf8ToCp1252(information()), "Inform", platform::Icon::None,
                          platform::Buttons::Ok);
}

}  // namespace words
