#pragma once
// What a player shows of a recording's progress: a bar filled in `steps`
// equal steps (about one a pixel) and the time in whole seconds. Both move
// only at a step or a second, so the screen needs a frame only then.
namespace ProgressSteps {

// The bar's fill at `position` of `length` seconds, from 0 to 1, on its last step.
float Fill(float position, float length, int steps);
// Seconds of play until the bar or the time next changes.
double UntilNextChange(float position, float length, int steps);

} // namespace ProgressSteps
