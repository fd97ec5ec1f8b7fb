// An SVG picture is drawn from the text read when it was loaded.
#include "engine/render/CountedDrawing.h"
#include "engine/render/ImageFile.h"
#include "support/RenderTestPixels.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;

namespace {

// An SVG file is read once: moved or deleted after loading, it still draws.
TEST(SvgOnDemand, DrawsFromTheTextItReadAtLoading)
{
    TempFolder folder;
    const std::string path = folder / "square.svg";
    WriteFileBytes(path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
    auto texture = ImageFile::LoadSvg(path, 20, 0);
    ASSERT_TRUE(texture);
    std::filesystem::remove(path);
    EXPECT_EQ(texture->Width(), 20);
    EXPECT_TRUE(PixelAt(*texture, 19, 19).Near(kSolidRed));
    texture->ReleaseRemakeablePixels();
    EXPECT_TRUE(PixelAt(*texture, 10, 10).Near(kSolidRed));
}

} // namespace
