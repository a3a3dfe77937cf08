#include "setup/wizard/pages/tfrmchoosedir.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>

#include "platform/qt/qtcp1252.h"

namespace wizard::pages {

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        setCurrentFolder(QDir::cleanPath(folder_ + "/" + item->text()));
    });
}

bool FolderList::setCurrentFolder(const QString& folder) {
    if (!QDir::isAbsolutePath(folder)) return false;
    QString clean = QDir::cleanPath(folder);
    // A folder that does not exist yet is allowed: the installation creates it.
    clear();
    if (clean != "/") addItem("..");
    QDir dir(clean);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        addItem(name);
    }
    // A current row from the start, so the arrow keys move from the top of the list.
    if (count() > 0) setCurrentRow(0, QItemSelectionModel::NoUpdate);
    const bool same = clean == folder_;
    folder_ = clean;
    if (!same) emit folderChanged();
    return true;
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QListWidgetItem* item = currentItem()) emit itemActivated(item);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

TfrmChooseDir::TfrmChooseDir(Wizard& wizard, QWidget* parent) : QDialog(parent), choice_(wizard) {
    setObjectName("TfrmChooseDir");
    const WizardTexts& t = uiTexts();
    setWindowTitle(platform::qtFromCp1252(t.chooser.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(460, 410);

    auto label = [this](const char* name, const std::string& text, int x, int y, int w) {
        auto* l = new QLabel(platform::qtFromCp1252(text), this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 18);
        return l;
    };
    instructionLabel = label("lbInstruction", t.chooser.instruction, 12, 10, 436);
    instructionLabel->setWordWrap(true);
    instructionLabel->setFixedHeight(40);
    pathCaption = label("lbPath", t.chooser.pathLabel, 12, 56, 100);
    pathCaption->adjustSize();
    pathLabel = new QLabel(this);
    pathLabel->setObjectName("lbFullPath");
    QFont bold = pathLabel->font();
    bold.setBold(true);
    pathLabel->setFont(bold);
    pathLabel->setGeometry(pathCaption->x() + pathCaption->width() + 4, 56,
                           420 - pathCaption->width(), 18);

    folderNameCaption = label("lbFolderName", t.chooser.folderNameLabel, 12, 82, 250);
    folderNameEdit = new QLineEdit(this);
    folderNameEdit->setObjectName("edXWordFolder");
    folderNameEdit->setGeometry(12, 100, 250, 24);
    folderListCaption = label("lbDirectory", t.chooser.folderListLabel, 12, 130, 250);
    folderList = new FolderList(this);
    folderList->setObjectName("DirectoryListBox1");
    folderList->setGeometry(12, 148, 250, 150);
    // The path label and the drive list shorten long paths: the folder is shown whole here.
    currentFolderLabel = new QLabel(this);
    currentFolderLabel->setObjectName("lbCurrentFolder");
    currentFolderLabel->setWordWrap(true);
    currentFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    currentFolderLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    currentFolderLabel->setGeometry(12, 302, 436, 56);
    driveCaption = label("lbDrive", t.chooser.driveLabel, 276, 130, 170);
    driveBox = new QComboBox(this);
    driveBox->setObjectName("DriveComboBox1");
    driveBox->setGeometry(276, 148, 170, 24);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            driveBox->addItem(volume.rootPath());
            driveBox->setItemData(driveBox->count() - 1, volume.rootPath(), Qt::ToolTipRole);
        }
    }
    // The open list is as wide as its longest root, even where the closed box cuts it.
    driveBox->view()->setMinimumWidth(driveBox->view()->sizeHintForColumn(0) + 24);
    freeSpaceCaption = label("lbSpace", t.chooser.freeSpaceLabel, 276, 186, 170);
    freeSpaceLabel = new QLabel(this);
    freeSpaceLabel->setObjectName("lbSpaceAvailable");
    freeSpaceLabel->setGeometry(276, 206, 170, 18);

    okButton = new QPushButton(platform::qtFromCp1252(t.chooser.ok), this);
    okButton->setObjectName("btnOK");
    okButton->setGeometry(260, 370, 90, 28);
    okButton->setDefault(true);
    cancelButton = new QPushButton(platform::qtFromCp1252(t.chooser.cancel), this);
    cancelButton->setObjectName("btnCancelx");
    cancelButton->setGeometry(358, 370, 90, 28);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &TfrmChooseDir::reject);

    const SetupChoices& c = wizard.choices();
    folderNameEdit->setText(platform::qtFromCp1252(c.productFolder));
    folderList->setCurrentFolder(
        platform::qtFromCp1252(c.destinationBase));  // an error keeps the folder
    showDriveOf(folderList->currentFolder());

    connect(folderNameEdit, &QLineEdit::textChanged, this, &TfrmChooseDir::changed);
    connect(folderList, &FolderList::folderChanged, this, [this] {
        showDriveOf(folderList->currentFolder());
        changed();
    });
    connect(driveBox, &QComboBox::activated, this, &TfrmChooseDir::driveChosen);
    choice_.setReady();
}

void TfrmChooseDir::changed() {
    if (!choice_.ready()) return;
    choice_.changed(platform::cp1252FromQt(folderList->currentFolder()),
                    platform::cp1252FromQt(folderNameEdit->text()));
    freeSpaceLabel->setText(platform::qtFromCp1252(choice_.freeSpaceText()));
    pathLabel->setText(platform::qtFromCp1252(choice_.fullPathText()));
    pathLabel->setToolTip(platform::qtFromCp1252(choice_.wholeDestination()));
    const QString folder = folderList->currentFolder();
    currentFolderLabel->setText(folder);
    folderList->setToolTip(folder);
    driveBox->setToolTip(driveBox->currentText());
}

// The drive list shows the mounted volume that holds the folder (or its nearest existing
// parent, since the destination need not exist yet).
void TfrmChooseDir::showDriveOf(const QString& folder) {
    QString existing = folder;
    while (!existing.isEmpty() && !QFileInfo::exists(existing) && existing != "/") {
        existing = QFileInfo(existing).path();
    }
    const int index = driveBox->findText(QStorageInfo(existing).rootPath());
    if (index >= 0) driveBox->setCurrentIndex(index);
}

// A volume whose root cannot be read brings back the system volume, silently.
void TfrmChooseDir::driveChosen(int index) {
    QString root = driveBox->itemText(index);
    if (!QDir(root).isReadable()) {
        root = "/";
        driveBox->setCurrentIndex(std::max(0, driveBox->findText(root)));
    }
    folderList->setCurrentFolder(root);
}

void TfrmChooseDir::showEvent(QShowEvent* event) {
    changed();
    choice_.activate();
    QDialog::showEvent(event);
}

void TfrmChooseDir::reject() {
    folderNameEdit->setText(platform::qtFromCp1252(choice_.rememberedFolderName()));
    folderList->setCurrentFolder(platform::qtFromCp1252(choice_.rememberedFolder()));
    QDialog::reject();
}

}  // namespace wizard::pages
