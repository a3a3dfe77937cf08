/*
 * Builds the custom-setup page: a check box for each program above a group box of language combo
 * boxes, the compact option inside the solver's group, and the space figures at the bottom. Every
 * click or combo choice goes to the wizard, and then showModel reads the whole state back into the
 * widgets, so the wizard decides what is ticked, enabled and selected. The combo boxes are filled
 * once, on the first activation after the wizard reports them filled.
 */
#include "setup/wizard/pages/tfrmcustomsetup.h"

#include <algorithm>

#include "platform/qt/qtcp1252.h"
#include "setup/common/languages.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

namespace {

// Where a language box and its caption go: their object names, which of the three groups holds
// them, and which row within that group.
struct BoxPlace {
    const char* box;
    const char* label;
    int group;  // 0 solver, 1 generator, 2 drawing program
    int row;
};

// Indexed like LanguageBox, so entry i belongs to languageBoxes[i] and languageLabels[i]. The
// solver's rows start at 1 because row 0 holds the compact check box.
const BoxPlace boxPlaces[languageBoxCount] = {
    {"cdMainLanguageSolver", "Label0", 0, 1},
    {"cbOnlineHelpLanguageSolver", "Label2", 0, 2},
    {"cbDictionaryLanguageSolver", "Label1", 0, 3},
    {"cdMainLanguageGenerator", "Label3", 1, 0},
    {"cbOnlineHelpLanguageGenerator", "Label4", 1, 1},
    {"cdMainLanguageVartel", "Label5", 2, 0},
    {"cbOnlineHelpLanguageVartel", "Label6", 2, 1},
};

// Vertical pitch of the rows inside a group; a group of n rows is 8 + n * rowHeight high.
constexpr int rowHeight = 24;

}  // namespace

TfrmCustomSetup::TfrmCustomSetup(Wizard& wizard, QWidget* parent) : TfrmMain(wizard, parent) {
    const WizardTexts& t = uiTexts();
    backButton->show();
    textArea->setGeometry(contentLeft, 8, contentWidth, 20);

    const int boxLeft = contentLeft + 20;
    const int groupWidth = contentWidth - 20;
    auto makeProgram = [&](const char* name, const std::string& text, int y) {
        auto* box = new QCheckBox(platform::qtFromCp1252(text), this);
        box->setObjectName(name);
        box->setGeometry(contentLeft, y, contentWidth, 20);
        box->setChecked(true);
        return box;
    };
    auto makeGroup = [&](const char* name, int y, int rows) {
        auto* group = new QGroupBox(this);
        group->setObjectName(name);
        group->setGeometry(boxLeft, y, groupWidth, 8 + rows * rowHeight);
        return group;
    };
    // The program boxes sit just below the group above them. The solver group with 4 rows is 8 + 4
    // * 24 = 104 high and spans 52 to 156, and the generator box starts at 158.
    solverBox = makeProgram("cbQuenzor", t.custom.solver, 32);
    solverGroup = makeGroup("gbQuenzer", 52, 4);
    generatorBox = makeProgram("cbTomblix", t.custom.generator, 158);
    generatorGroup = makeGroup("gbGenerator", 178, 2);
    drawingProgramBox = makeProgram("cbFerrasol", t.custom.drawingProgram, 234);
    drawingProgramGroup = makeGroup("gbVartel", 254, 2);
    std::array<QGroupBox*, 3> groups{solverGroup, generatorGroup, drawingProgramGroup};

    compactSolverBox = new QCheckBox(platform::qtFromCp1252(t.custom.compact), solverGroup);
    compactSolverBox->setObjectName("cbCompactSolver");
    compactSolverBox->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
    compactSolverBox->setGeometry(8, 4, groupWidth - 16, 20);

    // Caption texts in boxPlaces order; the same three texts repeat across the groups.
    const std::string* labelTexts[languageBoxCount] = {
        &t.custom.mainLanguage, &t.custom.helpLanguage, &t.custom.dictionaryLanguage,
        &t.custom.mainLanguage, &t.custom.helpLanguage, &t.custom.mainLanguage,
        &t.custom.helpLanguage};
    int widestLabel = 0;
    for (int i = 0; i < languageBoxCount; ++i) {
        const BoxPlace& place = boxPlaces[i];
        QGroupBox* group = groups[place.group];
        languageLabels[i] = new QLabel(platform::qtFromCp1252(*labelTexts[i]), group);
        languageLabels[i]->setObjectName(place.label);
        languageLabels[i]->adjustSize();
        // Labels go at 6 + row * 24 and their boxes at 4 + row * 24, so in row 1 the label is at
        // 30 and the box at 28.
        languageLabels[i]->move(8, 6 + place.row * rowHeight);
        // The widest label is taken across all three groups, so every box on the page shares one
        // left edge.
        widestLabel = std::max(widestLabel, languageLabels[i]->width());
        languageBoxes[i] = new QComboBox(group);
        languageBoxes[i]->setObjectName(place.box);
    }
    // The boxes start 5 pixels right of the widest label and keep their right edge.
    const int right = groupWidth - 8;
    for (int i = 0; i < languageBoxCount; ++i) {
        const int left = 8 + widestLabel + 5;
        // For example, with a widest label of 90, each box starts at 103 and reaches groupWidth -
        // 8.
        languageBoxes[i]->setGeometry(left, 4 + boxPlaces[i].row * rowHeight, right - left, 22);
    }

    makeSpaceLabels(this, t);
    // The needed row is at y 308 and the available row at 326, each 18 high.
    placeSpaceLabels(contentLeft, 308, 18, 18);

    setTexts(t.custom.caption, {t.custom.text}, t.buttons);
    // One line of text: the area is as high as that line, with no scroll bar.
    textArea->document()->setDocumentMargin(1);
    textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fitted after setTexts, so the height follows the translated line.
    textArea->setFixedHeight(fittedHeight(textArea));

    // clicked comes only from the user, not from showModel's setChecked calls, so writing the
    // model back never loops into the wizard.
    connect(solverBox, &QCheckBox::clicked, this,
            [this](bool on) { programClicked(Program::Solver, on); });
    connect(generatorBox, &QCheckBox::clicked, this,
            [this](bool on) { programClicked(Program::Generator, on); });
    connect(drawingProgramBox, &QCheckBox::clicked, this,
            [this](bool on) { programClicked(Program::DrawingProgram, on); });
    connect(compactSolverBox, &QCheckBox::clicked, this, [this](bool on) {
        wizard_.setCompactTicked(on);
        // Only the needed figure depends on this option, so the rest of the model is not redrawn.
        neededLabel->setText(platform::qtFromCp1252(wizard_.neededText()));
    });
    for (int i = 0; i < languageBoxCount; ++i) {
        // activated is not emitted by showModel's setCurrentIndex, so a selection written back
        // from the wizard is never sent to it again.
        connect(languageBoxes[i], &QComboBox::activated, this, [this, i](int index) {
            wizard_.selectLanguage(static_cast<LanguageBox>(i), index);
            showModel();
        });
    }
}

void TfrmCustomSetup::programClicked(Program program, bool ticked) {
    wizard_.setProgramTicked(program, ticked);
    showModel();
}

void TfrmCustomSetup::activated() {
    // A box that already has entries is left alone, and nothing is added until the wizard reports
    // the boxes filled. Every box gets the same entry list for the interface language.
    if (languageBoxes[0]->count() == 0 && wizard_.languageBoxesFilled()) {
        for (QComboBox* box : languageBoxes) {
            for (const LanguageEntry& entry : languageEntries(UiLanguage)) {
                box->addItem(platform::qtFromCp1252(entry.name));
            }
        }
    }
    // Runs on every activation, so the page shows the wizard's present state each time it comes
    // up.
    showModel();
}

// Check boxes, enabled groups, combo selections and space labels from the wizard's state.
void TfrmCustomSetup::showModel() {
    const bool solver = wizard_.programTicked(Program::Solver);
    solverBox->setChecked(solver);
    generatorBox->setChecked(wizard_.programTicked(Program::Generator));
    drawingProgramBox->setChecked(wizard_.programTicked(Program::DrawingProgram));
    compactSolverBox->setChecked(wizard_.compactTicked());
    // The solver group follows the solver tick directly, while the other two groups take the
    // wizard's own enabled rule.
    solverGroup->setEnabled(solver);
    generatorGroup->setEnabled(wizard_.programGroupEnabled(Program::Generator));
    drawingProgramGroup->setEnabled(wizard_.programGroupEnabled(Program::DrawingProgram));
    for (int i = 0; i < languageBoxCount; ++i) {
        languageBoxes[i]->setCurrentIndex(wizard_.languageIndex(static_cast<LanguageBox>(i)));
    }
    neededLabel->setText(platform::qtFromCp1252(wizard_.neededText()));
    availableLabel->setText(platform::qtFromCp1252(wizard_.availableText()));
}

}  // namespace wizard::pages
