/*
 * Rounds a playing position down to what the bar can show and tells how long that picture holds,
 * keeping no state.
 */
#include "app/screens/scripture/ProgressSteps.h"

#include <algorithm>
#include <cmath>

namespace ProgressSteps {

float Fill(float position, float length, int steps)
{
    if (!(length > 0) || !(position > 0))
        return 0;
    const int count = std::max(1, steps);
    const float share = std::clamp(position / length, 0.0f, 1.0f);
    return std::floor(share * float(count)) / float(count);
}

double UntilNextChange(float position, float length, int steps)
{
    const double at = std::max(0.0f, position);
    double next = std::floor(at) + 1;   // the time's next whole second
    if (length > 0) {
        const double step = double(length) / std::max(1, steps);
        // At 10.2 s of 100 with 200 steps, a step is 0.5 s: 10.5 comes before 11, so the wait is
        // 0.3 s.
        next = std::min(next, (std::floor(at / step) + 1) * step);
    }
    return std::max(0.0, next - at);
}

} // namespace ProgressSteps
