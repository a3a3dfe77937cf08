#pragma once
// The engine's tests use the shared temporary folder and file helpers.
#include "platform/testsupport/tempfolder.h"

namespace engine::testing {
using platform::testing::exists;
using platform::testing::readFile;
using platform::testing::TempFolder;
using platform::testing::writeFile;
}  // namespace engine::testing
