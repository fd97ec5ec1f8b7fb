#pragma once
// Makes its object's rectangle as wide and/or as tall as its content wants:
// the size its layout group's children need, or else what its text needs
// (its height measured at the rectangle's current width).
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) { vertical_ = mode; }

    // Sets the fitted sizes now from what the content wants as it stands.
    void Fit();
    // What an object's content wants along an axis (0 x, 1 y), in design units.
    static float PreferredSizeOf(const SceneObject& object, int axis);

    void LateUpdate() override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

} // namespace engine
