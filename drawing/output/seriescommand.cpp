/*
 * Runs the series command: the dialog's fields become a series request, and the run gets the
 * window's load, image and print steps. These are wrapped so that every status text and the
 * progress box show which file of how many is being handled. The progress callback is the only
 * place where a Cancel can stop the series.
 */
#include "seriescommand.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>
#include <memory>

#include "bunkedialog.h"
#include "platform/messages.h"
#include "seriesrun.h"

namespace output {

// Only the first three characters count, and reading stops at the first non-digit: "1234" gives
// 123, "12a" gives 12, and "" or "a1" gives 0.
int rangeFieldValue(const std::string& text) {
    int value = 0;
    for (std::size_t i = 0; i < text.size() && i < 3 && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

void seriesCommand(const ExportWindow& window, const ExportRun& run, BunkTrans& transfer,
                   const SeriesWindow& seriesWindow) {
    BunkeDialog dialog(transfer, window.widget);
    if (dialog.exec() != QDialog::Accepted) return;
    SeriesRequest request;
    request.inputPattern = transfer.inputPattern;
    request.from = rangeFieldValue(transfer.from);
    request.to = rangeFieldValue(transfer.to);
    request.outputPattern = transfer.outputPattern;
    request.printer = transfer.printer;
    // A printer request needs a print step; without one, the command ends before any file is
    // loaded.
    if (request.printer && !seriesWindow.print) {
        platform::showMessage("Printing is not available in this version", "Multiple print",
                              platform::Icon::Exclamation);
        return;
    }

    // The export's own status texts go after "file n of m", so the series' place stays shown.
    QString fileText;
    ExportWindow exportWindow = window;
    if (window.status) {
        // fileText is captured by reference, so each export text follows the latest "file n of m".
        exportWindow.status = [&](const QString& text) {
            window.status(text.isEmpty() ? fileText : fileText + " - " + text);
        };
    }
    // Modal to the frame, so the window cannot be closed or edited while the series runs.
    std::unique_ptr<QProgressDialog> progressBox;
    SeriesSteps steps;
    steps.beforeFirstLoad = seriesWindow.mayReplace;
    steps.progress = [&](int index, int count, const std::string& path) {
        fileText = QString("file %1 of %2").arg(index).arg(count);
        const QString text = fileText + ": " + QString::fromLocal8Bit(path.c_str());
        // The box is made at the first file, when the count is known; its value counts the files
        // already done, so file 3 of 10 shows 2 of 10.
        if (!progressBox) {
            progressBox = std::make_unique<QProgressDialog>(
                "", "Cancel", 0, count, window.widget ? window.widget->window() : nullptr);
            progressBox->setWindowTitle("Multiple print");
            progressBox->setWindowModality(Qt::WindowModal);
            progressBox->setMinimumDuration(0);
        }
        progressBox->setValue(index - 1);
        progressBox->setLabelText(text);
        if (window.status) window.status(text);
        QCoreApplication::processEvents();  // a Cancel pressed meanwhile arrives here
        return !progressBox->wasCanceled();
    };
    steps.load = seriesWindow.load;
    steps.askImageSettings = [&] { return AskImageSettings(exportWindow, run); };
    steps.writeImage = [&](const std::string& name) {
        return writeWindowImage(exportWindow, run, name);
    };
    steps.print = seriesWindow.print;
    runSeries(request, steps);
    // Once the run ends, an empty text clears the series' status.
    if (window.status) window.status(QString());
}

}  // namespace output
