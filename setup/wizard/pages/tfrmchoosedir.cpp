#include "setup/wizard/pages/tfrmchoosedir.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStorageInfo>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/paths.h"
#include "platform/qt/qtcp1252.h"
#include "setup/common/systemlookups.h"
#include "setup/wizard/pages/shownpath.h"

namespace wizard::pages {

namespace {

constexpr int kNameRole = Qt::UserRole;  // an entry's name as the file system holds it

// "/a/b/.." and "/a/./b" as the folders they name; the bytes of every name are kept.
std::string cleanFolder(const std::string& folder) {
    return platform::absoluteNormalPath(folder, "/");
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        setCurrentFolder(folder_ + "/" + item->data(kNameRole).toByteArray().toStdString());
    });
}

QString FolderList::currentFolder() const { return qtFromNative(folder_); }

bool FolderList::setCurrentFolder(const std::string& nativeFolder) {
    if (nativeFolder.empty() || nativeFolder.front() != '/') return false;
    const std::string clean = cleanFolder(nativeFolder);
    // A folder that does not exist yet is allowed: the installation creates it.
    clear();
    auto add = [this](const std::string& name) {
        auto* item = new QListWidgetItem(qtFromNative(name), this);
        item->setData(kNameRole, QByteArray::fromStdString(name));
    };
    if (clean != "/") add("..");
    // Hidden folders stay out of the list, as a file manager shows a folder.
    std::vector<std::string> names = listSubfolders(clean);
    std::erase_if(names, [](const std::string& name) { return name.front() == '.'; });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return qtFromNative(a) < qtFromNative(b);
    });
    for (const std::string& name : names) add(name);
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
    folderNameEdit->setText(qtFromNative(c.productFolder));
    folderList->setCurrentFolder(c.destinationBase);  // an error keeps the folder
    showDriveOf(folderList->nativeFolder());

    connect(folderNameEdit, &QLineEdit::textChanged, this, &TfrmChooseDir::changed);
    connect(folderList, &FolderList::folderChanged, this, [this] {
        showDriveOf(folderList->nativeFolder());
        changed();
    });
    connect(driveBox, &QComboBox::activated, this, &TfrmChooseDir::driveChosen);
    choice_.setReady();
}

void TfrmChooseDir::changed() {
    if (!choice_.ready()) return;
    // The path goes on as the file system's bytes; only the labels convert it.
    choice_.changed(folderList->nativeFolder(), nativeFromQt(folderNameEdit->text()));
    freeSpaceLabel->setText(platform::qtFromCp1252(choice_.freeSpaceText()));
    pathLabel->setText(qtFromNative(choice_.fullPathText()));
    pathLabel->setToolTip(qtFromNative(choice_.wholeDestination()));
    const QString folder = folderList->currentFolder();
    currentFolderLabel->setText(folder);
    folderList->setToolTip(folder);
    driveBox->setToolTip(driveBox->currentText());
}

// The drive list shows the mounted volume that holds the folder (or its nearest existing
// parent, since the destination need not exist yet).
void TfrmChooseDir::showDriveOf(const std::string& folder) {
    std::filesystem::path existing(folder);
    std::error_code error;
    while (existing.has_relative_path() && !std::filesystem::exists(existing, error)) {
        existing = existing.parent_path();
    }
    const int index =
        driveBox->findText(QStorageInfo(QFile::decodeName(existing.c_str())).rootPath());
    if (index >= 0) driveBox->setCurrentIndex(index);
}

// A volume whose root cannot be read brings back the system volume, silently.
void TfrmChooseDir::driveChosen(int index) {
    QString root = driveBox->itemText(index);
    if (!QDir(root).isReadable()) {
        root = "/";
        driveBox->setCurrentIndex(std::max(0, driveBox->findText(root)));
    }
    folderList->setCurrentFolder(QFile::encodeName(root).toStdString());
}

void TfrmChooseDir::showEvent(QShowEvent* event) {
    changed();
    choice_.activate();
    QDialog::showEvent(event);
}

void TfrmChooseDir::reject() {
    folderNameEdit->setText(qtFromNative(choice_.rememberedFolderName()));
    folderList->setCurrentFolder(choice_.rememberedFolder());
    QDialog::reject();
}

}  // namespace wizard::pages
