/*
 * Start forks a child that opens a hidden OpenGL window, writes the renderer's name into a pipe
 * and exits; RendererName later reads that pipe and reaps the child. The object owns the child and
 * the pipe's reading end until RendererName or the destructor gives both up. With no child,
 * RendererName asks in this process if SDL's video is on by then, and otherwise answers empty.
 */
#include "engine/render/GpuProbe.h"

#include <SDL.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

constexpr int AnswerTimeoutMs = 5000;

// The OpenGL renderer string behind an SDL renderer; empty when it is not OpenGL.
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // Tests the prefix, so "opengles2" passes as "opengl" does, while "software" gives an empty
    // name.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(GlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// fork copies just the calling thread, so a lock held by another would stay locked in the child. A
// task directory that cannot be read counts as not alone.
bool OnlyThread()
{
    std::error_code error;
    auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    return !error && std::distance(tasks, std::filesystem::directory_iterator{}) == 1;
}

} // namespace

std::string GpuProbe::AskHere()
{
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!probe)
        return {};
    std::string name;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED)) {
        name = GlRendererName(renderer);
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(probe);
    return name;
}

GpuProbe GpuProbe::Start()
{
    GpuProbe probe;
    int ends[2];
    if (SDL_WasInit(SDL_INIT_VIDEO) || !OnlyThread() || pipe(ends) != 0)
        return probe;
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string name = SDL_Init(SDL_INIT_VIDEO) == 0 ? AskHere() : std::string();
        ssize_t written = write(ends[1], name.data(), name.size());
        (void)written;
        // No exit handlers: the parent's state must not be touched.
        _exit(0);
    }
    // While the parent kept this end open, read would never report the end of the pipe after the
    // child exits.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return probe;
    }
    probe.child_ = child;
    probe.answer_ = ends[0];
    return probe;
}

GpuProbe::GpuProbe(GpuProbe&& other) noexcept : child_(other.child_), answer_(other.answer_)
{
    other.child_ = -1;
    other.answer_ = -1;
}

GpuProbe::~GpuProbe()
{
    if (answer_ >= 0)
        close(answer_);
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

std::string GpuProbe::RendererName()
{
    if (child_ <= 0)
        return SDL_WasInit(SDL_INIT_VIDEO) ? AskHere() : std::string();
    std::string name;
    char buffer[256];
    pollfd wait{answer_, POLLIN, 0};
    // The timeout starts again for each piece; a read of 0 means the child has closed its end.
    while (poll(&wait, 1, AnswerTimeoutMs) > 0) {
        ssize_t got = read(answer_, buffer, sizeof buffer);
        if (got <= 0)
            break;
        name.append(buffer, std::size_t(got));
    }
    close(answer_);
    answer_ = -1;
    kill(child_, SIGKILL);   // done, or too slow to wait for
    waitpid(child_, nullptr, 0);
    // Keeps the destructor from killing a reaped process id, which the system may reuse.
    child_ = -1;
    return name;
}

} // namespace engine
