#pragma once
// The frame the damage tests draw on, and the two patterned pictures they move.
#include "engine/render/Quads.h"

inline constexpr int FrameWidth = 160, FrameHeight = 120;
inline const auto Picture = Pattern(16);
inline const auto OtherPicture = Pattern(8);
