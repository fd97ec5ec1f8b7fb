#pragma once
// The screen the app draws on: size in pixels and dots per inch. The window (or
// the headless frame) sets them; everything else reads them.
#include "engine/core/StateResets.h"

namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    static void Set(int width, int height, float dpi)
    {
        reset_.Keep([] { Set(405, 877, 96); });
        width_ = width;
        height_ = height;
        dpi_ = dpi;
    }

private:
    static inline KeptReset reset_;
    static inline int width_ = 405;
    static inline int height_ = 877;
    static inline float dpi_ = 96;
};

} // namespace engine
