#pragma once
// A brush that thins as it speeds up, as a soft brush does on paper: its
// width, as a share of the full width, follows the pointer's speed counted
// in brush widths a second — full up to SlowWidths, thinnest from FastWidths
// on — and eases toward that share so it never jumps from one frame to the
// next. Each stroke starts at full width.
class BrushTaper {
public:
    static constexpr float SlowWidths = 8;
    static constexpr float FastWidths = 80;
    static constexpr float ThinnestShare = 0.35f;
    static constexpr float EaseSeconds = 0.08f;

    // The share the speed asks for, before easing.
    static float ShareAt(float widthsPerSecond);

    void StartStroke() { share = 1; }
    // The share after `seconds` at this speed; a moment of no time changes nothing.
    float Follow(float widthsPerSecond, float seconds);
    float Share() const { return share; }

private:
    float share = 1;
};
