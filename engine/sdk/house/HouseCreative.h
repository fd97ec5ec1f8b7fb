#pragma once
// The house network's own ads: calm products in the app's art direction, each
// with its words and its emblem. Loads take them in turn.
#include <string>

namespace engine {

enum class HouseEmblem { TeaBowl, Lotus };

struct HouseCreative {
    std::string id;        // short name, for logs
    std::string title;     // the product
    std::string tagline;
    std::string detail;
    std::string action;    // the call-to-action button
    HouseEmblem emblem = HouseEmblem::TeaBowl;
    bool steam = false;    // steam rising over the emblem

    static int Count();
    // The creatives in turn; any index is taken modulo the count.
    static const HouseCreative& At(int index);
    // The emblem's picture as SVG.
    std::string EmblemSvg() const;
};

} // namespace engine
