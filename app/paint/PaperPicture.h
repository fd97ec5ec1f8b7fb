#pragma once
// The copying board's picture as it is kept: the paper as the board shows it,
// its faint guide text and the strokes over them, flattened onto the paper's
// colour into an opaque picture the size of the paper on the screen.
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

class PaperPicture {
public:
    // What is drawn under `paper` and under each of `over` (the strokes), cut
    // to the paper's place; nullptr, logged, without a renderer.
    static std::shared_ptr<engine::Texture> Take(const engine::SceneObject& paper,
                                                 const std::vector<const engine::SceneObject*>& over);
    // True when some stroke shows on the paper's place of the stroke picture
    // `strokes` (drawn at `screenWidth` × `screenHeight`).
    static bool HasStrokes(const engine::SceneObject& paper, const engine::Texture& strokes, int screenWidth,
                           int screenHeight);
};
