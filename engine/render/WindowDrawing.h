#pragma once
// How a window is drawn: on the GPU through SDL's accelerated renderer, or in
// memory by SDL's software renderer on the window's own surface, which keeps
// its pixels between frames so that only the changed rectangles are redrawn
// and sent to the screen. Without a real GPU the accelerated renderer runs on
// Mesa's software rasteriser and redraws everything; the software renderer
// then does far less work, so Auto picks it there.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class WindowDrawing { Auto, Gpu, Software };

// "auto", "gpu" or "software"; none for anything else.
std::optional<WindowDrawing> WindowDrawingNamed(std::string_view name);
std::string_view NameOf(WindowDrawing drawing);
// True when an OpenGL renderer string names a rasteriser that runs on the CPU
// (llvmpipe, softpipe, swrast, lavapipe), whatever its letters' case.
bool IsSoftwareRasteriser(std::string_view glRenderer);

} // namespace engine
