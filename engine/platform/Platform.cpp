/*
 * Carries out the device requests that need SDL, the build's version or the random generator. One
 * generator serves the whole process, so SeedRandom makes the RandomRange calls after it
 * repeatable.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

#include <BuildInfo.h>
#include <SDL.h>

#include <random>

namespace engine {
namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::string& LastUrl()
{
    static std::string url;
    static KeptReset reset;
    reset.Keep([] { LastUrl().clear(); });
    return url;
}

} // namespace

const std::string& Platform::AppVersion()
{
    static const std::string version = WOODENFISH_VERSION;
    return version;
}

bool Platform::OpenURL(const std::string& url)
{
    // Recorded before the attempt, so LastOpenedURL also names a page that failed to open or was
    // only logged.
    LastUrl() = url;
    if (headless_) {
        Log::Info("open url " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("cannot open url: ") + SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Platform::LastOpenedURL() { return LastUrl(); }

int Platform::RandomRange(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the - 1: (0, 6) gives 0 to 5.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Generator());
}

void Platform::SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

void Platform::SetKeepScreenAwake(bool on)
{
    KeepForReset();
    keepAwake_ = on;
    // Without SDL's video part only the flag changes; the screen saver is left alone.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

} // namespace engine
