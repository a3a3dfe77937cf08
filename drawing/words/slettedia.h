#pragma once
// The file-name dialog (resource 8): the names of the two collect files, each with "Browse...".
#include <QDialog>
#include <functional>
#include <string>

#include "drawing/words/collectfilenames.h"

class QLineEdit;

namespace words {

class slettedia : public QDialog {
    Q_OBJECT
public:
    // Browse: proposed name in, chosen path out ("" when the file dialog was cancelled).
    using Browse = std::function<QString(const QString& proposed)>;

    // OK stores both edits into `names`; Cancel leaves them.
    slettedia(CollectFileNames& names, std::string startDir, QWidget* parent, Browse browse = {});

private:
    CollectFileNames& names_;
    QLineEdit* list1_;
    QLineEdit* list2_;
};

// The file dialog of a "Browse..." button, starting in `startDir`.
QString browseCollectFile(const std::string& startDir, const QString& proposed, QWidget* parent);

// Runs the dialog modally.
void defineCollectFileNames(CollectFileNames& names, const std::string& startDir, QWidget* parent);

}  // namespace words
