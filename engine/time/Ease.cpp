/*
 * Looks up the tweeny curve for an Ease and runs it from 0 to 1, so that the result is itself the
 * fraction of the way. Progress at or beyond either end is answered before the lookup, and the
 * curves see just the values in between. No state is kept, so calls may come in any order.
 */
#include "engine/time/Ease.h"

// Only the curves are used: progress is driven by our own clock (see Tween).
#include <tweeny/easing.h>

namespace engine {

float EaseValue(Ease ease, float p)
{
    // Negated so that NaN, which fails every ordered comparison, also gives 0; a plain p <= 0
    // would let it reach a curve.
    if (!(p > 0))
        return 0;
    if (p >= 1)
        return 1;
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear: return E::linear.run(p, 0.0f, 1.0f);
    case Ease::InSine: return E::sinusoidalIn.run(p, 0.0f, 1.0f);
    case Ease::OutSine: return E::sinusoidalOut.run(p, 0.0f, 1.0f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(p, 0.0f, 1.0f);
    // With p at 0.5, InQuad gives 0.25 and OutQuad 0.75.
    case Ease::InQuad: return E::quadraticIn.run(p, 0.0f, 1.0f);
    case Ease::OutQuad: return E::quadraticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutQuad: return E::quadraticInOut.run(p, 0.0f, 1.0f);
    case Ease::InCubic: return E::cubicIn.run(p, 0.0f, 1.0f);
    case Ease::OutCubic: return E::cubicOut.run(p, 0.0f, 1.0f);
    case Ease::InOutCubic: return E::cubicInOut.run(p, 0.0f, 1.0f);
    case Ease::InQuart: return E::quarticIn.run(p, 0.0f, 1.0f);
    case Ease::OutQuart: return E::quarticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutQuart: return E::quarticInOut.run(p, 0.0f, 1.0f);
    case Ease::InQuint: return E::quinticIn.run(p, 0.0f, 1.0f);
    case Ease::OutQuint: return E::quinticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutQuint: return E::quinticInOut.run(p, 0.0f, 1.0f);
    case Ease::InExpo: return E::exponentialIn.run(p, 0.0f, 1.0f);
    case Ease::OutExpo: return E::exponentialOut.run(p, 0.0f, 1.0f);
    case Ease::InOutExpo: return E::exponentialInOut.run(p, 0.0f, 1.0f);
    case Ease::InCirc: return E::circularIn.run(p, 0.0f, 1.0f);
    case Ease::OutCirc: return E::circularOut.run(p, 0.0f, 1.0f);
    case Ease::InOutCirc: return E::circularInOut.run(p, 0.0f, 1.0f);
    case Ease::InElastic: return E::elasticIn.run(p, 0.0f, 1.0f);
    case Ease::OutElastic: return E::elasticOut.run(p, 0.0f, 1.0f);
    case Ease::InOutElastic: return E::elasticInOut.run(p, 0.0f, 1.0f);
    case Ease::InBack: return E::backIn.run(p, 0.0f, 1.0f);
    case Ease::OutBack: return E::backOut.run(p, 0.0f, 1.0f);
    case Ease::InOutBack: return E::backInOut.run(p, 0.0f, 1.0f);
    case Ease::InBounce: return E::bounceIn.run(p, 0.0f, 1.0f);
    case Ease::OutBounce: return E::bounceOut.run(p, 0.0f, 1.0f);
    case Ease::InOutBounce: return E::bounceInOut.run(p, 0.0f, 1.0f);
    }
    // Reached by a value that is no enumerator, such as a cast integer; it then acts as a linear
    // curve, 0.3 giving 0.3.
    return p;
}

} // namespace engine
