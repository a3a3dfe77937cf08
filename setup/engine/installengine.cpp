/*
 * Carries out one installation from the medium for the choices the wizard collected. run() calls
 * install() once. install() registers the medium, asks its overwrite questions, counts the bytes
 * to copy and opens the UnInst.inf log in the product folder. It then copies each chosen program's
 * manifest groups and folders between Registration steps. Every copy goes through onMedium, so
 * medium paths match without regard to case. Any failure shows a message and throws Stop, which
 * run() catches. The progress bar takes the largest of the step count and the share of bytes
 * written, and never moves back.
 */
#include "setup/engine/installengine.h"

#include <algorithm>
#include <filesystem>

#include "platform/messages.h"
#include "platform/paths.h"
#include "setup/common/pathtext.h"
#include "setup/common/texts.h"
#include "setup/common/wizardmessages.h"
#include "setup/engine/filecopy.h"
#include "setup/engine/language.h"
#include "setup/engine/manifest.h"
#include "setup/engine/registration.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Progress runs from 0 to this; advance and the byte share are both capped at it.
constexpr int kProgressMax = 100;

// Errors while checking count as missing.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Label for the word-list question, chosen for the interface language by byLanguage; askOverwrite
// appends it to overwritePrefix.
const char* wordListLabel(LanguageCode ui) {
    return byLanguage<const char*>(ui, "for tegneprogrammet",
                                   "Ritzkel \xFC"
                                   "berschreiben",
                                   "para el Planzor", "for Vartel");
}

// Follows the quoted dictionary name in checkGenerator's question.
const char* dictionarySuffix(LanguageCode ui) {
    return byLanguage<const char*>(ui, " for byggeprogrammet",
                                   " f\xFCr den Generator \xFC"
                                   "berschreiben",
                                   " para el Konstrel", " for Brantov");
}

// Start of every overwrite question: prefix, label, then "?".
const char* overwritePrefix(LanguageCode ui) {
    return byLanguage<const char*>(
        ui,
        "Vil du overskrive de \xE6ndringer du har lavet til ordforr\xE5"
        "det ",
        "M\xF6"
        "chten Sie die \xC4nderungen f\xFCr das W\xF6rterbuch ",
        "Desea sustituir los cambios que Ud. ha debo en el diccionario ",
        "Do you want to overwrite the changes, that you have made to the dictionary ");
}

}  // namespace

// The default view ignores the language and asks through wizard::confirm.
bool CopyingView::confirm(const std::string& question, wizard::LanguageCode) {
    return wizard::confirm(question);
}

InstallEngine::InstallEngine(wizard::SetupChoices& choices, CopyingView& view,
                             std::string setupProgramPath, wizard::LanguageCode uiLanguage)
    : choices_(choices),
      view_(view),
      setupProgramPath_(std::move(setupProgramPath)),
      ui_(uiLanguage) {}

InstallResult InstallEngine::run() {
    // A second call installs nothing: it only closes the log and reports AlreadyRan.
    if (ran_) {
        log_.close();
        return InstallResult::AlreadyRan;
    }
    ran_ = true;
    InstallResult result = InstallResult::Completed;
    try {
        install();
    } catch (const Stop&) {
        result = InstallResult::Stopped;
        removeEmptyGroupFolders();
    }
    // Reached after completion and after a Stop alike.
    view_.setBusy(false);
    log_.close();
    return result;
}

void InstallEngine::removeEmptyGroupFolders() {
    // Innermost first; a folder that got an entry stays, the uninstaller takes it.
    for (auto it = groupFolders_.rbegin(); it != groupFolders_.rend(); ++it) {
        std::error_code ec;
        // A folder whose check fails is left alone.
        if (fs::is_empty(*it, ec) && !ec) fs::remove(*it, ec);
    }
}

void InstallEngine::advance(int steps) {
    progress_ = std::min(kProgressMax, progress_ + steps);
    showProgress();
}

void InstallEngine::bytesWritten(std::uint64_t bytes) {
    bytesDone_ += bytes;
    // A piece of a file reaches the view only when it moves the bar: a large file is written
    // in thousands of pieces.
    if (position() != shown_) showProgress();
}

int InstallEngine::position() const {
    // Never below what is shown. With 2,000,000 bytes counted and 500,000 written, the share is
    // 25, but a step count of 30 keeps the bar at 30.
    int at = std::max(progress_, shown_);
    // No bytes counted means no share and no division by zero.
    if (bytesTotal_ > 0) {
        // Multiplied before dividing, so precision is not lost; writing more than was counted
        // still caps the share at 100.
        const auto share = static_cast<int>(
            std::min<std::uint64_t>(kProgressMax, bytesDone_ * kProgressMax / bytesTotal_));
        at = std::max(at, share);
    }
    return at;
}

void InstallEngine::showProgress() {
    shown_ = position();
    view_.setProgress(shown_);
}

// Follows the same groups, languages and folders as install and its helpers, so the byte share
// tracks what is copied. A file it cannot size adds nothing. It reads the overwrite answers, so it
// runs after the checks.
std::uint64_t InstallEngine::bytesToCopy() const {
    std::uint64_t total = 0;
    const auto file = [&](const std::string& path) {
        std::error_code ec;
        const auto size = fs::file_size(onMedium(path), ec);
        if (!ec) total += size;
    };
    const auto group = [&](Group g, unsigned languageBit, const std::string& mediumFolder) {
        for (const auto& e : manifest())
            if (e.group == g && (e.languages & languageBit)) file(mediumFolder + e.onMedium());
    };
    const auto& root = folders_.sourceRoot;
    file(root + "UnInst.exe");
    if (langOf(ui_) == Lang::Danish) file(root + "Startup.bmp");
    if (choices_.installSolver) {
        group(Group::SolverProgram, langBit(ui_), root);
        group(Group::SolverHelp, langBit(choices_.solverHelpLanguage), root);
        if (!choices_.solverCompact) group(Group::SolverDictionaries, langBit(ui_), root);
    }
    if (choices_.installGenerator) {
        const unsigned bit = langBit(choices_.generatorLanguage);
        group(Group::GeneratorTemplates, AllLanguages, root);
        group(Group::GeneratorLanguage, bit, root);
        group(Group::GeneratorShared, AllLanguages, root);
        group(Group::GeneratorLibraries, AllLanguages, root);
        for (int which = 0; which < 2; ++which)
            total += folderFileBytes(
                onMedium(root + generatorTemplateFolder(choices_.generatorLanguage, which) + "/"));
        total += folderFileBytes(onMedium(folders_.mediumStorage));
        // Counted in manifest order with the same filter as checkGenerator, so index n is the
        // answer for the nth matching dictionary.
        int index = 0;
        for (const auto& e : manifest()) {
            if (e.group != Group::GeneratorDictionaries || !(e.languages & bit)) continue;
            if (dictionaryApproved_[index++]) file(folders_.mediumDictionary + e.name);
        }
    }
    if (choices_.installDrawingProgram) {
        const unsigned bit = langBit(choices_.drawingProgramLanguage);
        group(Group::DrawingProgram, bit, root);
        group(Group::DrawingFiles, bit, root);
        group(Group::DrawingSettings, AllLanguages, root);
        group(Group::DrawingClueLayouts, AllLanguages, root);
        if (wordListApproved_) group(Group::WordList, bit, root);
        group(Group::DrawingSamples, AllLanguages, root);
        // The same three picture folders installDrawingProgram copies whole.
        for (const char* letter : {"A", "B", "C"})
            total += folderFileBytes(onMedium(folders_.mediumPictures + letter + "/"));
        file(folders_.mediumPictures + "bmps.ext");
    }
    return total;
}

std::string InstallEngine::onMedium(const std::string& path) const {
    // The medium's files are matched without regard to letter case ("BMPS" finds "Bmps").
    if (exists(path)) return path;
    if (auto found = platform::findPathNoCase(path)) return *found;
    // A path found nowhere comes back as asked, so the failure message names it.
    return path;
}

void InstallEngine::stopWithCopyFailure(const std::string& source, const std::string& target) {
    // The message is 1252 text; the paths are shown in it, never changed.
    platform::showMessage(
        wizard::copyFailureText(ui_, wizard::messageText(source), wizard::messageText(target)),
        wizard::wizardTexts(ui_).copyFailureCaption);
    // Thrown after the message, unwinding to run().
    throw Stop{};
}

void InstallEngine::engineCopy(const std::string& source, const std::string& target) {
    // written_ reports each written piece to bytesWritten; the step is added only after a
    // successful copy.
    if (copyFile(onMedium(source), target, &log_, false, written_) == CopyOutcome::Failed)
        stopWithCopyFailure(source, target);
    advance(step_);
}

void InstallEngine::copyWholeFolder(const std::string& mediumFolder,
                                    const std::string& targetFolder) {
    std::string failedSource, failedTarget;
    // step_ is zeroed for the folder and restored after it, and the whole folder adds one step;
    // its bytes still move the bar through written_.
    const int savedStep = step_;
    step_ = 0;
    // The folder and its parents are made and logged before copying, so they are in the log even
    // when copying fails.
    makeLoggedPath(targetFolder, &log_);
    if (!copyFolder(onMedium(mediumFolder), targetFolder, &log_, failedSource, failedTarget,
                    written_))
        stopWithCopyFailure(failedSource, failedTarget);
    step_ = savedStep;
    advance(1);
}

bool InstallEngine::askOverwrite(const std::string& mediumPath, const std::string& targetPath,
                                 const std::string& label) {
    // A file of the same size as on the medium counts as unchanged and is overwritten without
    // asking.
    if (sameSize(onMedium(mediumPath), targetPath)) return true;
    const bool yes = view_.confirm(overwritePrefix(ui_) + label + "?", ui_);
    // Redrawn after the dialog closes.
    view_.repaint();
    return yes;
}

void InstallEngine::install() {
    view_.repaint();
    view_.setBusy(true);
    advance(step_);

    // Folders come from the choices and the setup program's path. The medium location is
    // registered before any question, so it is written even if a later step stops.
    folders_ = installFolders(choices_, setupProgramPath_, '/');
    choices_.ie5Folder = folders_.sourceRoot + "ie5/";
    choices_.hhUpdFolder = folders_.sourceRoot + "HHUpd/";
    Registration registration(choices_, folders_, ui_, &log_);
    registration.writeMediumLocation();

    if (choices_.installDrawingProgram) checkDrawingProgram();
    if (choices_.installGenerator) checkGenerator();
    // The answers decide what is copied, so the bytes are counted once they are known.
    bytesTotal_ = bytesToCopy();
    written_ = [this](std::uint64_t bytes) { bytesWritten(bytes); };

    // The log lives in the product folder, so the folders made for it are logged once it is open.
    const auto productFolders = makePath(folders_.product);
    log_.open(folders_.product + "UnInst.inf");
    for (const auto& folder : productFolders) log_.append(folder);
    // Group folders are kept so that a Stop can remove those left empty.
    groupFolders_ = makePath(folders_.programGroup);
    for (const auto& folder : groupFolders_) log_.append(folder);

    engineCopy(folders_.sourceRoot + "UnInst.exe", folders_.product + "UnInst.exe");
    registration.installFonts();
    registration.generatorAndDrawingHelpShortcuts();
    if (langOf(ui_) == Lang::Danish)
        engineCopy(folders_.sourceRoot + "Startup.bmp", folders_.product + "Startup.bmp");
    registration.solverHelpShortcut();

    if (choices_.installSolver) {
        installSolver();
        registration.solverShortcut();
        advance(step_);
        registration.solverValues();
    }
    // The uninstall information is registered after the solver and before the generator, whatever
    // is chosen.
    registration.uninstallInformation();
    if (choices_.installGenerator) {
        installGenerator();
        registration.generatorKeys();
        registration.generatorShortcut();
        advance(step_);
    }
    if (choices_.installDrawingProgram) {
        installDrawingProgram();
        registration.drawingShortcut();
        registration.crosswordFileType();
        advance(step_);
        registration.drawingKey();
    }
    registration.programGroup();
    registration.settingsLines();
    registration.uninstallEntry();

    // The bar is forced to the end, whatever steps or bytes were counted.
    progress_ = kProgressMax;
    showProgress();
    view_.openCompletion();
}

void InstallEngine::checkDrawingProgram() {
    // The word list's data file decides the question; its entry is looked up for the drawing
    // program's language.
    const auto* data =
        findEntry(Group::WordList, Role::WordListData, langBit(choices_.drawingProgramLanguage));
    wordListApproved_ = askOverwrite(folders_.sourceRoot + data->onMedium(),
                                     folders_.drawing + data->name, wordListLabel(ui_));
    // A library installed with the drawing program that differs in size from the medium's stops
    // the installation before any file is copied.
    checkLibraries(folders_.drawing, true);
}

void InstallEngine::checkGenerator() {
    // Same library check, then one question per dictionary of the chosen generator language.
    checkLibraries(folders_.generator, false);
    int index = 0;
    const unsigned bit = langBit(choices_.generatorLanguage);
    for (const auto& e : manifest()) {
        if (e.group != Group::GeneratorDictionaries || !(e.languages & bit)) continue;
        const std::string name = e.name;
        dictionaryApproved_[index++] =
            askOverwrite(folders_.mediumDictionary + name, folders_.dictionary + name,
                         "'" + name + "'" + dictionarySuffix(ui_));
    }
}

void InstallEngine::checkLibraries(const std::string& programFolder, bool drawing) {
    for (const char* name : drawing ? drawingProgramLibraries() : generatorLibraries()) {
        const std::string medium = onMedium(folders_.sourceRoot + name);
        const std::string installed = programFolder + name;
        // The installed library is matched without regard to case, as Windows would.
        const std::string present =
            platform::findFileNoCase(programFolder, name).value_or(installed);
        // A size difference is reported as a copy failure of the library, naming the expected
        // installed path.
        if (!sameSize(medium, present)) stopWithCopyFailure(folders_.sourceRoot + name, installed);
    }
}

void InstallEngine::copyGroup(Group group, unsigned languageBit, const std::string& targetFolder,
                              const std::string& mediumFolder) {
    // An entry is copied when it is in the group and its languages share a bit with languageBit;
    // each copy adds step_.
    for (const auto& e : manifest()) {
        if (e.group != group || !(e.languages & languageBit)) continue;
        engineCopy(mediumFolder + e.onMedium(), targetFolder + e.name);
    }
}

void InstallEngine::installSolver() {
    makeLoggedPath(folders_.solver, &log_);
    const auto& root = folders_.sourceRoot;
    copyGroup(Group::SolverProgram, langBit(ui_), folders_.solver, root);
    copyGroup(Group::SolverHelp, langBit(choices_.solverHelpLanguage), folders_.solver, root);
    // The compact solver leaves out the dictionaries.
    if (!choices_.solverCompact)
        copyGroup(Group::SolverDictionaries, langBit(ui_), folders_.solver, root);
}

void InstallEngine::installGenerator() {
    makeLoggedPath(folders_.generator, &log_);
    const auto& root = folders_.sourceRoot;
    const auto& target = folders_.generator;
    const unsigned bit = langBit(choices_.generatorLanguage);
    // Templates add no steps. From the language files on, each copy adds one, and step_ stays 1
    // for the rest of install.
    step_ = 0;
    copyGroup(Group::GeneratorTemplates, AllLanguages, target, root);
    step_ = 1;
    copyGroup(Group::GeneratorLanguage, bit, target, root);
    copyGroup(Group::GeneratorShared, AllLanguages, target, root);
    copyGroup(Group::GeneratorLibraries, AllLanguages, target, root);
    for (int which = 0; which < 2; ++which) {
        const std::string folder = generatorTemplateFolder(choices_.generatorLanguage, which);
        copyWholeFolder(root + folder + "/", target + folder + "/");
    }
    copyWholeFolder(folders_.mediumStorage, folders_.storage);
    makeLoggedPath(folders_.dictionary, &log_);
    int index = 0;
    for (const auto& e : manifest()) {
        if (e.group != Group::GeneratorDictionaries || !(e.languages & bit)) continue;
        // Dictionaries the user declined are skipped, keeping the installed changes.
        if (dictionaryApproved_[index++])
            engineCopy(folders_.mediumDictionary + e.name, folders_.dictionary + e.name);
    }
}

void InstallEngine::installDrawingProgram() {
    makeLoggedPath(folders_.drawing, &log_);
    const auto& root = folders_.sourceRoot;
    const auto& target = folders_.drawing;
    const unsigned bit = langBit(choices_.drawingProgramLanguage);
    copyGroup(Group::DrawingProgram, bit, target, root);
    copyGroup(Group::DrawingFiles, bit, target, root);
    copyDrawingSettings();
    copyGroup(Group::DrawingClueLayouts, AllLanguages, target, root);
    if (wordListApproved_) {
        const auto* data = findEntry(Group::WordList, Role::WordListData, bit);
        const auto* index = findEntry(Group::WordList, Role::WordListIndex, bit);
        // The word list's two files move the bar by five steps before, between and after them.
        advance(5 * step_);
        engineCopy(root + data->onMedium(), target + data->name);
        advance(5 * step_);
        engineCopy(root + index->onMedium(), target + index->name);
        advance(5 * step_);
    }
    copyGroup(Group::DrawingSamples, AllLanguages, target, root);
    const char* letters[] = {"A", "B", "C"};
    for (const char* letter : letters)
        copyWholeFolder(folders_.mediumPictures + letter + "/", folders_.pictures + letter + "/");
    // bmps.ext is copied apart from the picture folders.
    engineCopy(folders_.mediumPictures + "bmps.ext", folders_.pictures + "bmps.ext");
}

void InstallEngine::copyDrawingSettings() {
    const auto* settings = findEntry(Group::DrawingSettings, Role::SettingsFile, AllLanguages);
    // A settings file the drawing program already saved is kept: replacing it with the
    // template would throw away the user's settings. It is still logged for the uninstaller.
    if (auto present = platform::findFileNoCase(folders_.drawing, settings->name)) {
        log_.append(*present);
        advance(step_);
        return;
    }
    engineCopy(folders_.sourceRoot + settings->onMedium(), folders_.drawing + settings->name);
}

}  // namespace engine
