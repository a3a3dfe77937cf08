#pragma once
// "Serie(s) of images" of a crossword window: the dialog "Multiple print", then the series
// loaded into the window one file after another and written as images (or printed), with
// "file n of m" in the status bar and a progress box whose Cancel stops between two files.
#include <functional>
#include <string>

#include "bunktrans.h"
#include "imageexportcommands.h"

namespace output {

struct SeriesWindow {
    // Loads a file into the crossword window; false (the window unchanged) when refused.
    std::function<bool(const std::string& path)> load;
    // The close question for a changed crossword; false stops the series.
    std::function<bool()> mayReplace;
    // Printer output of the window's crossword; empty while the program cannot print.
    std::function<bool()> print;
};

void seriesCommand(const ExportWindow& window, const ExportRun& run, BunkTrans& transfer,
                   const SeriesWindow& seriesWindow);

// A range field's number: its leading digits, empty or none read as 0.
int rangeFieldValue(const std::string& text);

}  // namespace output
