// The floor of the app's own stack: the least a program on SDL, SDL_ttf and
// SDL_image does for each figure the app is measured by.
//
//   woodenfish_floor pixels FONT SVG [--hold]
//       a 405 × 877 software renderer on a surface (as the headless app draws),
//       one text and one SVG drawn, the pixels read back; prints "pixels read".
//       --hold then waits for SIGTERM (for its resident memory to be read).
//   woodenfish_floor frames FONT SVG COUNT
//       the same picture redrawn COUNT times at 90 frames a second, as the app
//       paces its frames; prints the frame work's median, 99th percentile and
//       worst in ms.
//   woodenfish_floor idle
//       a window that waits for events (SDL_WaitEvent) until it is closed or
//       SIGTERM; prints "waiting for events" once its first picture is shown.
//   woodenfish_floor durable FOLDER BYTES COUNT GAP_MS
//       COUNT raw durable writes of BYTES (temporary file, write, fsync,
//       rename, fsync of the folder), GAP_MS apart; prints the mean in µs.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Width = 405, Height = 877;

int Fail(const char* what, const char* why)
{
    std::fprintf(stderr, "woodenfish_floor: %s: %s\n", what, why);
    return 1;
}

void Announce(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// One text and one SVG on a software renderer, as textures ready to draw.
struct Picture {
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* text = nullptr;
    SDL_Texture* svg = nullptr;
    SDL_Rect textPlace{};

    ~Picture()
    {
        SDL_DestroyTexture(svg);
        SDL_DestroyTexture(text);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
        TTF_Quit();
        SDL_Quit();
    }

    const char* Make(const char* fontFile, const char* svgFile)
    {
        if (SDL_Init(0) != 0 || TTF_Init() != 0)
            return "start SDL";
        frame = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
        if (!renderer)
            return "software renderer";
        TTF_Font* font = TTF_OpenFont(fontFile, 32);
        if (!font)
            return "open the font";
        SDL_Surface* textSurface = TTF_RenderUTF8_Blended(font, "功德 +1", SDL_Color{240, 200, 120, 255});
        TTF_CloseFont(font);
        if (!textSurface)
            return "draw the text";
        textPlace = {(Width - textSurface->w) / 2, Height / 3, textSurface->w, textSurface->h};
        text = SDL_CreateTextureFromSurface(renderer, textSurface);
        SDL_FreeSurface(textSurface);
        SDL_Surface* svgSurface = IMG_LoadSizedSVG_RW(SDL_RWFromFile(svgFile, "rb"), Width, Height);
        if (!svgSurface)
            return "draw the SVG";
        svg = SDL_CreateTextureFromSurface(renderer, svgSurface);
        SDL_FreeSurface(svgSurface);
        return text && svg ? nullptr : "textures";
    }

    void Draw()
    {
        SDL_SetRenderDrawColor(renderer, 20, 15, 12, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, svg, nullptr, nullptr);
        SDL_RenderCopy(renderer, text, nullptr, &textPlace);
        SDL_RenderPresent(renderer);
    }
};

int Pixels(const char* fontFile, const char* svgFile, bool hold)
{
    Picture picture;
    if (const char* failed = picture.Make(fontFile, svgFile))
        return Fail(failed, SDL_GetError());
    picture.Draw();
    std::vector<Uint32> pixels(std::size_t(Width) * Height);
    if (SDL_RenderReadPixels(picture.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Width * 4) != 0)
        return Fail("read the pixels", SDL_GetError());
    Announce("pixels read");
    if (hold) {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, nullptr);
        int signal = 0;
        sigwait(&term, &signal);
    }
    return 0;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

int Frames(const char* fontFile, const char* svgFile, int count)
{
    Picture picture;
    if (const char* failed = picture.Make(fontFile, svgFile))
        return Fail(failed, SDL_GetError());
    std::vector<double> ms;
    auto due = Clock::now();
    for (int i = 0; i < std::max(1, count); ++i) {
        auto start = Clock::now();
        picture.Draw();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        due += std::chrono::microseconds(1'000'000 / 90);
        std::this_thread::sleep_until(due);
    }
    std::printf("frame_median_ms=%.3f frame_p99_ms=%.3f frame_max_ms=%.3f\n", Percentile(ms, 0.5),
                Percentile(ms, 0.99), Percentile(ms, 1.0));
    return 0;
}

int Idle()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail("start SDL video", SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("woodenfish floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width,
                                          Height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return Fail("open a window", SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return Fail("create a renderer", SDL_GetError());
    auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, 20, 15, 12, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    draw();
    Announce("waiting for events");
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            draw();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

bool WriteDurably(const std::string& folder, const std::string& bytes)
{
    const std::string path = folder + "/floor.bytes", temporary = path + ".tmp";
    int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    bool ok = write(file, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && fsync(file) == 0;
    ok = close(file) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && directory >= 0 && fsync(directory) == 0;
    if (directory >= 0)
        close(directory);
    return ok;
}

int Durable(const std::string& folder, long bytes, int count, int gapMs)
{
    const std::string content(std::size_t(std::max(1L, bytes)), 'r');
    Clock::duration spent{};
    for (int i = 0; i < count; ++i) {
        auto start = Clock::now();
        if (!WriteDurably(folder, content))
            return Fail("durable write", std::strerror(errno));
        spent += Clock::now() - start;
        std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    }
    std::printf("write_us=%.1f\n", std::chrono::duration<double, std::micro>(spent).count() / std::max(1, count));
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: woodenfish_floor pixels FONT SVG [--hold] | frames FONT SVG COUNT | idle |"
                         " durable FOLDER BYTES COUNT GAP_MS\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "pixels" && (argc == 4 || argc == 5))
        return Pixels(argv[2], argv[3], argc == 5 && !std::strcmp(argv[4], "--hold"));
    if (mode == "frames" && argc == 5)
        return Frames(argv[2], argv[3], std::atoi(argv[4]));
    if (mode == "idle" && argc == 2)
        return Idle();
    if (mode == "durable" && argc == 6)
        return Durable(argv[2], std::atol(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    return Usage();
}
