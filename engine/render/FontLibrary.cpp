#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/SystemFont.h"
#include "engine/render/TextLayout.h"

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

// Line i stands at y = i * step; the block is as tall as its last line reaches.
int LineStep(TTF_Font* font, float lineSpacing)
{
    float spacing = lineSpacing > 0 ? lineSpacing : 1;
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * spacing)));
}

int BlockHeight(TTF_Font* font, std::size_t lines, float lineSpacing)
{
    return lines == 0 ? 0 : int(lines - 1) * LineStep(font, lineSpacing) + TTF_FontHeight(font);
}

int LineWidth(TTF_Font* font, std::string_view line)
{
    if (line.empty())
        return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) == 0 ? w : 0;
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

std::vector<TextLine> FontLibrary::Layout(std::string_view utf8, const TextStyle& style)
{
    if (utf8.empty())
        return {};
    TTF_Font* font = FontFor(std::max(1, style.pixelSize), style.bold);
    if (!font)
        return {};
    return TextLayout::Lines(utf8, style.wrapWidth, [font](std::string_view line) { return LineWidth(font, line); });
}

std::shared_ptr<Texture> FontLibrary::Rasterize(const std::string& utf8, const TextStyle& style)
{
    return RasterizeLines(Layout(utf8, style), style);
}

namespace {

// The lines drawn into a block of `width` × `height` pixels, white on transparent.
SDL_Surface* DrawLines(const std::vector<TextLine>& lines, const TextStyle& style, int width, int height)
{
    TTF_Font* font = FontFor(std::max(1, style.pixelSize), style.bold);
    SDL_Surface* block = font ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!block)
        return nullptr;
    // Transparent white, so lines that overlap blend without dark fringes.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const int step = LineStep(font, style.lineSpacing), align = std::clamp(style.horizontalAlign, 0, 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty())
            continue;
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, lines[i].text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!drawn) {
            Log::Error("Cannot render text \"" + lines[i].text + "\": " + TTF_GetError());
            continue;
        }
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
        SDL_Rect to{(width - drawn->w) * align / 2, int(i) * step, drawn->w, drawn->h};
        SDL_BlitSurface(drawn, nullptr, block, &to);
        SDL_FreeSurface(drawn);
    }
    return block;
}

} // namespace

std::shared_ptr<Texture> FontLibrary::RasterizeLines(const std::vector<TextLine>& lines, const TextStyle& style)
{
    if (lines.empty())
        return nullptr;
    TTF_Font* font = FontFor(std::max(1, style.pixelSize), style.bold);
    if (!font)
        return nullptr;
    int width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, LineWidth(font, line.text));
    if (width <= 0)
        return nullptr;
    const int height = BlockHeight(font, lines.size(), style.lineSpacing);
    const std::string& first = lines.front().text;
    std::size_t cut = std::min<std::size_t>(first.size(), 32);
    while (cut < first.size() && (static_cast<unsigned char>(first[cut]) & 0xC0) == 0x80)
        --cut;
    // Drawn when first shown, and again only if shown after its upload went
    // (a closed screen's text): a text's pixels are not kept beside its upload.
    // Never drawn ahead: the fonts are the main thread's.
    return Texture::OnDemand(
        width, height, [lines, style, width, height] { return DrawLines(lines, style, width, height); },
        "text:" + first.substr(0, cut));
}

Vector2 FontLibrary::Measure(const std::string& utf8, const TextStyle& style)
{
    std::vector<TextLine> lines = Layout(utf8, style);
    int width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, line.width);
    TTF_Font* font = width > 0 ? FontFor(std::max(1, style.pixelSize), style.bold) : nullptr;
    if (!font)
        return {};
    return {float(width), float(BlockHeight(font, lines.size(), style.lineSpacing))};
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
