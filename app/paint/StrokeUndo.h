#pragma once
// Takes strokes back: before a stroke first changes a tile of the picture
// (TileSize pixels square), the tile's pixels are kept; undoing the stroke
// puts them back. Only what strokes touched is kept, and the oldest strokes
// are forgotten past MostBytes.
#include "app/paint/PictureBox.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class StrokeUndo {
public:
    static constexpr int TileSize = 64;
    static constexpr std::size_t MostBytes = std::size_t(8) << 20;

    // What changes from now on belongs to a new stroke.
    void BeginStroke();
    // Keeps the pixels of the tiles `box` touches that the stroke under way has not changed yet.
    void BeforeChange(const engine::Texture& picture, const PictureBox& box);
    // Puts back the picture as it was before the last stroke kept; the box
    // it changed, empty when there is no stroke to take back.
    PictureBox Undo(engine::Texture& picture);
    bool CanUndo() const { return !strokes.empty(); }
    // Strokes that can be taken back.
    std::size_t Strokes() const { return strokes.size(); }
    void Forget();

private:
    struct Tile {
        PictureBox box;
        std::vector<std::uint8_t> pixels;   // the box's rows, RGBA
    };
    struct Stroke {
        std::vector<Tile> tiles;
    };
    void Trim();

    std::deque<Stroke> strokes;
    bool strokeOpen = false;
    std::vector<std::uint32_t> keptIn;   // per tile: the serial of the stroke that kept it
    std::uint32_t serial = 0;
    int columns = 0;
    std::size_t bytes = 0;
};
