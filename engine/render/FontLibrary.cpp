#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/SystemFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <utility>

namespace engine {
namespace {

struct FontState {
    std::string requestedFile;   // set by SetFontFile; empty: the system's Chinese font
    std::string file;            // the file in use
    long faceIndex = 0;
    bool resolved = false;       // lookup done (successfully or not)
    bool ttfStarted = false;
    bool shutdownAtExit = false; // Shutdown registered with atexit
    // One face for every size and weight, set before each use: a face of a
    // Chinese font holds a few hundred kilobytes of tables.
    TTF_Font* font = nullptr;
    int fontSize = 0;
};

FontState& State()
{
    static FontState state;
    return state;
}

void CloseFonts()
{
    FontState& state = State();
    if (state.font)
        TTF_CloseFont(state.font);
    state.font = nullptr;
    state.fontSize = 0;
}

// The fonts and the libraries' own state are freed when the process ends,
// whoever ends it, so a leak check sees only real leaks.
void ShutdownAtExit()
{
    FontState& state = State();
    if (state.shutdownAtExit)
        return;
    state.shutdownAtExit = true;
    std::atexit(&FontLibrary::Shutdown);
}

bool Resolve()
{
    FontState& state = State();
    if (state.resolved)
        return !state.file.empty();
    state.resolved = true;
    if (!state.requestedFile.empty()) {
        state.file = state.requestedFile;
        state.faceIndex = 0;
    } else {
        SystemFont::Face face = SystemFont::Chinese();
        ShutdownAtExit();
        state.file = face.file;
        state.faceIndex = face.index;
    }
    if (state.file.empty())
        Log::Error("No font found for Chinese text");
    return !state.file.empty();
}

bool StartTtf()
{
    FontState& state = State();
    if (state.ttfStarted)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }
    state.ttfStarted = true;
    ShutdownAtExit();
    return true;
}

TTF_Font* OpenFont(int pixelSize)
{
    FontState& state = State();
    TTF_Font* font = TTF_OpenFontIndex(state.file.c_str(), pixelSize, state.faceIndex);
    if (!font) {
        // The file cannot be used at all: say so once and go on with the lookup's font.
        Log::Error("Cannot open font " + state.file + ": " + TTF_GetError());
        bool wasRequested = !state.requestedFile.empty() && state.file == state.requestedFile;
        state.requestedFile.clear();
        state.file.clear();
        state.resolved = !wasRequested;
        if (!wasRequested || !Resolve())
            return nullptr;
        font = TTF_OpenFontIndex(state.file.c_str(), pixelSize, state.faceIndex);
    }
    if (!font)
        Log::Error("Cannot open font " + state.file + ": " + TTF_GetError());
    return font;
}

TTF_Font* FontFor(int pixelSize, bool bold)
{
    FontState& state = State();
    if (!Resolve() || !StartTtf())
        return nullptr;
    if (!state.font) {
        state.font = OpenFont(pixelSize);
        state.fontSize = state.font ? pixelSize : 0;
    } else if (state.fontSize != pixelSize) {
        if (TTF_SetFontSize(state.font, pixelSize) != 0) {
            Log::Error("Cannot size font " + state.file + " at " + std::to_string(pixelSize) + ": " + TTF_GetError());
            return nullptr;
        }
        state.fontSize = pixelSize;
    }
    if (!state.font)
        return nullptr;
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(state.font) != style)
        TTF_SetFontStyle(state.font, style);
    return state.font;
}

// SDL_ttf places wrapped line i at y = i * lineSkip; restack the lines at the
// requested spacing.
SDL_Surface* Respace(SDL_Surface* block, TTF_Font* font, float lineSpacing)
{
    int lineSkip = TTF_FontLineSkip(font), height = TTF_FontHeight(font);
    if (lineSkip <= 0 || block->h <= height)
        return block;
    int lines = (block->h - height) / lineSkip + 1;
    int step = std::max(1, static_cast<int>(std::lround(lineSkip * lineSpacing)));
    int newHeight = (lines - 1) * step + height;
    SDL_Surface* spaced = SDL_CreateRGBSurfaceWithFormat(0, block->w, newHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!spaced)
        return block;
    // Transparent white, so overlapping lines blend without dark fringes.
    SDL_FillRect(spaced, nullptr, SDL_MapRGBA(spaced->format, 255, 255, 255, 0));
    SDL_SetSurfaceBlendMode(block, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < lines; ++i) {
        SDL_Rect from{0, i * lineSkip, block->w, i == lines - 1 ? block->h - i * lineSkip : lineSkip};
        SDL_Rect to{0, i * step, from.w, from.h};
        SDL_BlitSurface(block, &from, spaced, &to);
    }
    SDL_FreeSurface(block);
    return spaced;
}

} // namespace

void FontLibrary::SetFontFile(std::string path)
{
    FontState& state = State();
    if (path == state.requestedFile && state.resolved)
        return;
    CloseFonts();
    state.requestedFile = std::move(path);
    state.file.clear();
    state.resolved = false;
}

const std::string& FontLibrary::FontFile()
{
    Resolve();
    return State().file;
}

std::shared_ptr<Texture> FontLibrary::Rasterize(const std::string& utf8, const TextStyle& style)
{
    if (utf8.empty())
        return nullptr;
    TTF_Font* font = FontFor(std::max(1, style.pixelSize), style.bold);
    if (!font)
        return nullptr;
    static const int aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, aligns[std::clamp(style.horizontalAlign, 0, 2)]);
    // Wrapped rendering also honours '\n' when no width is given.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, std::max(0, style.wrapWidth));
    if (!surface) {
        // Text of nothing but line breaks has no width; there is nothing to show.
        if (utf8.find_first_not_of(" \t\r\n") != std::string::npos)
            Log::Error("Cannot render text \"" + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    if (style.lineSpacing > 0 && std::fabs(style.lineSpacing - 1) > 0.001f)
        surface = Respace(surface, font, style.lineSpacing);
    std::size_t cut = std::min<std::size_t>(utf8.size(), 32);
    while (cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return std::make_shared<Texture>(surface, "text:" + utf8.substr(0, cut));
}

Vector2 FontLibrary::Measure(const std::string& utf8, const TextStyle& style)
{
    // Measured by rasterising, so layout and drawing wrap the same way.
    auto picture = Rasterize(utf8, style);
    return picture ? Vector2{float(picture->Width()), float(picture->Height())} : Vector2{};
}

void FontLibrary::Shutdown()
{
    FontState& state = State();
    CloseFonts();
    if (state.ttfStarted) {
        TTF_Quit();
        state.ttfStarted = false;
    }
    SystemFont::Shutdown();
}

} // namespace engine
