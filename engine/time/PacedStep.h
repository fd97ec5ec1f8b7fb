#pragma once
// Steps of a paced animation on a grid its clock shares with every animation
// of the same rate (step n starts at n / rate seconds), so that animations
// started at different moments still change their pictures in the same
// frames, and the frames between steps draw nothing new.
#include <algorithm>
#include <cmath>

namespace engine {

struct PacedStep {
    long long index = 0;     // the step the clock is in
    double sinceStep = 0;    // seconds since that step began
    double untilNext = 0;    // seconds until the next one

    static PacedStep At(double clockSeconds, double perSecond)
    {
        const double period = 1.0 / perSecond;
        // A hair of slack: a clock that lands on a step by float sums is in it.
        const double index = std::floor(clockSeconds * perSecond + 1e-4);
        const double since = std::max(0.0, clockSeconds - index * period);
        return {static_cast<long long>(index), since, std::max(0.0, period - since)};
    }
};

} // namespace engine
