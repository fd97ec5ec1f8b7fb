#include "engine/render/ImageFile.h"

#include "engine/core/Log.h"
#include "engine/render/SvgBands.h"
#include "engine/render/SvgSize.h"
#include "engine/storage/FileSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
namespace {

std::shared_ptr<Texture> Wrap(SDL_Surface* surface, const std::string& name)
{
    if (!surface) {
        Log::Error("Cannot load image " + name + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(surface, name);
    if (!texture->Surface())
        return nullptr;
    return texture;
}

// The bytes an encoder writes, kept in memory (SDL's memory streams have a fixed size).
struct PngBytes {
    std::string bytes;
    std::size_t position = 0;

    SDL_RWops* Open()
    {
        SDL_RWops* ops = SDL_AllocRW();
        if (!ops)
            return nullptr;
        ops->type = SDL_RWOPS_UNKNOWN;
        ops->hidden.unknown.data1 = this;
        ops->size = [](SDL_RWops* self) { return Sint64(Of(self).bytes.size()); };
        ops->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            PngBytes& out = Of(self);
            const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(out.position)
                                                                                  : Sint64(out.bytes.size());
            if (base + offset < 0)
                return -1;
            out.position = std::size_t(base + offset);
            return Sint64(out.position);
        };
        ops->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        ops->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
            PngBytes& out = Of(self);
            const std::size_t length = size * count;
            if (out.bytes.size() < out.position + length)
                out.bytes.resize(out.position + length);
            std::copy_n(static_cast<const char*>(data), length, out.bytes.begin() + std::ptrdiff_t(out.position));
            out.position += length;
            return count;
        };
        ops->close = [](SDL_RWops*) { return 0; };
        return ops;
    }
    static PngBytes& Of(SDL_RWops* ops) { return *static_cast<PngBytes*>(ops->hidden.unknown.data1); }
};

bool HasSizedSvgTag(std::string_view text)
{
    const std::size_t start = text.find("<svg");
    const std::size_t end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos)
        return false;
    const std::string_view tag = text.substr(start, end - start);
    const auto has = [&](std::string_view attribute) { return tag.find(attribute) != std::string_view::npos; };
    return (has("width") && has("height")) || has("viewBox");
}

// The whole of `source` (which it closes) as text; empty after a logged failure.
std::optional<std::string> ReadSvgText(SDL_RWops* source, const std::string& name)
{
    if (!source) {
        Log::Error("Cannot open image " + name + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::size_t size = 0;
    void* bytes = SDL_LoadFile_RW(source, &size, 1);
    if (!bytes) {
        Log::Error("Cannot read image " + name + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::string text(static_cast<const char*>(bytes), size);
    SDL_free(bytes);
    return text;
}

// A new surface of the drawing at the requested size, drawn whole; nullptr
// with SDL's error set. It logs nothing: it may run on a worker thread.
SDL_Surface* RasteriseWhole(const std::string& text, int width, int height)
{
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = memory ? IMG_LoadSizedSVG_RW(memory, std::max(0, width), std::max(0, height)) : nullptr;
    if (memory)
        SDL_RWclose(memory);
    return surface;
}

// The same, a large drawing in bands at once (SvgBands).
SDL_Surface* RasteriseSurface(const std::string& text, int width, int height)
{
    return SvgBands::Draw(text, width, height, &RasteriseWhole);
}

bool RefuseUnsized(const std::string& text, const std::string& name)
{
    // SDL_image leaks the picture nanosvg makes of an <svg> tag without a size,
    // and answers nothing for it anyway: such a file is refused before.
    if (HasSizedSvgTag(text))
        return false;
    Log::Error("Cannot load image " + name + ": the <svg> tag has no width and height, nor a viewBox");
    return true;
}

std::shared_ptr<Texture> RasteriseSvg(const std::string& text, const std::string& name, int width, int height)
{
    if (RefuseUnsized(text, name))
        return nullptr;
    return Wrap(RasteriseSurface(text, width, height), name);
}

// A drawing whose tag tells its size is drawn when its pixels are first
// needed (most wait for their panel to be shown); it keeps its text to draw
// them again after they were let go.
std::shared_ptr<Texture> SvgOnDemand(std::string text, const std::string& name, int width, int height)
{
    if (RefuseUnsized(text, name))
        return nullptr;
    std::optional<SvgSize> size = SvgSize::Read(text);
    if (!size)
        return RasteriseSvg(text, name, width, height);
    const SvgSize::Pixels pixels = size->PixelsAt(width, height);
    auto kept = std::make_shared<const std::string>(std::move(text));
    return Texture::OnDemand(
        pixels.width, pixels.height, [kept, width, height] { return RasteriseSurface(*kept, width, height); }, name);
}

// Reads the whole SVG from `source` (which it closes) at the requested size.
std::shared_ptr<Texture> LoadSvgFrom(SDL_RWops* source, const std::string& name, int width, int height)
{
    std::optional<std::string> text = ReadSvgText(source, name);
    return text ? SvgOnDemand(std::move(*text), name, width, height) : nullptr;
}

} // namespace

std::shared_ptr<Texture> ImageFile::Load(const std::string& path)
{
    return Wrap(IMG_Load(path.c_str()), path);
}

std::shared_ptr<Texture> ImageFile::LoadSvg(const std::string& path, int width, int height)
{
    return LoadSvgFrom(SDL_RWFromFile(path.c_str(), "rb"), path, width, height);
}

ScaledSvg ImageFile::LoadSvgAtScale(const std::string& path, float scale)
{
    std::optional<std::string> text = ReadSvgText(SDL_RWFromFile(path.c_str(), "rb"), path);
    if (!text)
        return {};
    // The design width is the drawing's own size in whole pixels, as the
    // rasteriser makes it; only a tag that does not tell is drawn to learn it.
    std::optional<SvgSize> size = SvgSize::Read(*text);
    if (!size) {
        std::shared_ptr<Texture> atDesignSize = RasteriseSvg(*text, path, 0, 0);
        if (!atDesignSize || scale == 1.0f)
            return {atDesignSize, atDesignSize ? atDesignSize->Width() : 0};
        size = SvgSize{float(atDesignSize->Width()), float(atDesignSize->Height())};
    }
    const int designWidth = int(std::ceil(size->width));
    // At scale 1 the drawing's own size, to the pixel.
    const int width = scale == 1.0f ? 0 : std::max(1, int(std::lround(float(designWidth) * scale)));
    return {SvgOnDemand(std::move(*text), path, width, 0), designWidth};
}

std::shared_ptr<Texture> ImageFile::LoadFromMemory(const void* data, std::size_t size, const std::string& name,
                                                   int svgWidth, int svgHeight)
{
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("Cannot load image " + name + ": no data");
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (source && IMG_isSVG(source))
        return LoadSvgFrom(source, name, svgWidth, svgHeight);
    if (!source) {
        Log::Error("Cannot open image " + name + ": " + SDL_GetError());
        return nullptr;
    }
    return Wrap(IMG_Load_RW(source, 1), name);
}

std::optional<std::string> ImageFile::EncodePng(const Texture& texture, std::string& error)
{
    SDL_Surface* surface = texture.Surface();
    if (!surface) {
        error = "the texture has no pixels";
        return std::nullopt;
    }
    PngBytes bytes;
    SDL_RWops* out = bytes.Open();
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    if (out)
        SDL_FreeRW(out);
    if (!encoded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return std::move(bytes.bytes);
}

bool ImageFile::SavePng(const Texture& texture, const std::string& path)
{
    std::string error;
    std::optional<std::string> png = EncodePng(texture, error);
    // Written through a synced temporary file renamed over the name: a full disk
    // or a crash leaves the old file or none, never an empty or half picture.
    if (!png || !FileSystem::WriteAtomic(path, *png, error)) {
        Log::Error("Cannot save image " + path + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine
