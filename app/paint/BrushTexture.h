#pragma once
// The board's brush stamp, made here rather than drawn: a white disc whose
// alpha is full in the middle and falls smoothly to nothing at the rim, so a
// row of overlapping stamps reads as one soft ink line.
#include "engine/render/Texture.h"

#include <memory>

class BrushTexture {
public:
    static constexpr int DefaultSize = 64;
    // A size × size soft round brush; the solid core is `core` of the radius.
    static std::shared_ptr<engine::Texture> MakeSoftRound(int size = DefaultSize, float core = 0.45f);
};
