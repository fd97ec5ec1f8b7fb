#pragma once
// Where merit came from, so the history counts each kind apart.
enum class MeritSource {
    Strike,     // a press on the fish (or its key)
    AutoStrike, // one of the automatic strikes a rewarded video buys
    Grant,      // merit granted at once by a rewarded video
};
