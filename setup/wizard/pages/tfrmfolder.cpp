#include "setup/wizard/pages/tfrmfolder.h"

#include "platform/qt/qtcp1252.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

TfrmFolder::TfrmFolder(Wizard& wizard, QWidget* parent) : TfrmMain(wizard, parent) {
    const WizardTexts& t = uiTexts();
    backButton->show();
    setTexts(t.programGroup.caption, t.programGroup.lines, t.buttons);
    // The text keeps every line; the list below takes what is left.
    textArea->setGeometry(contentLeft, 12, contentWidth, 100);
    textArea->setFixedHeight(fittedHeight(textArea));
    int y = textArea->geometry().bottom() + 5;
    programFolderCaption = new QLabel(platform::qtFromCp1252(t.programGroup.nameLabel), this);
    programFolderCaption->setObjectName("lbProgramFolder");
    programFolderCaption->setGeometry(contentLeft, y, contentWidth, 18);
    programFolderEdit = new QLineEdit(platform::qtFromCp1252(wizard.programFolderField()), this);
    programFolderEdit->setObjectName("edProgramFolder");
    programFolderEdit->setGeometry(contentLeft, y + 20, contentWidth, 24);
    existingFoldersCaption = new QLabel(platform::qtFromCp1252(t.programGroup.listLabel), this);
    existingFoldersCaption->setObjectName("lbExistingFolders");
    existingFoldersCaption->setGeometry(contentLeft, y + 50, contentWidth, 18);
    programFolderList = new QListWidget(this);
    programFolderList->setObjectName("lbExcistingProgramFolders");
    y += 70;
    programFolderList->setGeometry(contentLeft, y, contentWidth, pageHeight - 60 - y);

    connect(programFolderEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        wizard_.setProgramFolderField(platform::cp1252FromQt(text));
    });
    connect(programFolderList, &QListWidget::itemDoubleClicked, this, [this] {
        wizard_.chooseExistingGroup(programFolderList->currentRow());
        programFolderEdit->setText(platform::qtFromCp1252(wizard_.programFolderField()));
    });
}

void TfrmFolder::activated() {
    // The model reads the groups once; the list follows it.
    if (programFolderList->count() == 0) {
        for (const std::string& group : wizard_.existingGroups()) {
            programFolderList->addItem(platform::qtFromCp1252(group));
        }
    }
}

}  // namespace wizard::pages
