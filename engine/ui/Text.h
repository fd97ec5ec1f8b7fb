#pragma once
// A UTF-8 string drawn in the app's font (Chinese included) inside its
// rectangle: size, colour, alignment, wrapping. The picture of the string is
// rasterised once per change and reused every frame. It also tells the size it
// needs (for layout), measured at design size.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // A wrapped text too long for its rectangle at its font size is drawn at
    // the largest size, down to this one, at which it fits; 0: never shrunk.
    int ShrinkToFitMin() const { return shrinkMin_; }
    void SetShrinkToFitMin(int size);
    // The size it was last drawn at in its rectangle (design units).
    int DrawnFontSize() const;

    // Design units: the width of the longest line unwrapped, and the height
    // the text needs when it is `width` wide (wrapped there when it wraps).
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    void Draw(DrawList& list) const override;

private:
    std::string text_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool bold_ = false;
    float lineSpacing_ = 1;
    int shrinkMin_ = 0;
    // Rasterised picture of the text at the scale it was last drawn at.
    mutable std::shared_ptr<Texture> picture_;
    mutable float pictureScale_ = 0;
    mutable float pictureWidth_ = -1;
    mutable int pictureFontSize_ = 0;
    mutable bool dirty_ = true;
    // The last measurement: for which wrap width (-1: unwrapped), and its size.
    struct Measured {
        float wrapWidth = -2;
        Vector2 size;
    };
    Vector2 Measure(float wrapWidth) const;
    // The shrunk size, and the rectangle and scale it was found for.
    int FittedFontSize(float scale) const;
    mutable int fittedSize_ = 0;
    mutable Vector2 fittedFor_{-1, -1};
    mutable float fittedScale_ = 0;
    void Changed();
    mutable Measured measured_;
};

} // namespace engine
