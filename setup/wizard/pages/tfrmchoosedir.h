#pragma once
// The directory chooser over the destination and setup-type pages: drive list, folder list
// and folder-name field set the destination as they change; Cancel puts back the destination
// the dialog was opened with.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "setup/wizard/core/directorychoice.h"

namespace wizard::pages {

// The folder list: ".." and the subfolders of the current folder; double-click or Enter
// enters one, the arrow keys move between them. The folder is kept as the file system's bytes
// (each entry holds its name's bytes), so a name shown converted still leads to its folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    const std::string& nativeFolder() const { return folder_; }
    // The folder as it is shown.
    QString currentFolder() const;
    // False, keeping the previous folder, for a path that is not absolute.
    bool setCurrentFolder(const std::string& nativeFolder);

signals:
    void folderChanged();

protected:
    // Enter opens the current folder and stops there: the dialog's default button is not pressed.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string folder_;
};

class TfrmChooseDir : public QDialog {
    Q_OBJECT
public:
    TfrmChooseDir(Wizard& wizard, QWidget* parent = nullptr);

    QLabel* instructionLabel;
    QLabel* pathCaption;
    QLabel* pathLabel;
    QLabel* folderNameCaption;
    QLineEdit* folderNameEdit;
    QLabel* folderListCaption;
    FolderList* folderList;
    QLabel* currentFolderLabel;  // the folder list's folder, whole
    QLabel* driveCaption;
    QComboBox* driveBox;
    QLabel* freeSpaceCaption;
    QLabel* freeSpaceLabel;
    QPushButton* okButton;
    QPushButton* cancelButton;

public slots:
    void reject() override;  // Cancel and Escape

protected:
    void showEvent(QShowEvent* event) override;

private:
    void changed();
    void showDriveOf(const std::string& folder);
    void driveChosen(int index);

    DirectoryChoice choice_;
};

}  // namespace wizard::pages
