// Entry of the drawing program: batch commands run headless, --handover plays the generator's
// part of the hand-over, files go to a drawing program already running, anything else opens
// the windows (and the files named).
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#include "drawing/batch/batch.h"
#include "drawing/shell/commandline.h"
#include "drawing/shell/displaycheck.h"
#include "drawing/shell/handover.h"
#include "drawing/shell/qtdialogs.h"
#include "drawing/shell/trelmoapp.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/symbase.h"
#include "platform/cp1252.h"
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

// The files the running program did not take, on standard error and, where the user sees
// windows (a double-click in a file manager has no terminal), in a box.
void reportHandOverFailures(const std::vector<shell::HandOverFailure>& failures) {
    std::string text;
    for (const shell::HandOverFailure& failure : failures) {
        std::fprintf(stderr, "Trelmo: %s: hand-over failed: %s\n", failure.file.c_str(),
                     failure.why.c_str());
        text += failure.file + ": " + failure.why + "\n";
    }
    const QString shownOn = QGuiApplication::platformName();
    if (failures.empty() || shownOn == "offscreen" || shownOn == "minimal") return;
    platform::QtMessages box;
    box.show(platform::utf8ToCp1252("The running drawing program did not open:\n" + text), "Trelmo",
             platform::Icon::Stop, platform::Buttons::Ok);
}

}  // namespace

int main(int argc, char** argv) {
    if (auto exitCode = batch::runBatchCommand(argc, argv)) return *exitCode;
    if (auto exitCode = runHandOver(argc, argv)) return *exitCode;

    std::vector<std::string> words(argv + 1, argv + argc);
    // The toolkit would abort without a word; an exit with the reason serves scripts as well.
    if (const std::string missing = shell::missingDisplay(words); !missing.empty()) {
        std::fprintf(stderr, "Trelmo: %s\n", missing.c_str());
        return batch::kExitRefused;
    }
    QApplication qtApp(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // Files for a program that already runs go to it, so a second double-click opens there.
    words.clear();
    for (const QString& a : arguments) words.push_back(a.toStdString());
    const auto files = shell::fileArguments(words, QDir::currentPath().toStdString());
    if (!files.empty()) {
        if (const auto failures =
                shell::handFilesToRunningProgram(files, shell::sessionHandOverNames())) {
            reportHandOverFailures(*failures);
            return failures->empty() ? batch::kExitOk : batch::kExitRefused;
        }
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
