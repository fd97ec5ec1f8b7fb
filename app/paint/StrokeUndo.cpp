/*
 * Keeps copies of picture tiles per stroke and copies them back on undo, newest stroke first.
 * BeginStroke opens a stroke, and BeforeChange must then run before each change, while the old
 * pixels are still there. A serial number marks which tiles the open stroke has already kept, and
 * a running byte total decides when the oldest strokes go.
 */
#include "app/paint/StrokeUndo.h"

#include <algorithm>
#include <cstring>

void StrokeUndo::BeginStroke()
{
    strokes.emplace_back();
    strokeOpen = true;
    // A new serial makes every mark in keptIn stale at once, without clearing the vector.
    ++serial;
}

void StrokeUndo::BeforeChange(const engine::Texture& picture, const PictureBox& box)
{
    if (!strokeOpen || box.Empty())
        return;
    const int width = picture.Width(), height = picture.Height();
    // Rounded up so a partial tile at the edge counts: 130 pixels make 3 columns, the last 2
    // pixels wide.
    const int cols = (width + TileSize - 1) / TileSize, rows = (height + TileSize - 1) / TileSize;
    // The column count is compared too, since grids of 2 by 3 and 3 by 2 have equally many tiles.
    if (cols != columns || keptIn.size() != std::size_t(cols * rows)) {
        columns = cols;
        keptIn.assign(std::size_t(cols * rows), 0);
    }
    Stroke& stroke = strokes.back();
    // The box is half open, hence the minus 1: with x1 at 64 the last column is 63 / 64 = 0, not
    // 1.
    for (int tileRow = box.row0 / TileSize; tileRow <= (box.row1 - 1) / TileSize && tileRow < rows; ++tileRow)
        for (int column = box.x0 / TileSize; column <= (box.x1 - 1) / TileSize && column < cols; ++column) {
            std::uint32_t& kept = keptIn[std::size_t(tileRow * cols + column)];
            // Already kept by this stroke; copying again would store pixels the stroke itself has
            // painted.
            if (kept == serial)
                continue;
            kept = serial;
            Tile tile;
            tile.box = PictureBox{column * TileSize, tileRow * TileSize, (column + 1) * TileSize, (tileRow + 1) * TileSize}
                           .Intersect({0, 0, width, height});
            const std::size_t rowBytes = std::size_t(tile.box.Width()) * 4;
            tile.pixels.resize(rowBytes * std::size_t(tile.box.Height()));
            for (int row = tile.box.row0; row < tile.box.row1; ++row)
                std::memcpy(tile.pixels.data() + std::size_t(row - tile.box.row0) * rowBytes,
                            picture.Row(row) + tile.box.x0 * 4, rowBytes);
            bytes += tile.pixels.size();
            stroke.tiles.push_back(std::move(tile));
        }
    Trim();
}

void StrokeUndo::Trim()
{
    // A full tile takes 64 * 64 * 4 = 16384 bytes, so 8 MiB holds 512 of them. The newest stroke
    // stays even when it alone is over the limit.
    while (bytes > MostBytes && strokes.size() > 1) {
        for (const Tile& tile : strokes.front().tiles)
            bytes -= tile.pixels.size();
        strokes.pop_front();
    }
}

PictureBox StrokeUndo::Undo(engine::Texture& picture)
{
    // A stroke that changed nothing (all outside the picture) is no step back.
    while (!strokes.empty() && strokes.back().tiles.empty())
        strokes.pop_back();
    // Changes after an undo are not kept until BeginStroke opens a new stroke.
    strokeOpen = false;
    ++serial;
    if (strokes.empty())
        return {};
    PictureBox changed;
    for (const Tile& tile : strokes.back().tiles) {
        const std::size_t rowBytes = std::size_t(tile.box.Width()) * 4;
        for (int row = tile.box.row0; row < tile.box.row1; ++row)
            if (std::uint8_t* pixels = picture.Row(row))
                std::memcpy(pixels + tile.box.x0 * 4, tile.pixels.data() + std::size_t(row - tile.box.row0) * rowBytes,
                            rowBytes);
        // Whole tiles are put back, so the returned box can be larger than what the stroke
        // painted.
        changed = changed.Union(tile.box);
        bytes -= tile.pixels.size();
    }
    strokes.pop_back();
    return changed;
}

void StrokeUndo::Forget()
{
    strokes.clear();
    strokeOpen = false;
    bytes = 0;
    ++serial;
}
