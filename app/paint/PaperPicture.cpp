/*
 * Renders the paper and chosen objects over it into an off-screen picture, cuts out the paper's
 * place, and separately tells whether a stroke picture has ink there. Both jobs turn the paper's
 * world bounds into pixel columns and rows through BoxOf, so they agree on where the paper lies.
 * Nothing is kept between calls.
 */
#include "app/paint/PaperPicture.h"

#include "app/paint/PictureBox.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace {

// The paper behind the paper's own picture, should it have see-through edges.
constexpr engine::Color PaperColor{0.93f, 0.89f, 0.80f, 1};

// Climbs the parent chain and compares addresses, so the root counts as under itself and a null
// node as under nothing.
bool Under(const engine::SceneObject* node, const engine::SceneObject& root)
{
    for (; node; node = node->Parent())
        if (node == &root)
            return true;
    return false;
}

// The box of `bounds` (screen pixels, y up) in a picture of `width` × `height` drawn over a screen of that size.
PictureBox BoxOf(const engine::RectArea& bounds, int width, int height, int screenWidth, int screenHeight)
{
    // The larger of 1 and the screen size keeps a screen of size zero from dividing by zero.
    const float sx = float(width) / float(std::max(1, screenWidth)), sy = float(height) / float(std::max(1, screenHeight));
    // Rows count from the top while bounds count up from the bottom, so the upper edge gives row0.
    // Rounding goes outwards to keep partly covered pixels. At scale 1 and height 600, x 100.5 to
    // 150.5 and y 200 to 300 give columns 100 to 151 and rows 300 to 400.
    const PictureBox box{int(std::floor(bounds.xMin * sx)), height - int(std::ceil((bounds.yMin + bounds.height) * sy)),
                         int(std::ceil((bounds.xMin + bounds.width) * sx)), height - int(std::floor(bounds.yMin * sy))};
    // A paper wholly off the picture comes out as the all-zero box, which callers see as empty.
    return box.Intersect({0, 0, width, height});
}

} // namespace

std::shared_ptr<engine::Texture> PaperPicture::Take(const engine::SceneObject& paper,
                                                    const std::vector<const engine::SceneObject*>& over)
{
    engine::Renderer* renderer = engine::Application::GetRenderer();
    if (!renderer || !renderer->IsValid() || !paper.Rect()) {
        engine::Log::Error("PaperPicture: no renderer to draw the paper with");
        return nullptr;
    }
    engine::DrawList list;
    engine::CanvasWalk::ForEachGraphic([&](engine::Graphic& graphic, const engine::ScreenClip& clip) {
        const engine::SceneObject* owner = graphic.Owner();
        // One test per graphic, so a graphic under both the paper and an overlay is still drawn
        // once, in the order of the walk.
        const bool wanted = Under(owner, paper) ||
                            std::any_of(over.begin(), over.end(), [&](const engine::SceneObject* o) { return o && Under(owner, *o); });
        if (!wanted)
            return;
        list.SetClip(clip);
        graphic.Draw(list);
    });
    list.SetClip({});
    const int width = renderer->Width(), height = renderer->Height();
    // As large as the screen, so graphics keep their screen positions and the cut can wait until
    // everything is drawn.
    auto screen = engine::Texture::Create(width, height, "PaperScreen");
    if (!screen || !renderer->DrawToTexture(list, *screen, PaperColor))
        return nullptr;
    const PictureBox box = BoxOf(paper.Rect()->WorldBounds(), width, height, width, height);
    if (box.Empty())
        return nullptr;
    auto picture = screen->CopyRegion(box.x0, box.row0, box.Width(), box.Height(), "CopiedPaper");
    // Opaque whatever the blending left: a viewer's background must not show through.
    for (int row = 0; picture && row < picture->Height(); ++row) {
        std::uint8_t* pixels = picture->Row(row);
        // Four bytes a pixel, alpha last.
        for (int x = 0; x < picture->Width(); ++x)
            pixels[x * 4 + 3] = 255;
    }
    if (picture)
        picture->MarkChanged();
    return picture;
}

bool PaperPicture::HasStrokes(const engine::SceneObject& paper, const engine::Texture& strokes, int screenWidth,
                              int screenHeight)
{
    if (!paper.Rect())
        return false;
    // The stroke picture may be smaller than the screen: at 400 columns for a screen of 800, a
    // paper starting at x 200 starts at column 100 here.
    const PictureBox box =
        BoxOf(paper.Rect()->WorldBounds(), strokes.Width(), strokes.Height(), screenWidth, screenHeight);
    for (int row = box.row0; row < box.row1; ++row) {
        const std::uint8_t* pixels = strokes.Row(row);
        for (int x = box.x0; pixels && x < box.x1; ++x)
            if (pixels[x * 4 + 3] != 0)
                return true;
    }
    return false;
}
