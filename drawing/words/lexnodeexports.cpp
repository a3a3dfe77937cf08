// The C interface of the word-base library (lexnode.h) over one WordStore for the whole process.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>

#include "drawing/words/lexnode.h"
#include "drawing/words/wordbasefile.h"
#include "drawing/words/wordstore.h"

namespace {

words::WordStore& store() {
    static words::WordStore instance;
    return instance;
}

// Base_Error's text lives here so the pointer handed out stays valid until the next call.
std::string& lastError() {
    static std::string text;
    return text;
}

// Why the base could not be opened, for the status lines, until another base is opened.
std::string& openError() {
    static std::string text;
    return text;
}

int& lastErrorCode() {
    static int code = LEXNODE_OK;
    return code;
}

// Keeps the store's account of the call just made: a load that finds no entry leaves the
// store's error empty, a read that failed does not.
int report(bool ok) {
    lastError() = ok ? std::string() : store().error();
    lastErrorCode() = ok || lastError().empty() ? LEXNODE_OK : store().errorCode();
    return ok ? 1 : 0;
}

// A call without a record fails on its own account, not with what the last call left.
int noRecord() {
    lastError() = "no record was passed";
    lastErrorCode() = LEXNODE_FAILED;
    return 0;
}

// Appends the status lines to the NUL-terminated text of a LEXNODE_STATUS_SIZE-byte buffer.
void appendStatus(char* text) {
    const size_t used = strnlen(text, LEXNODE_STATUS_SIZE - 1);
    text[used] = '\0';
    std::string lines;
    if (!store().isOpen()) {
        lines = "Word base: none open\n";
        if (!openError().empty()) lines += openError() + "\n";
    } else {
        const auto c = store().counts();
        lines = "Word base: " + store().path() + "\n" + "Words: " + std::to_string(c.words) + "\n" +
                "Synonyms: " + std::to_string(c.synonyms) + "\n" +
                "Size: " + std::to_string(c.bytes) + " bytes\n";
        if (!store().error().empty()) lines += store().error() + "\n";
    }
    const size_t room = LEXNODE_STATUS_SIZE - 1 - used;
    const size_t n = std::min(room, lines.size());
    std::memcpy(text + used, lines.data(), n);
    text[used + n] = '\0';
}

// Runs one entry's work so that no exception crosses into a C caller: one that escapes (memory
// running out) fails the call. Texts of at most 15 characters fit std::string without memory.
template <typename Work>
auto guarded(Work work) noexcept -> decltype(work()) {
    using Result = decltype(work());
    try {
        if constexpr (std::is_void_v<Result>) {
            work();
            store().endWait();
        } else {
            Result result = work();
            store().endWait();
            return result;
        }
    } catch (...) {
        try {
            store().endWait();
        } catch (...) {
        }
        lastError().assign("out of memory");
        lastErrorCode() = LEXNODE_FAILED;
        if constexpr (!std::is_void_v<Result>) return Result{};
    }
}

}  // namespace

extern "C" {

void open_base(void) {
    guarded([] {
        std::error_code ignored;
        const auto path = std::filesystem::absolute(words::defaultWordBasePath(""), ignored);
        open_base_file(path.c_str(), 1);
    });
}

void luk_base(void) {
    store().close();
    lastError().clear();
    openError().clear();
    lastErrorCode() = LEXNODE_OK;
}

int open_base_file(const char* path, int create) {
    return guarded([&] {
        const int opened = report(path && store().open(path, create != 0));
        openError() = lastError();
        return opened;
    });
}

const char* Base_Error(void) { return lastError().c_str(); }

int Base_ErrorCode(void) { return lastErrorCode(); }

const char* Base_Path(void) { return store().path().c_str(); }

int Base_Load(BASESTRUCT* record) {
    return guarded([&] { return record ? report(store().load(*record)) : noRecord(); });
}

int Base_Save(BASESTRUCT* record) {
    return guarded([&] { return record ? report(store().save(*record)) : noRecord(); });
}

int Base_Delete(BASESTRUCT* record) {
    return guarded([&] { return record ? report(store().remove(*record)) : noRecord(); });
}

int Base_Naste(BASESTRUCT* record) {
    return guarded([&] { return record ? report(store().next(*record)) : noRecord(); });
}

int Base_Forrige(BASESTRUCT* record) {
    return guarded([&] { return record ? report(store().previous(*record)) : noRecord(); });
}

int Base_BeginBatch(void) {
    return guarded([] { return report(store().beginBatch()); });
}

int Base_EndBatch(int keep) {
    return guarded([&] { return report(store().endBatch(keep != 0)); });
}

void Base_SetWaitHook(LEXNODE_WAIT_HOOK hook, void* context) { store().setWaitHook(hook, context); }

void Giv_Status(char* text) {
    if (!text) return;
    guarded([&] { appendStatus(text); });
}

}  // extern "C"
