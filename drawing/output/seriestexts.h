/*
 * Message texts and captions that the series run shows: a refused range, a range given without a
 * number place, a missing output path, and a warning that only one image can be written.
 */
#pragma once
// The series' own texts (code page 1252).

namespace output {

inline constexpr const char* kSeriesRangeRefused = "Fra skal v\xE6re mindre end til";
inline constexpr const char* kSeriesRangeRefusedCaption = "Error";
// Asked as a yes/no question; a yes clears the range so that every found file is selected.
inline constexpr const char* kSeriesRangeWithoutPlace =
    "From and To only works if you mark a place for the numbers with +-signs. All files will "
    "now be selected";
inline constexpr const char* kSeriesRangeWithoutPlaceCaption = "Continue ?";
inline constexpr const char* kSeriesNoOutputPath =
    "Specify the place for the image files\nGive a path to tiff-file names";
inline constexpr const char* kSeriesNoOutputPathCaption = "Ones again";
// Shown as a warning only: the series still writes its first image.
inline constexpr const char* kSeriesOneImageOnly =
    "Without a place with +-signs to the number you can only write one IMG-file";
inline constexpr const char* kSeriesOneImageOnlyCaption = "Warning";

}  // namespace output
