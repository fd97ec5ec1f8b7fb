#pragma once
// A sprite stretched over its rectangle, tinted by its colour. Filled images
// show only part of the sprite: horizontally, vertically or radially (from the
// top, clockwise) up to the fill amount.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Horizontal: from the left when true; vertical: from the bottom when true.
    bool FillOrigin() const { return fillFromStart_; }
    void SetFillOrigin(bool fromStart) { fillFromStart_ = fromStart; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sets the rectangle's size to the sprite's pixel size.
    void SetNativeSize();

    void Draw(DrawList& list) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool fillFromStart_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    void Draw(DrawList& list) const override;

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace engine
