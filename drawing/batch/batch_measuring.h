#pragma once
// The size --check and --fit measure clue text at: a new window's, or, given the export's size
// options, the size the export draws at.
#include "batch_imageoptions.h"

namespace batch {

// The size options of both commands: pixels as --export takes them, or millimetres on paper.
template <class Args>
constexpr auto kMeasuringOptions = join(kImageSizeOptions<Args>, kPaperSizeOptions<Args>);

// False, with `usage` on standard error, when the size is given both in pixels and in
// millimetres.
bool sizeGivenOneWay(const ImageOptions& options, const char* usage);

// Makes `view` as the export draws it (its zoom after the export dialog's OK) and gives the
// client height at which the window's layout is as large as the export's picture. Without size
// options, a new window's.
int measureAsExported(const ImageOptions& options, render::CrosswordView& view);

}  // namespace batch
