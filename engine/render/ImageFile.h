#pragma once
// Picture files in and out: PNG (and whatever else SDL2_image reads) into
// textures, SVG rasterised at the pixel size the caller needs, textures saved
// as PNG. Failures log, naming the file, and answer nullptr / false.
#include "engine/render/Texture.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// An SVG drawn at a multiple of its design size, and that design width in pixels.
struct ScaledSvg {
    std::shared_ptr<Texture> texture;
    int designWidth = 0;
};

class ImageFile {
public:
    // Any picture SDL2_image reads; SVG at the drawing's own size.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // SVG rasterised at width x height pixels. 0,0: the drawing's own size; one
    // of them 0: that side follows the aspect. Both given: the drawing is fitted
    // inside, keeping its aspect.
    static std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height);
    // SVG rasterised once at `scale` times its design size: the width is the
    // design width times the scale, rounded; the height follows the aspect.
    static ScaledSvg LoadSvgAtScale(const std::string& path, float scale);
    // From bytes already in memory (a bundle entry); `name` is used for logs and
    // as the texture's name. SVG is recognised by its content, sized as LoadSvg.
    static std::shared_ptr<Texture> LoadFromMemory(const void* data, std::size_t size, const std::string& name,
                                                   int svgWidth = 0, int svgHeight = 0);
    // The texture as PNG bytes; none, with the reason, when it cannot be encoded.
    static std::optional<std::string> EncodePng(const Texture& texture, std::string& error);
    // Replaces `path` durably (FileSystem::WriteAtomic): on failure no new file is left.
    static bool SavePng(const Texture& texture, const std::string& path);
};

} // namespace engine
