#pragma once
// The picture chooser "Picmaru.dll": a shared library with a C interface that shows the
// picture collection of a folder and gives the chosen picture's file name.
#ifdef __cplusplus
extern "C" {
#endif

enum {
    PICMARU_CHOSEN = 0,     // a picture was chosen (or none: the name is then empty)
    PICMARU_OPEN_FILE = 32  // the user asked for an ordinary file dialog instead
    // any other value: an error number of the picture collection
};

// `fileName` (512 bytes) receives the chosen picture's name relative to `folder`.
// `indexName` is the collection's index file in `folder` ("bmps.ext"); the three button
// texts carry '&' before their mnemonic. The integers are, in order: the window's width and
// height, a thumbnail's width and height, the columns and rows shown at once, the spacing
// between thumbnails, and two values kept for the caller (the program passes 8062 and 100).
int GetBitMapFileName(char* fileName, const char* folder, const char* indexName, const char* title,
                      const char* okText, const char* cancelText, const char* openFileText,
                      int width, int height, int thumbWidth, int thumbHeight, int columns, int rows,
                      int spacing, int reserved1, int reserved2);

// The name the function is looked up by when the library is loaded at run time.
#define PICMARU_FUNCTION_NAME "GetBitMapFileName"

#ifdef __cplusplus
}
#endif
