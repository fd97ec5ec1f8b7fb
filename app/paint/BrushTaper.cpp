/*
 * Maps pointer speed to a width share on a smoothstep curve and eases the stroke's share toward
 * it.
 */
#include "app/paint/BrushTaper.h"

#include <algorithm>
#include <cmath>

float BrushTaper::ShareAt(float widthsPerSecond)
{
    const float t = std::clamp((widthsPerSecond - SlowWidths) / (FastWidths - SlowWidths), 0.0f, 1.0f);
    return 1 - (1 - ThinnestShare) * t * t * (3 - 2 * t);
}

float BrushTaper::Follow(float widthsPerSecond, float seconds)
{
    if (seconds <= 0)
        return share;
    // The exponential makes the easing independent of frame rate: two half steps at one speed
    // equal a whole one.
    share += (ShareAt(widthsPerSecond) - share) * (1 - std::exp(-seconds / EaseSeconds));
    return share;
}
