#pragma once
// Writing a DIB as an uncompressed BMP file: file header, information header, colour table
// and the rows bottom-up, each filled up to a multiple of 4 bytes.
#include <cstdio>

#include "dibsource.h"
#include "writeresult.h"

namespace output {

WriteResult writeBmp(std::FILE* file, DibSource& dib, const RowProgress& progress = {});

}  // namespace output
