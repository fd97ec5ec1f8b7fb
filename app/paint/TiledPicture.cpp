/*
 * Splits a picture into a grid of tile textures and draws each as a quad over the owner's
 * rectangle. Show takes the picture and sizes the grid; after that, whoever paints into the
 * picture must pass the changed box to Refresh, which replaces the tiles touched. Draw skips empty
 * slots, so blank areas cost no quad.
 */
#include "app/paint/TiledPicture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRect.h"

#include <cmath>
#include <cstring>

namespace {

// Ink means any alpha above zero, whatever the colour.
bool HasInk(const engine::Texture& picture, const PictureBox& box)
{
    for (int row = box.row0; row < box.row1; ++row) {
        const std::uint8_t* pixels = picture.Row(row);
        for (int x = box.x0; pixels && x < box.x1; ++x)
            if (pixels[x * 4 + 3] != 0)
                return true;
    }
    return false;
}

} // namespace

void TiledPicture::Show(std::shared_ptr<engine::Texture> shown)
{
    picture = std::move(shown);
    tiles.clear();
    // With no picture the grid stays at zero, so Draw and TileCount find nothing.
    columns = rows = 0;
    if (!picture)
        return;
    columns = (picture->Width() + TileSize - 1) / TileSize;
    rows = (picture->Height() + TileSize - 1) / TileSize;
    tiles.assign(std::size_t(columns * rows), nullptr);
    Refresh({0, 0, picture->Width(), picture->Height()});
}

void TiledPicture::Refresh(const PictureBox& changed)
{
    if (!picture || changed.Empty())
        return;
    const PictureBox whole{0, 0, picture->Width(), picture->Height()};
    // Only a refresh of exactly the whole picture lets tiles go; a smaller box that was wiped
    // clean gets new, transparent tiles where tiles existed.
    if (changed == whole && !HasInk(*picture, whole)) {
        tiles.assign(tiles.size(), nullptr);
        return;
    }
    const PictureBox box = changed.Intersect(whole);
    for (int row = box.row0 / TileSize; !box.Empty() && row <= (box.row1 - 1) / TileSize; ++row)
        for (int column = box.x0 / TileSize; column <= (box.x1 - 1) / TileSize; ++column) {
            const PictureBox tileBox =
                PictureBox{column * TileSize, row * TileSize, (column + 1) * TileSize, (row + 1) * TileSize}.Intersect(whole);
            const PictureBox part = tileBox.Intersect(box);
            std::shared_ptr<engine::Texture>& tile = tiles[std::size_t(row * columns + column)];
            // Looking at the changed part alone is enough for a missing tile: ink elsewhere in it
            // would have made the tile in an earlier Refresh.
            if (!tile && !HasInk(*picture, part))
                continue;
            // An existing tile is replaced even when the change only erased, or the old strokes
            // would stay on screen.
            tile = TileOf(tileBox);
        }
}

// A tile copies its part of the picture when it is uploaded and lets the
// copy go afterwards: the picture is the one surface the strokes are kept in.
// A changed part gets a new tile, so its upload is made afresh.
std::shared_ptr<engine::Texture> TiledPicture::TileOf(const PictureBox& tileBox) const
{
    return engine::Texture::RegionOnDemand(picture, tileBox.x0, tileBox.row0, tileBox.Width(), tileBox.Height(),
                                           "PaintTile");
}

void TiledPicture::Draw(engine::DrawList& list) const
{
    const engine::SceneObject* owner = Owner();
    if (!picture || !owner || !owner->Rect())
        return;
    const engine::RectArea bounds = owner->Rect()->WorldBounds();
    const float sx = bounds.width / float(picture->Width()), sy = bounds.height / float(picture->Height());
    // Picture rows run down from the top while y runs up, so each row is subtracted from this
    // edge.
    const float top = bounds.yMin + bounds.height;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto& tile = tiles[std::size_t(row * columns + column)];
            if (!tile)
                continue;
            // Neighbours round the same value for their shared edge. With xMin 10 and a scale of
            // 1.3, column 0 ends and column 1 starts at 10 + 64 * 1.3 = 93.2, both rounded to 93.
            const float left = std::round(bounds.xMin + float(column * TileSize) * sx);
            // The tile's own width is used because the last column may be narrower than TileSize.
            const float right = std::round(bounds.xMin + float(column * TileSize + tile->Width()) * sx);
            const float upper = std::round(top - float(row * TileSize) * sy);
            const float lower = std::round(top - float(row * TileSize + tile->Height()) * sy);
            const engine::Vector2 corners[4] = {{left, lower}, {left, upper}, {right, upper}, {right, lower}};
            list.AddQuad(tile, corners, {0, 0}, {1, 1}, GetColor());
        }
}

std::size_t TiledPicture::TileCount() const
{
    std::size_t count = 0;
    for (const auto& tile : tiles)
        count += tile ? 1 : 0;
    return count;
}
