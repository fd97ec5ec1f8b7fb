#pragma once
// Shows a picture through tiles of TileSize pixels, each a texture of its own
// drawn as its own quad, so a change uploads and redraws only the tiles it
// touched, not the whole picture. The picture covers the rectangle of the
// object this graphic is on; tile corners fall on whole screen pixels, so
// neighbours meet without a seam. A tile is made when something is first
// drawn on it; a cleared picture lets its tiles go.
#include "app/paint/PictureBox.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <cstddef>
#include <memory>
#include <vector>

class TiledPicture : public engine::Graphic {
public:
    static constexpr int TileSize = 64;

    TiledPicture() { SetRaycastTarget(false); }
    // Shows `picture`, whatever it holds already.
    void Show(std::shared_ptr<engine::Texture> picture);
    // Copies the changed box of the picture into its tiles.
    void Refresh(const PictureBox& changed);
    // Tiles made so far.
    std::size_t TileCount() const;

    bool HitTest(engine::Vector2) const override { return false; }
    void Draw(engine::DrawList& list) const override;

private:
    std::shared_ptr<engine::Texture> TileOf(const PictureBox& tileBox) const;

    std::shared_ptr<engine::Texture> picture;
    std::vector<std::shared_ptr<engine::Texture>> tiles;   // row by row, none where nothing was drawn
    int columns = 0, rows = 0;
};
