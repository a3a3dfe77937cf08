// Entry of the drawing program: batch commands run headless, --handover plays the generator's
// part of the hand-over, files go to a drawing program already running, anything else opens
// the windows (and the files named).
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#include "drawing/batch/batch.h"
#include "drawing/shell/commandline.h"
#include "drawing/shell/handover.h"
#include "drawing/shell/qtdialogs.h"
#include "drawing/shell/trelmoapp.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/symbase.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/qt/qtmessages.h"

namespace {

// `Trelmo --handover PATH` (message 1: open PATH) or `Trelmo --handover-raise` (message 2).
std::optional<int> runHandOver(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    int wParam = 0;
    std::string path;
    if (std::strcmp(argv[1], "--handover") == 0) {
        if (argc != 3) {
            std::fprintf(stderr, "usage: Trelmo --handover PATH\n");
            return batch::kExitUsage;
        }
        wParam = 1;
        path = platform::absoluteNormalPath(argv[2], QDir::currentPath().toStdString());
    } else if (std::strcmp(argv[1], "--handover-raise") == 0) {
        wParam = 2;
    } else {
        return std::nullopt;
    }
    QCoreApplication core(argc, argv);
    std::string error;
    if (!shell::sendHandOver(path, wParam, &error, shell::sessionHandOverNames())) {
        std::fprintf(stderr, "Trelmo: hand-over failed: %s\n", error.c_str());
        return batch::kExitRefused;
    }
    return batch::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto exitCode = batch::runBatchCommand(argc, argv)) return *exitCode;
    if (auto exitCode = runHandOver(argc, argv)) return *exitCode;

    QApplication qtApp(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // Files for a program that already runs go to it, so a second double-click opens there.
    std::vector<std::string> words;
    for (const QString& a : arguments) words.push_back(a.toStdString());
    const auto files = shell::fileArguments(words, QDir::currentPath().toStdString());
    if (!files.empty() && shell::handFilesToRunningProgram(files, shell::sessionHandOverNames())) {
        return batch::kExitOk;
    }
    platform::QtMessages messages;
    platform::ScopedMessageService useBoxes(messages);
    shell::QtDialogs dialogs;
    shell::TTrelmoApp app(QDir::currentPath().toStdString(), dialogs);
    // Made after the application object and destroyed before it.
    words::SymBase wordBase;
    app.workspace().wordBase = &wordBase;
    app.initInstance(arguments);
    return QApplication::exec();
}
