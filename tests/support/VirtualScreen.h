#pragma once
// An X server of its own for one test (Xvfb on a display it picks itself),
// whose screen the test reads back: Xvfb keeps its frame buffer in a file
// (XWD: a big-endian header, a colour map, then the pixels), so what a window
// has really sent to the screen can be compared with what it meant to draw.
// DISPLAY points at it, and SDL at X11 rather than the tests' offscreen
// driver, while it lives.
#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include "engine/render/Texture.h"

#include <SDL.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class VirtualScreen {
public:
    static constexpr int Side = 1024;

    // A screen of Side × Side pixels, or of another size ("1366x768").
    explicit VirtualScreen(const std::string& size = std::to_string(Side) + "x" + std::to_string(Side))
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        std::string fd = std::to_string(pipeEnds[1]);
        std::string screen = size + "x24";
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeEnds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
                   folder_.Path().c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // Xvfb writes its display number once it takes connections.
        std::string number;
        char c;
        while (pid_ > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (!number.empty()) {
            display_ = ":" + number;
            environment_.Set("DISPLAY", display_);
            environment_.Set("SDL_VIDEODRIVER", "x11");
        }
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    // False when Xvfb could not be started.
    bool IsRunning() const { return !display_.empty(); }

    // What the screen shows in the rectangle (row 0 at the top), as RGBA with
    // an opaque alpha; null when the frame buffer cannot be read.
    std::shared_ptr<engine::Texture> Read(int x, int y, int width, int height) const
    {
        std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
        std::vector<unsigned char> header(100);
        if (!file.read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size())))
            return nullptr;
        auto field = [&](int index) {
            const unsigned char* p = header.data() + index * 4;
            return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        };
        const std::uint32_t headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12);
        const std::uint32_t colours = field(19), screenWidth = field(4), screenHeight = field(5);
        if (bitsPerPixel != 32 || x < 0 || y < 0 || std::uint32_t(x + width) > screenWidth ||
            std::uint32_t(y + height) > screenHeight)
            return nullptr;
        auto picture = engine::Texture::Create(width, height, "screen");
        if (!picture)
            return nullptr;
        SDL_Surface* surface = picture->Surface();
        std::vector<unsigned char> line(std::size_t(width) * 4);
        for (int row = 0; row < height; ++row) {
            std::streamoff at = std::streamoff(headerSize) + std::streamoff(colours) * 12 +
                                std::streamoff(y + row) * bytesPerLine + std::streamoff(x) * 4;
            if (!file.seekg(at) || !file.read(reinterpret_cast<char*>(line.data()), std::streamsize(line.size())))
                return nullptr;
            auto* to = static_cast<unsigned char*>(surface->pixels) + row * surface->pitch;
            for (int i = 0; i < width; ++i) {
                // Least significant byte first: blue, green, red, unused.
                to[i * 4 + 0] = line[i * 4 + 2];
                to[i * 4 + 1] = line[i * 4 + 1];
                to[i * 4 + 2] = line[i * 4 + 0];
                to[i * 4 + 3] = 255;
            }
        }
        picture->MarkChanged();
        return picture;
    }

private:
    TempFolder folder_;
    ScopedEnvironment environment_;
    pid_t pid_ = -1;
    std::string display_;
};
