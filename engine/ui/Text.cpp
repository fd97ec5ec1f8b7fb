#include "engine/ui/Text.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::Changed()
{
    dirty_ = true;
    measured_ = {};
    fittedFor_ = {-1, -1};
}

void Text::SetShrinkToFitMin(int size)
{
    if (size != shrinkMin_)
        Changed();
    shrinkMin_ = std::max(0, size);
}

int Text::DrawnFontSize() const { return FittedFontSize(pictureScale_ > 0 ? pictureScale_ : 1); }

int Text::FittedFontSize(float scale) const
{
    const SceneObject* owner = Owner();
    if (shrinkMin_ <= 0 || !wrap_ || shrinkMin_ >= fontSize_ || !owner || !owner->Rect() || text_.empty())
        return fontSize_;
    RectArea r = owner->Rect()->LocalRect();
    if (fittedFor_.x == r.width && fittedFor_.y == r.height && fittedScale_ == scale)
        return fittedSize_;
    // Tried at the pixel size it is drawn at, where the font's rounding shows.
    auto fits = [&](int size) {
        TextStyle style;
        style.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
        style.bold = bold_;
        style.wrapWidth = std::max(1, static_cast<int>(r.width * scale));
        style.lineSpacing = lineSpacing_;
        return FontLibrary::Measure(text_, style).y <= r.height * scale;
    };
    // The largest size that fits: heights grow with the size, so halve the range.
    int low = shrinkMin_, high = fontSize_;
    if (fits(high))
        low = high;
    while (high - low > 1) {
        int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    fittedFor_ = {r.width, r.height};
    fittedScale_ = scale;
    fittedSize_ = low;
    return low;
}

void Text::SetText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size)
{
    if (size != fontSize_)
        Changed();
    fontSize_ = size;
}

void Text::SetWrap(bool wrap)
{
    if (wrap != wrap_)
        Changed();
    wrap_ = wrap;
}

void Text::SetBold(bool bold)
{
    if (bold != bold_)
        Changed();
    bold_ = bold;
}

void Text::SetLineSpacing(float spacing)
{
    if (spacing != lineSpacing_)
        Changed();
    lineSpacing_ = spacing;
}

Vector2 Text::Measure(float wrapWidth) const
{
    if (text_.empty())
        return {};
    // Holds one result only: asking for the preferred width and then a wrapped height replaces it
    // each time.
    if (measured_.wrapWidth == wrapWidth)
        return measured_.size;
    TextStyle style;
    style.pixelSize = std::max(1, fontSize_);
    style.bold = bold_;
    // Zero stands for no wrapping here, so a width of 0.4 is raised to 1 instead of being cut to
    // 0.
    style.wrapWidth = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0;
    style.horizontalAlign = static_cast<int>(alignment_) % 3;
    style.lineSpacing = lineSpacing_;
    measured_ = {wrapWidth, FontLibrary::Measure(text_, style)};
    return measured_.size;
}

float Text::PreferredWidth() const { return Measure(-1).x; }

// At least 1, because Measure takes a width of zero or less as no wrapping.
float Text::PreferredHeight(float width) const { return Measure(wrap_ ? std::max(1.0f, width) : -1).y; }

void Text::Draw(DrawList& list) const
{
    const SceneObject* owner = Owner();
    if (!owner || !owner->Rect() || text_.empty())
        return;
    Affine2D world = owner->WorldMatrix();
    float scale = std::sqrt(world.a * world.a + world.b * world.b);
    if (scale <= 0.001f)
        return;
    RectArea r = owner->Rect()->LocalRect();
    // Wholly clipped away: not worth rasterising.
    Vector2 box[4] = {world.Apply({r.xMin, r.yMin}), world.Apply({r.xMin, r.YMax()}), world.Apply({r.XMax(), r.YMax()}),
                      world.Apply({r.XMax(), r.yMin})};
    if (list.Culls(RectArea::Bounding(box, 4)))
        return;
    int column = static_cast<int>(alignment_) % 3;
    int row = static_cast<int>(alignment_) / 3;
    float wrapWidth = wrap_ ? r.width * scale : 0;
    // Lines are set at design size, as Measure sets them, so the text takes
    // the height layout gave it; they are drawn at the pixel size they show
    // at, so text stays sharp at any window size. A text shrunk to fit its
    // rectangle is set and fitted at that pixel size, so it stays inside.
    const int fontSize = FittedFontSize(scale);
    if (dirty_ || !picture_ || std::fabs(scale - pictureScale_) > 0.01f || std::fabs(wrapWidth - pictureWidth_) > 0.5f ||
        fontSize != pictureFontSize_) {
        TextStyle style;
        style.pixelSize = std::max(1, fontSize);
        style.bold = bold_;
        style.wrapWidth = wrap_ ? std::max(1, static_cast<int>(r.width)) : 0;
        style.horizontalAlign = column;
        style.lineSpacing = lineSpacing_;
        const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
        std::vector<TextLine> lines;
        if (shrinkMin_ > 0 && wrap_) {
            // Fitted into its rectangle at this pixel size: set there too.
            style.pixelSize = pixelSize;
            style.wrapWidth = std::max(1, static_cast<int>(wrapWidth));
            lines = FontLibrary::Layout(text_, style);
        } else {
            lines = FontLibrary::Layout(text_, style);
            style.pixelSize = pixelSize;
        }
        picture_ = FontLibrary::RasterizeLines(lines, style);
        pictureScale_ = scale;
        pictureWidth_ = wrapWidth;
        pictureFontSize_ = fontSize;
        dirty_ = false;
    }
    if (!picture_)
        return;
    float w = float(picture_->Width()) / scale, h = float(picture_->Height()) / scale;
    float x = column == 0 ? r.xMin : column == 1 ? r.xMin + (r.width - w) * 0.5f : r.xMin + r.width - w;
    float top = r.yMin + r.height;
    float y = row == 0 ? top - h : row == 1 ? r.yMin + (r.height - h) * 0.5f : r.yMin;
    // Snap to whole pixels so the glyphs are not resampled.
    Vector2 origin = world.Apply({x, y});
    Vector2 snapped{std::round(origin.x), std::round(origin.y)};
    Vector2 shift = snapped - origin;
    Vector2 corners[4] = {world.Apply({x, y}) + shift, world.Apply({x, y + h}) + shift,
                          world.Apply({x + w, y + h}) + shift, world.Apply({x + w, y}) + shift};
    list.AddQuad(picture_, corners, {0, 0}, {1, 1}, GetColor());
}

} // namespace engine
