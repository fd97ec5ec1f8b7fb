#include "engine/render/DrawList.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// FNV-1a over raw bytes, eight at a time: a cheap key that changes with any
// bit of the piece (each step is a bijection of the key so far).
std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

RectArea VertexBounds(const std::vector<DrawVertex>& vertices)
{
    // Without vertices there is no first position to start from.
    if (vertices.empty())
        return {};
    Vector2 low = vertices[0].position, high = low;
    for (const DrawVertex& vertex : vertices) {
        low = {std::fmin(low.x, vertex.position.x), std::fmin(low.y, vertex.position.y)};
        high = {std::fmax(high.x, vertex.position.x), std::fmax(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

RectArea Union(const RectArea& a, const RectArea& b)
{
    // The far edges are compared as edges and turned back into sizes: spans 0 to 10 and 5 to 15
    // give a start of 0 and a width of 15.
    float x0 = std::fmin(a.xMin, b.xMin), y0 = std::fmin(a.yMin, b.yMin);
    return {x0, y0, std::fmax(a.XMax(), b.XMax()) - x0, std::fmax(a.YMax(), b.YMax()) - y0};
}

} // namespace

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const Vector2 corners[4],
                       Vector2 uvTopLeft, Vector2 uvBottomRight, Color color)
{
    // Tested before the vertices are built, to spare the allocation. Returning here also means
    // AddTriangles does not count the quad again.
    if (clip_ && Culls(RectArea::Bounding(corners, 4))) {
        ++culled_;
        return;
    }
    // Positions run upwards but v runs down from the top, so the bottom corners take the lower
    // right v.
    std::vector<DrawVertex> vertices{
        {corners[0], {uvTopLeft.x, uvBottomRight.y}, color},
        {corners[1], {uvTopLeft.x, uvTopLeft.y}, color},
        {corners[2], {uvBottomRight.x, uvTopLeft.y}, color},
        {corners[3], {uvBottomRight.x, uvBottomRight.y}, color},
    };
    AddTriangles(texture, std::move(vertices), {0, 1, 2, 0, 2, 3});
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::vector<DrawVertex> vertices,
                            std::vector<int> indices)
{
    RectArea bounds = VertexBounds(vertices);
    if (clip_ && !vertices.empty() && Culls(bounds)) {
        ++culled_;
        return;
    }
    std::uint64_t key = 14695981039346656037ull;
    // The key takes the texture's address, not its pixels, so the version is hashed too, and keys
    // compare only within one run.
    const Texture* picture = texture.get();
    std::uint64_t version = texture ? texture->Version() : 0;
    key = HashBytes(key, &picture, sizeof picture);
    key = HashBytes(key, &version, sizeof version);
    if (clip_)
        key = HashBytes(key, &*clip_, sizeof *clip_);
    key = HashBytes(key, vertices.data(), vertices.size() * sizeof(DrawVertex));
    key = HashBytes(key, indices.data(), indices.size() * sizeof(int));
    // Recorded before any batching, so a piece stays separate even when its triangles join an
    // earlier command.
    pieces_.push_back({clip_ ? bounds.Intersect(*clip_) : bounds, key});
    // Consecutive draws of one texture under one clip share a command, so a frame is few calls.
    if (!commands_.empty() && commands_.back().texture == texture && commands_.back().clip == clip_) {
        auto& last = commands_.back();
        last.bounds = Union(last.bounds, bounds);
        // Read before the insert, since it is where the new vertices start. After one quad it is
        // 4, so 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
        int base = static_cast<int>(last.vertices.size());
        last.vertices.insert(last.vertices.end(), vertices.begin(), vertices.end());
        for (int index : indices)
            last.indices.push_back(base + index);
        return;
    }
    commands_.push_back({texture, version, std::move(vertices), std::move(indices), clip_, bounds});
}

void DrawList::Clear()
{
    commands_.clear();
    pieces_.clear();
    // A clip left pushed must not carry over into the next frame's drawing.
    clip_.reset();
    clipStack_.clear();
    culled_ = 0;
}

void DrawList::PushClip(const RectArea& clip)
{
    // An intersection cannot be undone, so the earlier clip is saved whole, including the case of
    // none.
    clipStack_.push_back(clip_);
    clip_ = clip_ ? clip_->Intersect(clip) : clip;
}

void DrawList::PopClip()
{
    assert(!clipStack_.empty() && "PopClip without PushClip");
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

bool DrawList::SamePicture(const DrawList& other) const
{
    if (commands_.size() != other.commands_.size())
        return false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& a = commands_[i];
        const DrawCommand& b = other.commands_[i];
        if (a.texture != b.texture || a.textureVersion != b.textureVersion || a.indices != b.indices ||
            a.clip != b.clip || a.vertices.size() != b.vertices.size())
            return false;
        // The sizes were found equal above, so both reads stay in range. Bytes are compared, so
        // 0.0 and -0.0 count as different.
        if (std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(DrawVertex)) != 0)
            return false;
    }
    return true;
}

} // namespace engine
