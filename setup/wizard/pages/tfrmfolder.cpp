#include "setup/wizard/pages/tfrmfolder.h"

#include "setup/wizard/pages/qtext.h"
#include "setup/wizard/pages/textfit.h"

namespace wizard::pages {

TfrmFolder::TfrmFolder(Wizard& wizard, QWidget* parent) : TfrmMain(wizard, parent) {
    const WizardTexts& t = uiTexts();
    btnBack->show();
    setTexts(t.programGroup.caption, t.programGroup.lines, t.buttons);
    // The text keeps every line; the list below takes what is left.
    Memo1->setGeometry(contentLeft, 12, contentWidth, 100);
    Memo1->setFixedHeight(fittedHeight(Memo1));
    int y = Memo1->geometry().bottom() + 5;
    lbProgramFolder = new QLabel(q(t.programGroup.nameLabel), this);
    lbProgramFolder->setObjectName("lbProgramFolder");
    lbProgramFolder->setGeometry(contentLeft, y, contentWidth, 18);
    edProgramFolder = new QLineEdit(q(wizard.programFolderField()), this);
    edProgramFolder->setObjectName("edProgramFolder");
    edProgramFolder->setGeometry(contentLeft, y + 20, contentWidth, 24);
    lbExistingFolders = new QLabel(q(t.programGroup.listLabel), this);
    lbExistingFolders->setObjectName("lbExistingFolders");
    lbExistingFolders->setGeometry(contentLeft, y + 50, contentWidth, 18);
    lbExcistingProgramFolders = new QListWidget(this);
    lbExcistingProgramFolders->setObjectName("lbExcistingProgramFolders");
    y += 70;
    lbExcistingProgramFolders->setGeometry(contentLeft, y, contentWidth, pageHeight - 60 - y);

    connect(edProgramFolder, &QLineEdit::textChanged, this,
            [this](const QString& text) { wizard_.setProgramFolderField(fromQ(text)); });
    connect(lbExcistingProgramFolders, &QListWidget::itemDoubleClicked, this, [this] {
        wizard_.chooseExistingGroup(lbExcistingProgramFolders->currentRow());
        edProgramFolder->setText(q(wizard_.programFolderField()));
    });
}

void TfrmFolder::activated() {
    // The model reads the groups once; the list follows it.
    if (lbExcistingProgramFolders->count() == 0) {
        for (const std::string& group : wizard_.existingGroups()) {
            lbExcistingProgramFolders->addItem(q(group));
        }
    }
}

}  // namespace wizard::pages
