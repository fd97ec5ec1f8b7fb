#pragma once
// Closing the window while merit counted is not stored yet (the disk refused
// it): the window stays a moment with a last tip while the record is tried
// again once a second. It closes as soon as a try stores everything, or after
// the last try; the exit then says what could not be stored and answers 1. A
// second close closes at once. A headless run has no window to close: its
// end says the same and answers 1.
class UnstoredClose {
public:
    static constexpr int Tries = 3;
    static constexpr float TrySeconds = 1.0f;   // real time between tries
    static constexpr const char* Tip = "功德尚未存下，正在重试…";

    // Makes the window's close ask HoldsOpen first.
    static void Install();
    // True, with the tip shown and the tries under way, when the record holds
    // merit that the disk has not taken.
    static bool HoldsOpen();
};
