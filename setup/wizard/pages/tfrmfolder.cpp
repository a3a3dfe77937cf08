#include "setup/wizard/pages/tfrmfolder.h"

#include <QSignalBlocker>

#include "platform/qt/qtcp1252.h"
#include "setup/wizard/pages/shownpath.h"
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
    programFolderEdit = new QLineEdit(qtFromNative(wizard.programFolderField()), this);
    programFolderEdit->setObjectName("edProgramFolder");
    programFolderEdit->setGeometry(contentLeft, y + 20, contentWidth, 24);
    existingFoldersCaption = new QLabel(platform::qtFromCp1252(t.programGroup.listLabel), this);
    existingFoldersCaption->setObjectName("lbExistingFolders");
    existingFoldersCaption->setGeometry(contentLeft, y + 50, contentWidth, 18);
    programFolderList = new QListWidget(this);
    programFolderList->setObjectName("lbExcistingProgramFolders");
    y += 70;
    programFolderList->setGeometry(contentLeft, y, contentWidth, pageHeight - 60 - y);

    // Every letter typed stays, in UTF-8: a group name is a folder name, not 1252 text.
    connect(programFolderEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { wizard_.setProgramFolderField(nativeFromQt(text)); });
    connect(programFolderList, &QListWidget::itemDoubleClicked, this, [this] {
        wizard_.chooseExistingGroup(programFolderList->currentRow());
        // The chosen group keeps its folder's bytes, even where they are shown converted.
        const QSignalBlocker keepChosenName(programFolderEdit);
        programFolderEdit->setText(qtFromNative(wizard_.programFolderField()));
    });
}

void TfrmFolder::activated() {
    // The model reads the groups once; the list follows it.
    if (programFolderList->count() == 0) {
        for (const std::string& group : wizard_.existingGroups()) {
            programFolderList->addItem(qtFromNative(group));
        }
    }
}

}  // namespace wizard::pages
