#pragma once
// The app's font (found through fontconfig: a face that covers Chinese, or a
// file named by a setting) and the rasterising of UTF-8 text into textures.
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor;

struct TextStyle {
    int pixelSize = 28;
    bool bold = false;
    int wrapWidth = 0;                 // pixels; 0 = no wrapping
    int horizontalAlign = 1;           // 0 left, 1 centre, 2 right (lines within the block)
    float lineSpacing = 1;
};

class FontLibrary {
public:
    // A font file to use instead of the fontconfig lookup; empty: look it up.
    static void SetFontFile(std::string path);
    // The file in use (after the lookup); empty when no font was found.
    static const std::string& FontFile();
    // White text on transparent pixels (tinted when drawn); nullptr for empty text
    // or when no font is available.
    static std::shared_ptr<Texture> Rasterize(const std::string& utf8, const TextStyle& style);
    // The pixel size Rasterize gives the text; zero for empty text or no font.
    static Vector2 Measure(const std::string& utf8, const TextStyle& style);
    // Closes the fonts and frees SDL_ttf's and fontconfig's state; it also runs
    // when the process exits. A later Rasterize starts them again.
    static void Shutdown();
};

} // namespace engine
