#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

// Marks every piece of `before` and `after` that has no partner in a common
// subsequence of equal pieces: the common head and tail, then in the middle a
// greedy in-order match by key.
void MarkUnmatched(const std::vector<DrawPiece>& before, const std::vector<DrawPiece>& after,
                   std::vector<const DrawPiece*>& unmatched)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::size_t beforeEnd = before.size() - tail, afterEnd = after.size() - tail;

    std::unordered_map<std::uint64_t, std::deque<std::size_t>> waiting;   // key → indices in after, ascending
    for (std::size_t i = head; i < afterEnd; ++i)
        waiting[after[i].key].push_back(i);
    std::vector<bool> matched(after.size(), false);
    std::size_t next = head;   // a match must lie at or past this index of after, to keep the order
    for (std::size_t i = head; i < beforeEnd; ++i) {
        auto found = waiting.find(before[i].key);
        bool paired = false;
        if (found != waiting.end()) {
            auto& indices = found->second;
            while (!indices.empty() && indices.front() < next)
                indices.pop_front();
            if (!indices.empty() && after[indices.front()] == before[i]) {
                next = indices.front() + 1;
                matched[indices.front()] = true;
                indices.pop_front();
                paired = true;
            }
        }
        if (!paired)
            unmatched.push_back(&before[i]);
    }
    for (std::size_t i = head; i < afterEnd; ++i)
        if (!matched[i])
            unmatched.push_back(&after[i]);
}

} // namespace

PixelRect FrameDamage::PixelsOf(const RectArea& screen, int height)
{
    int x0 = int(std::floor(screen.xMin)) - 1, x1 = int(std::ceil(screen.XMax())) + 1;
    int y0 = int(std::floor(float(height) - screen.YMax())) - 1, y1 = int(std::ceil(float(height) - screen.yMin)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<PixelRect> FrameDamage::Between(const std::vector<DrawPiece>& before, const std::vector<DrawPiece>& after,
                                           int width, int height)
{
    std::vector<const DrawPiece*> unmatched;
    MarkUnmatched(before, after, unmatched);
    if (unmatched.empty() || width <= 0 || height <= 0)
        return {};

    int columns = (width + TileSize - 1) / TileSize, rows = (height + TileSize - 1) / TileSize;
    std::vector<unsigned char> tiles(std::size_t(columns) * std::size_t(rows), 0);
    for (const DrawPiece* piece : unmatched) {
        if (piece->bounds.width <= 0 || piece->bounds.height <= 0)
            continue;
        PixelRect r = PixelsOf(piece->bounds, height);
        int c0 = std::max(0, r.x / TileSize), c1 = std::min(columns - 1, (r.x + r.width - 1) / TileSize);
        int r0 = std::max(0, r.y / TileSize), r1 = std::min(rows - 1, (r.y + r.height - 1) / TileSize);
        if (c0 > c1 || r0 > r1)
            continue;
        for (int row = r0; row <= r1; ++row)
            std::fill(tiles.begin() + row * columns + c0, tiles.begin() + row * columns + c1 + 1, 1);
    }

    // Runs of marked tiles along each row; a run that spans the same columns
    // as one in the row above extends it downwards.
    std::vector<PixelRect> rects;
    std::vector<std::size_t> open, stillOpen;   // indices into rects ending on the row above
    for (int row = 0; row < rows; ++row) {
        stillOpen.clear();
        for (int column = 0; column < columns;) {
            if (!tiles[std::size_t(row) * columns + column]) {
                ++column;
                continue;
            }
            int start = column;
            while (column < columns && tiles[std::size_t(row) * columns + column])
                ++column;
            int x = start * TileSize, w = std::min(width, column * TileSize) - x;
            int y = row * TileSize, h = std::min(height, y + TileSize) - y;
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](std::size_t i) { return rects[i].x == x && rects[i].width == w; });
            if (above != open.end()) {
                rects[*above].height += h;
                stillOpen.push_back(*above);
            } else {
                rects.push_back({x, y, w, h});
                stillOpen.push_back(rects.size() - 1);
            }
        }
        open.swap(stillOpen);
    }
    return rects;
}

} // namespace engine
