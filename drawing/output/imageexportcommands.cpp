/*
 * Runs the image-export dialog for a crossword window and writes the picture. runDialog gives a
 * TiffDiaModel the run's export settings and facts read off the window's view, shows TiffDia over
 * the window, and on OK has the model apply its fields. imageFileCommand passes the resulting name
 * to writeWindowImage. That function suspends the window's redraw, reports progress through the
 * status callback and tells whether WriteCrosswordImage wrote the file.
 */
#include "imageexportcommands.h"

#include <QCoreApplication>
#include <QWidget>

#include "drawing/render/paintgrid.h"
#include "tiffdia.h"
#include "tiffdiamodel.h"
#include "writecrosswordimage.h"

namespace output {

namespace {

ExportWindowFacts factsOf(const ExportWindow& window, double squeeze) {
    const render::CrosswordView& view = *window.view;
    ExportWindowFacts facts;
    facts.columns = view.doc.dimensions().width;
    facts.rows = view.doc.dimensions().height;
    facts.squeeze = squeeze;
    facts.zoom = view.zoom;
    // The square height is the one the grid gets when laid out for the window's client height.
    facts.squareHeight = render::GridExtent(view, window.clientHeight).square.height;
    facts.clientWidth = window.clientWidth;
    return facts;
}

// Runs the dialog; on OK applies its fields and returns the completed file name.
bool runDialog(const ExportWindow& window, const ExportRun& run, double squeeze,
               std::string& fileName) {
    TiffDiaModel model(run.exportSettings, factsOf(window, squeeze));
    model.open();
    TiffDia dialog(model, window.widget);
    if (dialog.exec() != QDialog::Accepted) return false;
    // apply receives the view's current zoom and returns the file name as completed by the model.
    fileName = model.apply(window.view->zoom);
    return true;
}

}  // namespace

void imageFileCommand(const ExportWindow& window, const ExportRun& run) {
    std::string fileName;
    if (!runDialog(window, run, window.view->squeeze, fileName)) return;
    writeWindowImage(window, run, fileName);
}

bool AskImageSettings(const ExportWindow& window, const ExportRun& run) {
    std::string unused;
    // The view's own squeeze is ignored here, and the file name the dialog produces is thrown
    // away.
    return runDialog(window, run, 1.0, unused);
}

bool writeWindowImage(const ExportWindow& window, const ExportRun& run, const std::string& path) {
    // Redraw stays off for the whole write and is turned back on, with a repaint, once
    // WriteCrosswordImage returns, whatever its result.
    if (window.widget) window.widget->setUpdatesEnabled(false);
    ImageExportOptions options;
    // Each report reads "stage path: percent %"; without a status callback nothing is shown and no
    // events are processed.
    options.progress = [&](const char* stage, int percent) {
        if (!window.status) return;
        window.status(
            QString("%1 %2: %3 %").arg(stage, QString::fromLocal8Bit(path.c_str())).arg(percent));
        // Let the status bar repaint; no input reaches the windows meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const WriteResult result = WriteCrosswordImage(*window.view, window.clientHeight, run.settings,
                                                   run.exportSettings, path, options);
    // An empty text clears the progress from the status bar.
    if (window.status) window.status(QString());
    if (window.widget) {
        window.widget->setUpdatesEnabled(true);
        window.widget->update();
    }
    // Only WriteResult::Written counts as success; every other result gives false.
    return result == WriteResult::Written;
}

}  // namespace output
