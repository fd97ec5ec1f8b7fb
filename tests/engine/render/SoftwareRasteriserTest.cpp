// Which OpenGL renderers are software rasterisers (a window is then drawn in
// memory).
#include "engine/render/WindowDrawing.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

struct GlRendererCase {
    const char* name;
    const char* renderer;   // GL_RENDERER as drivers report it
    bool software;
};

// Runs once for each renderer string in the list below.
class SoftwareRasteriser : public ::testing::TestWithParam<GlRendererCase> {};

TEST_P(SoftwareRasteriser, IsToldFromTheRendererString)
{
    // Prints the string itself on failure, as the two booleans alone would not show which one was
    // misjudged.
    EXPECT_EQ(engine::IsSoftwareRasteriser(GetParam().renderer), GetParam().software) << GetParam().renderer;
}

// The strings rule out simple shortcuts. One in capitals needs a match that ignores case, one
// hardware driver also mentions LLVM, so that word alone proves nothing, and an empty string
// counts as not software.
INSTANTIATE_TEST_SUITE_P(
    Renderers, SoftwareRasteriser,
    ::testing::Values(GlRendererCase{"Llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      GlRendererCase{"Softpipe", "softpipe", true},
                      GlRendererCase{"MesaSwrastInCapitals", "Mesa X11 SWRAST", true},
                      GlRendererCase{"Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      GlRendererCase{"Nvidia", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                      GlRendererCase{"Radeon", "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
                      GlRendererCase{"NotOpenGl", "", false}),
    CaseName{});

} // namespace
