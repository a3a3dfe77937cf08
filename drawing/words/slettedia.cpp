/*
 * Lets the user edit the names of two collect files in a modal dialog. Each field has a Browse
 * button that opens a save-mode file dialog and fills in the chosen path. Only OK writes both
 * field texts back into the `CollectFileNames` held by reference; Cancel leaves it unchanged.
 * `defineCollectFileNames` builds the dialog with the default browser and runs it.
 */
#include "drawing/words/slettedia.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "drawing/words/dialogbutton.h"
#include "platform/qt/titleroom.h"

namespace words {
namespace {

constexpr int kEditChars = 511;

QLineEdit* edit(const std::string& name, int id, QWidget* parent) {
    auto* e = new QLineEdit(QString::fromStdString(name), parent);
    e->setObjectName(QStringLiteral("edit%1").arg(id));
    // Both fields are capped at 511 characters, so neither a typed nor a browsed name can be
    // longer.
    e->setMaxLength(kEditChars);
    e->setMinimumWidth(360);
    return e;
}

}  // namespace

// An empty QString means the chooser was cancelled or returned no file. A name typed without a
// suffix gets ".txt", and picking an existing file asks no overwrite question.
QString browseCollectFile(const std::string& startDir, const QString& proposed, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Choose file to collect words"),
                       QString::fromStdString(startDir));
    dialog.setNameFilters({QStringLiteral("Tekst (*.txt)"), QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

slettedia::slettedia(CollectFileNames& names, std::string startDir, QWidget* parent, Browse browse)
    : QDialog(parent), names_(names) {
    setWindowTitle(QStringLiteral("Choose names on the files to collect word to deleting"));
    setObjectName(QStringLiteral("slettedia8"));
    // The default browser is used only when the caller passes none. It keeps its own copy of
    // `startDir`, because the lambda outlives the constructor.
    if (!browse)
        browse = [this, dir = std::move(startDir)](const QString& proposed) {
            return browseCollectFile(dir, proposed, this);
        };
    list1_ = edit(names.list1, 105, this);
    list2_ = edit(names.list2, 102, this);
    auto* browse1 = dialogButton("Browse...", 103, this);
    auto* browse2 = dialogButton("Browse...", 106, this);
    auto* ok = dialogButton("OK", 1, this);
    auto* cancel = dialogButton("Cancel", 2, this);
    auto* help = dialogButton("Help", 9, this);
    ok->setDefault(true);
    // Each Browse button proposes its own field's current text, so the chooser opens on that name.
    // An empty answer leaves the field as it was.
    for (auto [b, e] : {std::pair{browse1, list1_}, std::pair{browse2, list2_}})
        connect(b, &QPushButton::clicked, this, [browse, target = e] {
            const QString chosen = browse(target->text());
            if (!chosen.isEmpty()) target->setText(chosen);
        });
    // `names_` changes only here, and only after OK.
    connect(ok, &QPushButton::clicked, this, [this] {
        // File names, so UTF-8 as the system spells them, not the 1252 of the program's texts.
        names_.set(list1_->text().toStdString(), list2_->text().toStdString());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Filename for collect list 1"), this), 0, 0, 1, 3);
    layout->addWidget(list1_, 1, 0, 1, 3);
    layout->addWidget(browse1, 2, 2);
    layout->addWidget(new QLabel(QStringLiteral("Filename for collect list 2"), this), 3, 0, 1, 3);
    layout->addWidget(list2_, 4, 0, 1, 3);
    layout->addWidget(browse2, 5, 2);
    layout->addWidget(ok, 6, 0);
    layout->addWidget(cancel, 6, 1);
    layout->addWidget(help, 6, 2);
    platform::makeRoomForTitle(*this);
}

void defineCollectFileNames(CollectFileNames& names, const std::string& startDir, QWidget* parent) {
    slettedia dialog(names, startDir, parent);
    // The result of `exec` is ignored because only the OK handler changes `names`.
    dialog.exec();
}

}  // namespace words
