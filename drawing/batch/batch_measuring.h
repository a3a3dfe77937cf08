#pragma once
// The size --check and --fit measure clue text at: a new window's, or, given the export's size
// options, the size the export draws at.
#include <optional>
#include <string>

#include "batch.h"
#include "batch_imageoptions.h"
#include "batch_support.h"

namespace batch {

// The size options of both commands: pixels as --export takes them, or millimetres on paper.
template <class Args>
constexpr auto kMeasuringOptions = join(kImageSizeOptions<Args>, kPaperSizeOptions<Args>);

// A crossword to measure: as a new window shows it, made as the export draws it (its zoom
// after the export dialog's OK), and the client height at which the window's layout is as
// large as the export's picture (without size options, a new window's).
struct MeasuredCrossword {
    BatchView batch;
    int clientHeight = kBatchClientHeight;
};

// IN loaded to be measured at the size `options` give; nothing when the size is given both in
// pixels and in millimetres (said with `usage` on standard error) or IN is refused (the
// refusal shown).
std::optional<MeasuredCrossword> loadMeasured(const std::string& in, const ImageOptions& options,
                                              const char* usage);

}  // namespace batch
