#pragma once
// A box of a picture's pixels: columns x0..x1 and rows row0..row1, half open,
// rows counted from the top as the picture stores them.
#include <algorithm>

struct PictureBox {
    int x0 = 0, row0 = 0, x1 = 0, row1 = 0;

    bool Empty() const { return x1 <= x0 || row1 <= row0; }
    int Width() const { return Empty() ? 0 : x1 - x0; }
    int Height() const { return Empty() ? 0 : row1 - row0; }
    // The smallest box holding both; an empty one adds nothing.
    PictureBox Union(const PictureBox& other) const
    {
        if (Empty())
            return other;
        if (other.Empty())
            return *this;
        return {std::min(x0, other.x0), std::min(row0, other.row0), std::max(x1, other.x1), std::max(row1, other.row1)};
    }
    PictureBox Intersect(const PictureBox& other) const
    {
        PictureBox both{std::max(x0, other.x0), std::max(row0, other.row0), std::min(x1, other.x1),
                        std::min(row1, other.row1)};
        return both.Empty() ? PictureBox{} : both;
    }
    bool operator==(const PictureBox&) const = default;
};
