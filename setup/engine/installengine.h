#pragma once
// The installation: the whole copying run of the copying page, from the checks before
// copying to the uninstall entry, in one pass on the calling thread.
#include <cstdint>
#include <string>
#include <vector>

#include "setup/common/setupchoices.h"
#include "setup/engine/copyingview.h"
#include "setup/engine/filecopy.h"
#include "setup/engine/installfolders.h"
#include "setup/engine/manifest.h"
#include "setup/engine/uninstalllog.h"

namespace engine {

enum class InstallResult {
    Completed,   // everything installed and registered
    Stopped,     // a library check or a copy failed; the message has been shown
    AlreadyRan,  // a repeated activation: nothing done
};

class InstallEngine {
public:
    // `setupProgramPath` is the full path of the running setup program: its folder is the
    // medium. `choices` must outlive the engine; the run writes ie5Folder and hhUpdFolder.
    InstallEngine(wizard::SetupChoices& choices, CopyingView& view, std::string setupProgramPath,
                  wizard::LanguageCode uiLanguage = wizard::UiLanguage);

    // The first call installs; later calls only close the uninstall log.
    InstallResult run();

    const InstallFolders& folders() const { return folders_; }
    // The bar's position: the steps the order of work adds, or the share of the run's bytes
    // copied so far where that is further, so that the bar moves within a large file too.
    int progress() const { return shown_; }

    // The overwrite question: true without asking when the medium file and the installed
    // file have the same size, else the user's answer.
    bool askOverwrite(const std::string& mediumPath, const std::string& targetPath,
                      const std::string& label);

private:
    struct Stop {};

    void install();
    void checkDrawingProgram();
    void checkGenerator();
    void checkLibraries(const std::string& programFolder, bool drawing);
    void installSolver();
    void installGenerator();
    void installDrawingProgram();
    void copyGroup(Group group, unsigned languageBit, const std::string& targetFolder,
                   const std::string& mediumFolder);
    void copyWholeFolder(const std::string& mediumFolder, const std::string& targetFolder);
    void copyDrawingSettings();

    // Copies one file, logs it and advances the progress; a refused copy shows the
    // copy-failure message and stops the run.
    void engineCopy(const std::string& source, const std::string& target);
    [[noreturn]] void stopWithCopyFailure(const std::string& source, const std::string& target);
    std::string onMedium(const std::string& path) const;
    void advance(int steps);
    // The bytes this run copies: the files, groups and folders the copying below takes.
    std::uint64_t bytesToCopy() const;
    void bytesWritten(std::uint64_t bytes);
    // The bar's position now: never back, at least the steps, at least the bytes' share.
    int position() const;
    void showProgress();
    // After a stop: the group folders this run made and nothing went into (a read-only or
    // full destination stops before any entry is written, maybe with no log to name them).
    void removeEmptyGroupFolders();

    wizard::SetupChoices& choices_;
    CopyingView& view_;
    std::string setupProgramPath_;
    wizard::LanguageCode ui_;
    InstallFolders folders_;
    UninstallLog log_;
    std::vector<std::string> groupFolders_;  // made by this run, outermost first
    bool ran_ = false;
    bool wordListApproved_ = false;
    bool dictionaryApproved_[6] = {};
    int progress_ = 0;  // the steps of the order of work
    int step_ = 1;
    std::uint64_t bytesTotal_ = 0;
    std::uint64_t bytesDone_ = 0;
    int shown_ = 0;
    BytesWritten written_;
};

}  // namespace engine
