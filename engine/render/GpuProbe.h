#pragma once
// Asks which OpenGL renderer a window would get (its GL_RENDERER string),
// without keeping the GL library and its driver loaded afterwards: a child
// process asks and answers through a pipe, so a window drawn in memory does
// not carry a software rasteriser it never uses (some 60 MB). The child is
// started before SDL's video is, since it must not share the parent's display
// connection; while other threads run the question is asked in the process
// itself instead.
#include <string>
#include <sys/types.h>

namespace engine {

class GpuProbe {
public:
    // Starts asking; call before SDL_Init(SDL_INIT_VIDEO).
    static GpuProbe Start();
    GpuProbe(GpuProbe&& other) noexcept;
    GpuProbe& operator=(GpuProbe&&) = delete;
    ~GpuProbe();

    // The renderer string; empty when there is no OpenGL renderer or no answer
    // within a few seconds. Asks in the process when no child could.
    std::string RendererName();
    // The same, asked here on a hidden window (SDL's video must be on).
    static std::string AskHere();

private:
    GpuProbe() = default;
    pid_t child_ = -1;
    int answer_ = -1;   // the pipe's reading end
};

} // namespace engine
