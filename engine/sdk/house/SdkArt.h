#pragma once
// The stand-in services' own look, in the app's art direction (dark lacquered
// wood, warm gold): hand-written SVG pictures made in code and rasterised at
// the size they are drawn at on this screen, and small builders for the scene
// objects of the services' sheets and overlays. The services ship no files.
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine {

class Button;
class Image;
class SceneObject;
struct Sprite;

enum class PillStyle {
    Gold,      // call to action: gold lacquer, dark label
    Outline,   // secondary: dark with a gold hairline
    Shade,     // small labels over pictures: translucent dark
};

class SdkArt {
public:
    static constexpr Vector2 DesignSize{720, 1560};
    // The overlays keep the app's portrait column in a landscape window.
    static constexpr float WidestAspect = 9.0f / 16.0f;

    static Color Gold() { return {0.91f, 0.78f, 0.48f, 1}; }
    static Color Cream() { return {0.95f, 0.90f, 0.78f, 1}; }
    static Color Muted() { return {0.79f, 0.71f, 0.54f, 0.85f}; }
    static Color Ink() { return {0.23f, 0.14f, 0.06f, 1}; }

    // A root canvas drawn above the app's layers (design size 720 × 1560,
    // matched by width) that survives scene loads.
    static SceneObject* CreateOverlayCanvas(const std::string& name, int sortOrder);
    // A child with a UI rectangle.
    static SceneObject* AddNode(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot = {0.5f, 0.5f});
    // A picture over the node, rasterised at `units` (design units) on this screen.
    static Image* AddPicture(SceneObject* node, const std::string& svg, const std::string& name, Vector2 units);
    static Image* AddPlain(SceneObject* node, Color color);
    static Text* AddText(SceneObject* node, const std::string& text, int fontSize, Color color,
                         TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
    // A pill-shaped button with a centred label (child "Label").
    static Button* AddPillButton(SceneObject* node, Vector2 units, PillStyle style, const std::string& label, int fontSize);

    static std::shared_ptr<Sprite> Rasterise(const std::string& svg, const std::string& name, Vector2 units);

    // The pictures, as SVG text.
    static std::string LacquerBackdrop();
    static std::string SheetPanel(int width, int height);
    static std::string Pill(int width, int height, PillStyle style);
    static std::string CloseCross(int size);
    static std::string Avatar(int size);
    static std::string BannerStrip(int width, int height);
    static std::string TeaBowl();
    static std::string Steam();
    static std::string Lotus();
};

} // namespace engine
