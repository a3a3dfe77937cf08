#pragma once
// The picture chooser "Picmaru.dll": a shared library with a C interface that shows the
// picture collection of a folder and gives the chosen picture's file name.
#if defined(PICMARU_BUILD)
#define PICMARU_API __attribute__((visibility("default")))
#else
#define PICMARU_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    PICMARU_CHOSEN = 0,     // a picture was chosen (or none: the name is then empty)
    PICMARU_OPEN_FILE = 32  // the user asked for an ordinary file dialog instead
    // any other value: an error number of the picture collection (below)
};

// The error numbers. The name is empty after each of them; a line naming the index file and
// the fault goes to standard error.
enum {
    PICMARU_NO_FOLDER = 1,         // the folder does not exist or is no folder
    PICMARU_NO_INDEX = 2,          // the folder holds no index file of that name (any case)
    PICMARU_INDEX_UNREADABLE = 3,  // the index cannot be read, or is larger than 1 MiB
    PICMARU_NOT_AN_INDEX = 4,      // the index lacks the first line "Picmaru collection 1"
    PICMARU_INDEX_SYNTAX = 5,      // a line of the index is malformed (see the reader)
    PICMARU_NAME_TOO_LONG = 6,     // a folder, file name or caption is longer than allowed
    PICMARU_NO_PICTURES = 7,       // the index names no picture at all
    PICMARU_NO_APPLICATION = 8,    // not called on the user-interface thread of a QApplication
    PICMARU_BAD_ARGUMENTS = 9      // a null pointer, or a size or count out of range
};

// `fileName` (512 bytes) receives the chosen picture's name relative to `folder`: the group's
// sub-folder, '/', the file name, as spelt on the disk (at most 511 bytes and a NUL).
// `indexName` is the collection's index file in `folder` ("bmps.ext"); the three button
// texts carry '&' before their mnemonic. Texts and paths are code page 1252.
// The integers are, in order: the window's width and height (100 to 4000; the window grows
// when the thumbnails asked for do not fit), a thumbnail's width and height (16 to 512), the
// columns and rows shown at once (1 to 20), the spacing between thumbnails (0 to 100), and
// two values kept for the caller (the program passes 8062 and 100; they are ignored).
// Returns 0 after OK (double click, Enter) with the selected picture or an empty name, 0 with
// an empty name after Cancel (Esc), 32 after the open-file button, or an error number.
PICMARU_API int GetBitMapFileName(char* fileName, const char* folder, const char* indexName,
                                  const char* title, const char* okText, const char* cancelText,
                                  const char* openFileText, int width, int height, int thumbWidth,
                                  int thumbHeight, int columns, int rows, int spacing,
                                  int reserved1, int reserved2);

// The name the function is looked up by when the library is loaded at run time.
#define PICMARU_FUNCTION_NAME "GetBitMapFileName"

#ifdef __cplusplus
}
#endif
