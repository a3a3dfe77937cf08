#pragma once
// The word-base library "Lexnode.dll": one word base open per process, one record layout for
// every call. Texts are NUL-terminated code page 1252 bytes. The base is an SQLite file; each
// save or delete is one transaction, so a process that dies leaves every entry old or new.
#include <stddef.h>
#include <stdint.h>

#if defined(LEXNODE_BUILD)
#define LEXNODE_API __attribute__((visibility("default")))
#else
#define LEXNODE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    LEXNODE_WORD_SIZE = 40,
    LEXNODE_SYNONYMS = 200,
    LEXNODE_SYNONYM_SIZE = 40,
    LEXNODE_TEXT_SIZE = 4000,
    LEXNODE_OTHER_TEXTS = 4,
    LEXNODE_OTHER_SIZE = 200,
    LEXNODE_INFLEXIONS_SIZE = 200,
    LEXNODE_STATUS_SIZE = 4000,
};

// One synonym: its text, then the code of its source (an index of the synonym-source list).
typedef struct SYNONYM {
    char text[LEXNODE_SYNONYM_SIZE];
    unsigned char code;
} SYNONYM;

// One entry of the word base, 13248 bytes. Synonyms end at the first entry with an empty text.
typedef struct BASESTRUCT {
    char word[LEXNODE_WORD_SIZE];
    uint32_t grammar;  // bit i: entry i of the grammar list
    uint32_t sources;  // bit i: entry i of the word-source list
    SYNONYM synonyms[LEXNODE_SYNONYMS];
    char text[LEXNODE_TEXT_SIZE];
    char others[LEXNODE_OTHER_TEXTS][LEXNODE_OTHER_SIZE];  // kept as they come, never read
    char inflexions[LEXNODE_INFLEXIONS_SIZE];
} BASESTRUCT;

// Opens the base of the working directory: the first of "xwords.dat", "ordfil.dat" and
// "palabras.dat" found there (letter case ignored), else a new empty "xwords.dat". A file that
// is not a whole word base (empty, cut short, damaged, another kind) is left alone;
// Base_Error() then says why and every call below fails. No call lets an exception out: one
// that runs out of memory fails with LEXNODE_FAILED.
LEXNODE_API void open_base(void);
LEXNODE_API void luk_base(void);

// Non-zero when the record was filled with the entry of its word (looked up in upper case);
// 0 leaves the record as it was passed: the word has no entry, or the base could not be read
// (Base_ErrorCode() tells the two apart).
LEXNODE_API int Base_Load(BASESTRUCT* record);
// Stores the record under its word in upper case, new or replacing. 0 when nothing was stored
// (no base, an empty word, a write that failed).
LEXNODE_API int Base_Save(BASESTRUCT* record);
// Removes the entry of the record's word. 0 when there was no base or the write failed.
LEXNODE_API int Base_Delete(BASESTRUCT* record);
// The entry after (before) the record's word in word order (code page 1252 byte order) loaded
// into the record: non-zero; 0 when there is none or the base could not be read (see
// Base_ErrorCode()), the record unchanged. An empty word stands
// before the first entry for Base_Naste and after the last one for Base_Forrige.
LEXNODE_API int Base_Naste(BASESTRUCT* record);
LEXNODE_API int Base_Forrige(BASESTRUCT* record);
// Appends lines about the base (file, words, synonyms, size) to the NUL-terminated text of
// a LEXNODE_STATUS_SIZE-byte buffer, cut to fit.
LEXNODE_API void Giv_Status(char* text);

// Our own additions.
// Opens the base at `path` (closing any open one). With `create` 0 a missing file is not
// created. Non-zero on success; else Base_Error() says why.
LEXNODE_API int open_base_file(const char* path, int create);
// Why the last call failed (UTF-8; empty after a success and after a word without an entry).
// Valid until the next call.
LEXNODE_API const char* Base_Error(void);
// What kind of failure Base_Error() describes.
enum {
    LEXNODE_OK = 0,       // the last call succeeded, or found no entry
    LEXNODE_FAILED = 1,   // no base, a refused file, a write that failed
    LEXNODE_BUSY = 2,     // another program holds the base locked; nothing was changed
    LEXNODE_DAMAGED = 3,  // the file is damaged; it was read only, never repaired
};
LEXNODE_API int Base_ErrorCode(void);
// The file of the open base (empty when none).
LEXNODE_API const char* Base_Path(void);
// While another program holds the base locked, a call waits for it up to 5 s, in steps of
// about 40 ms; `hook` (null: none) is called with `waiting` 1 at each step, and with 0 once
// when that call is done, so a program with windows can keep them painted and show that it
// waits. The hook must not call this library.
typedef void (*LEXNODE_WAIT_HOOK)(void* context, int waiting);
LEXNODE_API void Base_SetWaitHook(LEXNODE_WAIT_HOOK hook, void* context);
// Saves between Base_BeginBatch and Base_EndBatch go into one transaction (for imports).
// Base_EndBatch commits them when `keep` is non-zero, else drops them; non-zero on success.
LEXNODE_API int Base_BeginBatch(void);
LEXNODE_API int Base_EndBatch(int keep);

#ifdef __cplusplus
}

static_assert(sizeof(SYNONYM) == 41);
static_assert(offsetof(BASESTRUCT, word) == 0);
static_assert(offsetof(BASESTRUCT, grammar) == 40);
static_assert(offsetof(BASESTRUCT, sources) == 44);
static_assert(offsetof(BASESTRUCT, synonyms) == 48);
static_assert(offsetof(BASESTRUCT, text) == 8248);
static_assert(offsetof(BASESTRUCT, others) == 12248);
static_assert(offsetof(BASESTRUCT, inflexions) == 13048);
static_assert(sizeof(BASESTRUCT) == 13248);
#endif
