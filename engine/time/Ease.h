#pragma once
// Easing curves for tweens: maps a tween's progress (0..1 of its duration) to
// the fraction of the way from its start value to its end value. The curves are
// tweeny's; the ends are pinned so that progress 0 and 1 give exactly 0 and 1.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased fraction for `progress`, which is clamped to 0..1. Elastic and back
// curves overshoot 0..1 between the ends.
float EaseValue(Ease ease, float progress);

} // namespace engine
