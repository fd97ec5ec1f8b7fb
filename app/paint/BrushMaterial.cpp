#include "app/paint/BrushMaterial.h"

#include "engine/render/DrawList.h"

void BrushMaterial::DrawQuad(engine::DrawList& list, const engine::Vector2 corners[4]) const
{
    // Upright: the texture's top-left on the quad's top-left corner.
    list.AddQuad(mainTex, corners, {0, 0}, {1, 1}, color);
}
