// The exported entry of "Picmaru.dll". It runs inside the calling program's QApplication and
// shows the chooser modally over the program's active window.
#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "drawing/picturechooser/picmaru.h"
#include "drawing/picturechooser/picturechooserdialog.h"
#include "drawing/picturechooser/picturecollection.h"
#include "platform/qt/qtcp1252.h"

namespace {

constexpr int kNameBuffer = 512;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

bool onUserInterfaceThread() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

int chooseFromCollection(char* fileName, const char* folder, const char* indexName,
                         const picturechooser::ChooserLayout& layout,
                         const picturechooser::ChooserTexts& texts) {
    const auto collection = picturechooser::loadPictureCollection(folder, indexName);
    if (collection.error) {
        std::fprintf(stderr, "Picmaru.dll: error %d: %s\n", collection.error,
                     collection.detail.c_str());
        return collection.error;
    }
    // The chooser opens on the picture chosen last in this process: pictures are often placed
    // in runs of the same kind.
    static std::string lastChosen;
    picturechooser::PictureChooserDialog dialog(collection.groups, layout, texts, lastChosen,
                                                QApplication::activeWindow());
    const int result = dialog.exec();
    if (result == picturechooser::PictureChooserDialog::kOpenFileResult) return PICMARU_OPEN_FILE;
    if (result == QDialog::Accepted) {
        const std::string name = dialog.chosenName();
        if (!name.empty()) lastChosen = name;
        // The collection's limits keep names below the buffer; the cut only guards it.
        const std::size_t length = std::min<std::size_t>(name.size(), kNameBuffer - 1);
        std::memcpy(fileName, name.data(), length);
        fileName[length] = '\0';
    }
    return PICMARU_CHOSEN;
}

}  // namespace

extern "C" PICMARU_API int GetBitMapFileName(char* fileName, const char* folder,
                                             const char* indexName, const char* title,
                                             const char* okText, const char* cancelText,
                                             const char* openFileText, int width, int height,
                                             int thumbWidth, int thumbHeight, int columns, int rows,
                                             int spacing, int /*reserved1*/, int /*reserved2*/) {
    if (!fileName) return PICMARU_BAD_ARGUMENTS;
    fileName[0] = '\0';
    if (!folder || !indexName || !title || !okText || !cancelText || !openFileText)
        return PICMARU_BAD_ARGUMENTS;
    if (!inRange(width, 100, 4000) || !inRange(height, 100, 4000) ||
        !inRange(thumbWidth, 16, 512) || !inRange(thumbHeight, 16, 512) ||
        !inRange(columns, 1, 20) || !inRange(rows, 1, 20) || !inRange(spacing, 0, 100))
        return PICMARU_BAD_ARGUMENTS;
    if (!onUserInterfaceThread()) return PICMARU_NO_APPLICATION;

    const picturechooser::ChooserLayout layout{QSize(width, height), QSize(thumbWidth, thumbHeight),
                                               columns, rows, spacing};
    const picturechooser::ChooserTexts texts{
        platform::qtFromCp1252(title), platform::qtFromCp1252(okText),
        platform::qtFromCp1252(cancelText), platform::qtFromCp1252(openFileText)};
    // No exception may cross the C interface into the caller; the only one expected is memory
    // running out while a collection is read.
    try {
        return chooseFromCollection(fileName, folder, indexName, layout, texts);
    } catch (...) {
        fileName[0] = '\0';
        return PICMARU_INDEX_UNREADABLE;
    }
}
