/*
 * Builds the printing box's three centred lines from the title and the printer, and wires its
 * Cancel to a flag and to the printer's abort.
 */
#include "printingprogress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace output {

namespace {

// Where the job goes: the file for print to file, else the printer's own name.
QString printerPort(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printer.outputFileName();
    // An output file takes precedence over the printer's name; with neither of them, the port
    // reads CUPS.
    return printer.printerName().isEmpty() ? QStringLiteral("CUPS") : printer.printerName();
}

}  // namespace

PrintingProgress::PrintingProgress(const std::string& title, QPrinter& printer, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Printing");
    auto* layout = new QVBoxLayout(this);
    // A printer without a name is shown as PDF.
    const QString printerName =
        printer.printerName().isEmpty() ? QStringLiteral("PDF") : printer.printerName();
    const QString texts[3] = {
        "Now printing",
        QString("'%1' on the").arg(QString::fromLocal8Bit(title.c_str())),
        QString("%1 on %2").arg(printerName, printerPort(printer)),
    };
    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(texts[i], this);
        lines_[i]->setAlignment(Qt::AlignCenter);
        layout->addWidget(lines_[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // The printer is captured by reference, so it must outlive the dialog; the flag is set before
    // the abort.
    connect(buttons, &QDialogButtonBox::rejected, this, [this, &printer] {
        cancelled_ = true;
        printer.abort();
    });
}

QString PrintingProgress::line(int index) const { return lines_[index]->text(); }

}  // namespace output
