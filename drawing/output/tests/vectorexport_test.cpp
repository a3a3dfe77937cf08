#include "drawing/output/vectorexport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "drawing/output/tests/testapplication.h"
#include "platform/messages.h"
#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

// PDF and SVG: a write that fails half way (the file-size limit, as a full disk) is told, and
// the old file stays whole with no part of the new one beside it; a write that works replaces it.
TEST(VectorExport, AFileIsReplacedOnlyWhenWrittenWhole) {
    MakeTestApplication<QGuiApplication>();
    platform::MessageRecorder recorder;
    platform::ScopedMessageService scoped(recorder);
    const render::DrawSettings settings;
    const render::CrosswordView view = render::NewCrosswordView(settings);
    const platform::testing::TempFolder temp("vector");
    for (const auto& [name, format] :
         {std::pair{"old.pdf", VectorFormat::Pdf}, std::pair{"old.svg", VectorFormat::Svg}}) {
        SCOPED_TRACE(name);
        const std::string path = temp / name;
        platform::testing::writeFile(path, "old");
        recorder.shown.clear();
        WriteResult result;
        {
            const platform::testing::FileSizeLimit limit(512);
            result = WriteVectorImage(view, 600, settings, render::kWhite, path, format);
        }
        EXPECT_EQ(result, WriteResult::Failed);
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].text, "Error on save");
        EXPECT_EQ(platform::testing::readFile(path), "old");

        EXPECT_EQ(WriteVectorImage(view, 600, settings, render::kWhite, path, format),
                  WriteResult::Written);
        EXPECT_GT(platform::testing::readFile(path).size(), 512u);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.dir()), {}), 2)
        << "no temporary file is left";
}

}  // namespace
}  // namespace output
