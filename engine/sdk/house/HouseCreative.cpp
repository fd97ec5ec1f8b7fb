/*
 * Keeps a fixed table of ads, built on first use, and hands out references into it that stay valid
 * until the program exits.
 */
#include "engine/sdk/house/HouseCreative.h"

#include "engine/sdk/house/SdkArt.h"

#include <array>

namespace engine {
namespace {

const std::array<HouseCreative, 2>& Creatives()
{
    static const std::array<HouseCreative, 2> creatives{{
        {"tea", "静心茶", "一盏清茶 · 一刻安宁", "高山慢焙 · 入口回甘", "了解更多", HouseEmblem::TeaBowl, true},
        {"incense", "莲心香", "一缕清香 · 心自安然", "天然香粉 · 淡雅无烟", "去看看", HouseEmblem::Lotus, false},
    }};
    return creatives;
}

} // namespace

int HouseCreative::Count() { return int(Creatives().size()); }

const HouseCreative& HouseCreative::At(int index)
{
    // The second modulo brings negative indexes into range: with two creatives, -1 % 2 is -1, plus
    // 2 is 1, so index -1 gives the second entry.
    int count = Count();
    return Creatives()[size_t(((index % count) + count) % count)];
}

std::string HouseCreative::EmblemSvg() const
{
    return emblem == HouseEmblem::TeaBowl ? SdkArt::TeaBowl() : SdkArt::Lotus();
}

} // namespace engine
