/*
 * Runs the setup pages as a stack of Page values. next and back pick the following page from the
 * one in front; show pushes it and backTo cuts the stack back to it. Both call activate, which
 * fills a page's state on its first showing or, for the setup-type page, rewrites the program
 * flags on every showing. Ticks, language boxes and the group field keep the user's input between
 * visits, and each Next copies it into choices_ only once that page's checks pass.
 */
#include "setup/wizard/core/wizard.h"

#include <algorithm>

#include "platform/cp1252.h"
#include "setup/common/languages.h"
#include "setup/common/pathtext.h"
#include "setup/common/wizardmessages.h"
#include "setup/wizard/core/destination.h"

namespace wizard {

namespace {

// German builds skip the destination page: Welcome's Next leads to the setup type, and the setup
// type's Back returns to Welcome.
bool isGermanBuild() { return knownLanguage(UiLanguage) == German; }

bool movesTogether(LanguageBox box) {
    return box == LanguageBox::GeneratorMain || box == LanguageBox::GeneratorHelp ||
           box == LanguageBox::DrawingMain || box == LanguageBox::DrawingHelp;
}

}  // namespace

Wizard::Wizard(const WizardSystem& system) : system_(system) {
    // The backdrop sets the two program languages; the destination page the default place;
    // the program-group page its default name.
    choices_.generatorLanguage = UiLanguage;
    choices_.drawingProgramLanguage = UiLanguage;
    // The default names are the build's 1252 texts; the choices hold file-system names.
    setDestination(system_.programFilesFolder(), nativeName(uiTexts().defaultProductFolder));
    folderField_ = nativeName(uiTexts().defaultProgramGroup);
}

void Wizard::start() {
    stack_.clear();
    show(Page::Welcome);
}

bool Wizard::hasCancel(Page page) {
    switch (page) {
        case Page::Welcome:
        case Page::Destination:
        case Page::SetupType:
        case Page::Custom:
        case Page::ProgramGroup:
        case Page::Summary:
            return true;
        default:
            return false;
    }
}

void Wizard::show(Page page) {
    stack_.push_back(page);
    activate(page);
}

// Back returns to the page still open below; when the page is not on the stack (the program
// group reached from the destination page goes back to the setup type) it replaces the
// current page.
void Wizard::backTo(Page page) {
    // Keeps the first match and drops every page above it: [Welcome, SetupType, Custom,
    // ProgramGroup] with backTo(SetupType) leaves [Welcome, SetupType].
    auto it = std::find(stack_.begin(), stack_.end(), page);
    if (it != stack_.end()) {
        stack_.erase(it + 1, stack_.end());
    } else {
        // Otherwise the page in front is swapped: [Welcome, Destination, ProgramGroup] becomes
        // [Welcome, Destination, SetupType].
        stack_.pop_back();
        stack_.push_back(page);
    }
    // Runs on both paths, so going back to the setup type rewrites the program flags.
    activate(page);
}

void Wizard::activate(Page page) {
    switch (page) {
        case Page::SetupType:
            applySetupType();
            break;
        case Page::Custom:
            // Only the first visit fills the boxes: every index goes from -1 to 0 and the solver
            // languages fall back to the build's; later visits keep the user's choices.
            if (!boxesFilled_) {
                readCustomChoice();
                boxIndex_.fill(0);
                boxesFilled_ = true;
                choices_.solverMainLanguage = UiLanguage;
                choices_.solverHelpLanguage = UiLanguage;
                choices_.solverDictionaryLanguage = UiLanguage;
            }
            break;
        case Page::ProgramGroup:
            if (!groupsRead_) {
                groupsRead_ = true;
                choices_.startMenuPrograms = system_.startMenuProgramsFolder();
                // An empty folder becomes the bare separator and any other ends in one, so group
                // names can be appended. The list is read once and not refreshed on later visits.
                if (choices_.startMenuPrograms.empty() ||
                    choices_.startMenuPrograms.back() != system_.separator()) {
                    choices_.startMenuPrograms += system_.separator();
                }
                existingGroups_ = system_.subfolders(choices_.startMenuPrograms);
            }
            break;
        default:
            break;
    }
}

void Wizard::next() {
    // Before start() the stack is empty, so Next does nothing although current() reports Welcome.
    if (ended_ || stack_.empty()) return;
    switch (current()) {
        case Page::Welcome:
            show(isGermanBuild() ? Page::SetupType : Page::Destination);
            break;
        case Page::Destination:
            // From the destination page only the drawing program is installed, with every language
            // set to the build's.
            choices_.installSolver = false;
            choices_.solverCompact = false;
            choices_.installGenerator = false;
            choices_.installDrawingProgram = true;
            choices_.drawingProgramLanguage = UiLanguage;
            choices_.generatorLanguage = UiLanguage;
            choices_.solverHelpLanguage = UiLanguage;
            choices_.solverMainLanguage = UiLanguage;
            choices_.solverDictionaryLanguage = UiLanguage;
            show(Page::ProgramGroup);
            break;
        case Page::SetupType:
            if (setupTypeNext()) {
                show(setupType_ == SetupType::Custom ? Page::Custom : Page::ProgramGroup);
            }
            break;
        case Page::Custom:
            if (customNext()) show(Page::ProgramGroup);
            break;
        case Page::ProgramGroup:
            // Next and Back both copy the field, so the summary and a later visit see what was
            // typed.
            choices_.programFolder = folderField_;
            show(Page::Summary);
            break;
        case Page::Summary:
            // Copying is pushed before run() is called; Complete follows only when run() returns
            // true, and on false the wizard ends with Copying still in front.
            if (!copyingStep_) break;
            show(Page::Copying);
            if (copyingStep_->run(choices_)) {
                show(Page::Complete);
            } else {
                ended_ = true;
            }
            break;
        case Page::Complete:
            finish();
            break;
        case Page::Copying:
            break;
    }
}

void Wizard::back() {
    if (ended_ || stack_.empty()) return;
    switch (current()) {
        case Page::Destination:
            backTo(Page::Welcome);
            break;
        case Page::SetupType:
            backTo(isGermanBuild() ? Page::Welcome : Page::Destination);
            break;
        case Page::Custom:
            backTo(Page::SetupType);
            break;
        case Page::ProgramGroup:
            choices_.programFolder = folderField_;
            backTo(setupType_ == SetupType::Custom ? Page::Custom : Page::SetupType);
            break;
        case Page::Summary:
            backTo(Page::ProgramGroup);
            break;
        default:
            break;  // the welcome, copying and completion pages have no Back
    }
}

void Wizard::finish() {
    ended_ = true;
    finished_ = true;
}

bool Wizard::setupTypeNext() {
    // The solver languages are reset on every path; a custom setup sets them again on the custom
    // page's Next.
    choices_.solverMainLanguage = UiLanguage;
    choices_.solverHelpLanguage = UiLanguage;
    choices_.solverDictionaryLanguage = UiLanguage;
    if (setupType_ == SetupType::Custom) return true;  // the custom page checks the space
    if (!spaceSuffices()) {
        showNotEnoughSpaceMessage();
        return false;
    }
    return true;
}

bool Wizard::customNext() {
    if (!spaceSuffices()) {
        showNotEnoughSpaceMessage();
        return false;
    }
    // Space is checked first, so with neither enough space nor a ticked program only the space
    // message appears.
    if (std::none_of(ticked_.begin(), ticked_.end(), [](bool t) { return t; })) {
        showNoProgramMessage();
        return false;
    }
    // The generator's and drawing program's help boxes are not read; selectLanguage keeps them on
    // the same index as the main boxes, so both programs' languages come from one index.
    auto code = [&](LanguageBox box) { return languageOfEntry(UiLanguage, languageIndex(box)); };
    choices_.solverMainLanguage = code(LanguageBox::SolverMain);
    choices_.solverDictionaryLanguage = code(LanguageBox::SolverDictionary);
    choices_.solverHelpLanguage = code(LanguageBox::SolverHelp);
    choices_.generatorLanguage = code(LanguageBox::GeneratorMain);
    choices_.drawingProgramLanguage = code(LanguageBox::DrawingMain);
    return true;
}

bool Wizard::spaceSuffices() const {
    return enoughSpace(system_.freeSpaceMb(choices_), neededSpaceMb());
}

void Wizard::selectSetupType(SetupType type) {
    setupType_ = type;
    // With another page in front only setupType_ changes; activate applies it once the setup-type
    // page shows.
    if (current() == Page::SetupType) applySetupType();
}

void Wizard::applySetupType() {
    switch (setupType_) {
        case SetupType::Typical:
        case SetupType::Compact:
            choices_.installSolver = true;
            choices_.solverCompact = setupType_ == SetupType::Compact;
            choices_.installGenerator = true;
            choices_.installDrawingProgram = true;
            break;
        case SetupType::Custom:
            readCustomChoice();
            break;
    }
}

void Wizard::readCustomChoice() {
    choices_.installSolver = programTicked(Program::Solver);
    // Compact needs the solver ticked too: compact ticked without the solver gives solverCompact
    // false.
    choices_.solverCompact = programTicked(Program::Solver) && compactTicked_;
    choices_.installGenerator = programTicked(Program::Generator);
    choices_.installDrawingProgram = programTicked(Program::DrawingProgram);
}

void Wizard::setProgramTicked(Program program, bool ticked) {
    ticked_[static_cast<int>(program)] = ticked;
    // The flags follow every tick at once, whichever page is in front.
    readCustomChoice();
}

void Wizard::setCompactTicked(bool ticked) {
    compactTicked_ = ticked;
    readCustomChoice();
}

void Wizard::selectLanguage(LanguageBox box, int index) {
    boxIndex_[static_cast<int>(box)] = index;
    // A solver box moves alone; choosing in any of the four other boxes puts all four on that
    // index.
    if (!movesTogether(box)) return;
    for (LanguageBox other : {LanguageBox::GeneratorMain, LanguageBox::GeneratorHelp,
                              LanguageBox::DrawingMain, LanguageBox::DrawingHelp}) {
        boxIndex_[static_cast<int>(other)] = index;
    }
}

void Wizard::chooseExistingGroup(int index) {
    // Any index outside the list, -1 included, changes nothing.
    if (index < 0 || index >= static_cast<int>(existingGroups_.size())) return;
    folderField_ = existingGroups_[index];
}

Lines Wizard::summaryLines() const {
    const WizardTexts& t = uiTexts();
    auto text = [](const std::string& cp1252) { return platform::cp1252ToUtf8(cp1252); };
    // typeNames is indexed by the enum's value, which follows the radio group's order: Typical 0,
    // Custom 1, Compact 2.
    return {text(t.summary.typeLabel),
            "   " + text(t.setupType.typeNames[static_cast<int>(setupType_)]),
            "",
            text(t.summary.directoryLabel),
            "   " + displayText(choices_.destinationBase + choices_.productFolder),
            "",
            text(t.summary.folderLabel),
            "   " + displayText(choices_.programFolder)};
}

double Wizard::neededSpaceMb() const { return wizard::neededSpaceMb(choices_, system_.probes()); }

std::string Wizard::neededText() const { return formatNeededSpace(neededSpaceMb()); }

std::string Wizard::availableText() const {
    return wizard::availableText(system_.freeSpaceMb(choices_), uiTexts().enough);
}

std::string Wizard::shortDestination() const {
    return wizard::shortDestination(choices_, 30, system_.separator());
}

void Wizard::setDestination(const std::string& directory, const std::string& name) {
    wizard::setDestination(choices_, directory, name, system_.separator(),
                           system_.currentDirectory());
}

}  // namespace wizard
