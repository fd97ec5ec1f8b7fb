#pragma once
// The app's font (found through fontconfig: a face that covers Chinese, or a
// file named by a setting) and the rasterising of UTF-8 text into textures.
// Text is set in lines by TextLayout with the font's own advances; measuring
// sets the lines without drawing them, and drawing draws those lines.
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The lines of the text at the style's size and wrap width.
    static std::vector<TextLine> Layout(std::string_view utf8, const TextStyle& style);
    // White text on transparent pixels (tinted when drawn); nullptr for empty text,
    // text of nothing but line breaks, or when no font is available.
    static std::shared_ptr<Texture> Rasterize(const std::string& utf8, const TextStyle& style);
    // Lines set once (perhaps at another size) drawn at the style's size.
    static std::shared_ptr<Texture> RasterizeLines(const std::vector<TextLine>& lines, const TextStyle& style);
    // The pixel size Rasterize gives the text, without drawing it; zero for
    // empty text or no font.
    static Vector2 Measure(const std::string& utf8, const TextStyle& style);
    // Closes the fonts and frees SDL_ttf's and fontconfig's state; it also runs
    // when the process exits. A later Rasterize starts them again.
    static void Shutdown();
};

} // namespace engine
