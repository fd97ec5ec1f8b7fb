#pragma once
// How soon a system needs the frame loop again: at once (something is
// running), after some real seconds (a timer's due time), or not before the
// next event. A windowed loop with nothing to do rests until the soonest need.
#include <optional>

namespace engine {

class FrameNeed {
public:
    static FrameNeed Now() { return FrameNeed(0.0); }
    static FrameNeed In(double realSeconds) { return FrameNeed(realSeconds > 0 ? realSeconds : 0.0); }
    static FrameNeed None() { return FrameNeed(); }
    // Due once `remaining` seconds have passed on a clock running at `rate`
    // times real time; a stopped clock never brings it due.
    static FrameNeed OnClock(double remaining, double rate)
    {
        if (remaining <= 0)
            return Now();
        return rate > 0 ? In(remaining / rate) : None();
    }

    bool IsNow() const { return seconds_ && *seconds_ <= 0; }
    bool IsNone() const { return !seconds_; }
    // Real seconds until due; none: not before an event.
    std::optional<double> Seconds() const { return seconds_; }

    FrameNeed Sooner(FrameNeed other) const
    {
        if (!seconds_)
            return other;
        if (!other.seconds_)
            return *this;
        return *seconds_ <= *other.seconds_ ? *this : other;
    }

private:
    FrameNeed() = default;
    explicit FrameNeed(double seconds) : seconds_(seconds) {}
    std::optional<double> seconds_;
};

} // namespace engine
