#pragma once
// The "Printing" box shown while a printout goes to the printer: "Now printing", the document
// title, the printer and where it prints to, and Cancel, which aborts the job.
#include <QDialog>
#include <string>

class QLabel;
class QPrinter;

namespace output {

class PrintingProgress : public QDialog {
    Q_OBJECT
public:
    PrintingProgress(const std::string& title, QPrinter& printer, QWidget* parent);
    // The three lines of text, top to bottom.
    QString line(int index) const;
    // True once Cancel was pressed (the printer job is then aborted).
    bool cancelled() const { return cancelled_; }

private:
    QLabel* lines_[3] = {};
    bool cancelled_ = false;
};

}  // namespace output
