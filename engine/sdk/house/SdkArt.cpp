/*
 * Builds overlay canvases, nodes and widgets in code and draws their pictures from SVG text. The
 * drawing functions return SVG strings measured in design units; Rasterise turns such a string
 * into a sprite at the pixel size the current screen calls for and caches it by name and size. A
 * caller creates the canvas first, adds nodes below it, then puts pictures, text or buttons on
 * those nodes. CanvasScale has to use the same settings as CreateOverlayCanvas, or pictures are
 * rasterised at another size than they are shown. The sprite cache is the one piece of state kept
 * between calls.
 */
#include "engine/sdk/house/SdkArt.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace engine {
namespace {

// The values pass through C variadic arguments, so they must be plain numbers or char pointers,
// not std::string, and must match the pattern in order and type. Floats arrive as double, which is
// what %f expects.
std::string Format(const char* pattern, auto... values)
{
    // The first pass just measures. The second may write size + 1 bytes, because the last is the
    // terminating zero that std::string already keeps at its end. A failed measurement, which is
    // negative, gives an empty string.
    int size = std::snprintf(nullptr, 0, pattern, values...);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    std::snprintf(out.data(), out.size() + 1, pattern, values...);
    return out;
}

// Wavy hairlines of wood grain across a board of the given size.
std::string Grain(int width, int height, int lines, float opacity)
{
    // The wobble comes from sine and cosine of the line's index, not from random numbers, so the
    // same arguments give the same text. That suits Rasterise, which keeps the first drawing made
    // under a name and size.
    std::string out;
    for (int i = 0; i < lines; ++i) {
        // Lines sit in the middle of equal bands: 34 lines on a height of 1560 are about 45.9
        // apart, the first at about 22.9.
        float y = (float(i) + 0.5f) * float(height) / float(lines);
        // The bend ranges from 1 to 11 units, and the drift below from -4 to 4. One control point
        // is lifted and the other lowered, which makes a flat S, and the line ends `drift` away
        // from the height where it began.
        float wave = 6 + 5 * std::sin(float(i) * 1.7f);
        float drift = 4 * std::cos(float(i) * 0.9f);
        // Each third line is lighter and has the full opacity, the others 0.6 of it: 0.32 becomes
        // 0.19. Each fourth line is thicker, so the mix of colour and width repeats every 12
        // lines.
        out += Format("<path d=\"M0 %.1f C %.1f %.1f, %.1f %.1f, %d %.1f\" fill=\"none\" stroke=\"%s\" "
                      "stroke-opacity=\"%.2f\" stroke-width=\"%.1f\"/>",
                      y, width * 0.3f, y - wave, width * 0.62f, y + wave + drift, width, y + drift,
                      i % 3 == 0 ? "#5a3619" : "#3e2410", opacity * (i % 3 == 0 ? 1.0f : 0.6f), i % 4 == 0 ? 2.2f : 1.2f);
    }
    return out;
}

// Works out the scale without needing a canvas, from the same design size, widest aspect and match
// value of 0 that CreateOverlayCanvas sets. Change them in both places together. The screen size
// is read on each call, so a resize affects the pictures made after it.
float CanvasScale()
{
    Vector2 column = Canvas::ColumnFor({float(Screen::Width()), float(Screen::Height())}, SdkArt::WidestAspect);
    return Canvas::ScaleFactorFor(column, SdkArt::DesignSize, 0);
}

} // namespace

SceneObject* SdkArt::CreateOverlayCanvas(const std::string& name, int sortOrder)
{
    SceneObject* root = Scene::Create(name);
    root->SetPersistent(true);
    root->SetLayer(5);
    root->AddComponent<UIRect>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetReferenceResolution(DesignSize);
    canvas->SetMatchWidthOrHeight(0);
    canvas->SetWidestAspect(WidestAspect);
    canvas->SetSortOrder(sortOrder);
    // Refreshed after the settings above, so that it works with all of them.
    canvas->Refresh();
    return root;
}

SceneObject* SdkArt::AddNode(SceneObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                             Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot)
{
    SceneObject* node = parent->CreateChild(name);
    // The layer is taken from the parent at this moment, so a tree built from the root downwards
    // carries the canvas's layer throughout.
    node->SetLayer(parent->Layer());
    auto* rect = node->AddComponent<UIRect>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetSizeDelta(sizeDelta);
    return node;
}

// `units` is the size in design units, not pixels. Returns nullptr when the SVG gives no texture;
// that failure is not cached, so the next call tries again.
std::shared_ptr<Sprite> SdkArt::Rasterise(const std::string& svg, const std::string& name, Vector2 units)
{
    float scale = CanvasScale();
    // Rounded up so the picture is not smaller than its place, and at least 1 so an empty size
    // still gives a valid bitmap. At a scale of 1.5, 300 by 75 units become 450 by 113 pixels
    // (112.5 rounded up).
    int width = std::max(1, int(std::ceil(units.x * scale)));
    int height = std::max(1, int(std::ceil(units.y * scale)));
    // The same picture at the same size is drawn again and again (every ad shown).
    static std::map<std::tuple<std::string, int, int>, std::shared_ptr<Sprite>> cache;
    // The SVG text is not part of the key. Two different drawings that share a name and a pixel
    // size would both show the first one, so a name has to identify its drawing. The cache has no
    // lock either, so calls must come from one thread.
    auto key = std::make_tuple(name, width, height);
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    auto texture = ImageFile::LoadFromMemory(svg.data(), svg.size(), name, width, height);
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // Takes the size the texture really has rather than the size asked for.
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->name = name;
    // The check runs before the insert, so the map holds at most 65 sprites and is then emptied
    // whole. This drops just the cache's own references; a sprite still held elsewhere stays
    // alive.
    if (cache.size() > 64)
        cache.clear();
    cache[key] = sprite;
    return sprite;
}

// When the SVG cannot be rasterised the Image is still added, with a null sprite, so a returned
// pointer does not prove that there is a picture.
Image* SdkArt::AddPicture(SceneObject* node, const std::string& svg, const std::string& name, Vector2 units)
{
    auto* image = node->AddComponent<Image>();
    image->SetColor(Color::White());
    image->SetSprite(Rasterise(svg, name, units));
    return image;
}

// A flat colour needs no sprite, so this goes past Rasterise and its cache.
Image* SdkArt::AddPlain(SceneObject* node, Color color)
{
    auto* image = node->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* SdkArt::AddText(SceneObject* node, const std::string& text, int fontSize, Color color, TextAnchor alignment,
                      bool bold)
{
    auto* label = node->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetBold(bold);
    return label;
}

Button* SdkArt::AddPillButton(SceneObject* node, Vector2 units, PillStyle style, const std::string& label, int fontSize)
{
    // The name carries the style but not the size. That is enough, because the cache key adds the
    // pixel size: two gold pills of different sizes get separate sprites.
    std::string name = style == PillStyle::Gold ? "pill-gold" : style == PillStyle::Outline ? "pill-outline" : "pill-shade";
    // The fraction of a unit is cut off for the drawing, while the bitmap is sized from the full
    // value.
    AddPicture(node, Pill(int(units.x), int(units.y), style), name, units);
    auto* button = node->AddComponent<Button>();
    // The label gets a child node, since this node already holds the pill's picture. Gold pills
    // have bold dark text, the two darker styles cream text in normal weight.
    SceneObject* text = AddNode(node, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddText(text, label, fontSize, style == PillStyle::Gold ? Ink() : Cream(), TextAnchor::MiddleCenter,
            style == PillStyle::Gold);
    return button;
}

// The drawing has a fixed space of 720 by 1560, whatever size it is later rasterised at.
// Coordinates in the paths, rings and frames all refer to that space.
std::string SdkArt::LacquerBackdrop()
{
    // Later shapes cover earlier ones: wood, grain, the glow that lightens the grain, two rings,
    // the far and near hills, and the two frames on top. The glow uses userSpaceOnUse, so its
    // centre of 360, 560 is in drawing units; the rings repeat that centre and must move with it.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"1560\" viewBox=\"0 0 720 1560\">"
           "<defs>"
           "<linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#301b0c\"/><stop offset=\"0.55\" stop-color=\"#1f1108\"/>"
           "<stop offset=\"1\" stop-color=\"#110904\"/></linearGradient>"
           "<radialGradient id=\"glow\" cx=\"360\" cy=\"560\" r=\"470\" gradientUnits=\"userSpaceOnUse\">"
           "<stop offset=\"0\" stop-color=\"#8e5d2c\" stop-opacity=\"0.55\"/>"
           "<stop offset=\"0.55\" stop-color=\"#5a361a\" stop-opacity=\"0.2\"/>"
           "<stop offset=\"1\" stop-color=\"#2b180b\" stop-opacity=\"0\"/></radialGradient>"
           "<linearGradient id=\"far\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#7a6040\" stop-opacity=\"0.3\"/>"
           "<stop offset=\"1\" stop-color=\"#110904\" stop-opacity=\"0\"/></linearGradient>"
           "<linearGradient id=\"near\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#1d1109\" stop-opacity=\"0.95\"/>"
           "<stop offset=\"1\" stop-color=\"#0b0603\"/></linearGradient>"
           "</defs>"
           "<rect width=\"720\" height=\"1560\" fill=\"url(#wood)\"/>" +
           Grain(720, 1560, 34, 0.32f) +
           "<rect width=\"720\" height=\"1560\" fill=\"url(#glow)\"/>"
           "<circle cx=\"360\" cy=\"560\" r=\"262\" fill=\"none\" stroke=\"#e8c77a\" stroke-opacity=\"0.16\" stroke-width=\"3\"/>"
           "<circle cx=\"360\" cy=\"560\" r=\"296\" fill=\"none\" stroke=\"#e8c77a\" stroke-opacity=\"0.07\" stroke-width=\"2\"/>"
           "<path d=\"M0 1200 C 100 1150, 180 1120, 260 1150 S 420 1080, 500 1110 S 650 1070, 720 1110 L720 1560 L0 1560 Z\" fill=\"url(#far)\"/>"
           "<path d=\"M0 1340 C 130 1290, 240 1330, 340 1300 S 570 1250, 720 1290 L720 1560 L0 1560 Z\" fill=\"url(#near)\"/>"
           "<rect x=\"26\" y=\"26\" width=\"668\" height=\"1508\" rx=\"34\" fill=\"none\" stroke=\"#d9b36a\" stroke-opacity=\"0.3\" stroke-width=\"2\"/>"
           "<rect x=\"38\" y=\"38\" width=\"644\" height=\"1484\" rx=\"26\" fill=\"none\" stroke=\"#d9b36a\" stroke-opacity=\"0.12\" stroke-width=\"1.5\"/>"
           "</svg>";
}

// Just the top corners are rounded, for a panel that stands on the bottom edge. The height has to
// be more than 64, because the grain takes what is left below that. Ids such as "wood" recur in
// other drawings without clashing, since each drawing is a document of its own.
std::string SdkArt::SheetPanel(int width, int height)
{
    int r = 40;
    // The arguments follow the path point by point: up the left side to the corner, along the top,
    // down the right side and back. The grain is shifted down by 64 and made 64 shorter, so it
    // starts below the rounded corners (40 high) and the handle and still fits the bottom edge.
    // The gold line is left open at the bottom. The handle is 72 wide, so width / 2 - 36 centres
    // it: 324 to 396 on a width of 720.
    return Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<defs><linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                  "<stop offset=\"0\" stop-color=\"#3d2614\"/><stop offset=\"1\" stop-color=\"#1a1008\"/>"
                  "</linearGradient></defs>"
                  "<path d=\"M0 %d Q0 0 %d 0 L%d 0 Q%d 0 %d %d L%d %d L0 %d Z\" fill=\"url(#wood)\"/>",
                  width, height, width, height, r, r, width - r, width, width, r, width, height, height) +
           "<g transform=\"translate(0 64)\">" + Grain(width, height - 64, 11, 0.28f) + "</g>" +
           Format("<path d=\"M1 %d Q1 1 %d 1 L%d 1 Q%d 1 %d %d\" fill=\"none\" stroke=\"#e8c77a\" "
                  "stroke-opacity=\"0.55\" stroke-width=\"2\"/>"
                  "<rect x=\"%d\" y=\"18\" width=\"72\" height=\"8\" rx=\"4\" fill=\"#e8c77a\" fill-opacity=\"0.35\"/>"
                  "</svg>",
                  r, r, width - r, width - 1, width - 1, r, width / 2 - 36);
}

std::string SdkArt::Pill(int width, int height, PillStyle style)
{
    float r = float(height) / 2;
    std::string head = Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">",
                              width, height, width, height);
    switch (style) {
    case PillStyle::Gold:
        return head +
               "<defs><linearGradient id=\"gold\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
               "<stop offset=\"0\" stop-color=\"#f8e4aa\"/><stop offset=\"0.5\" stop-color=\"#e8c374\"/>"
               "<stop offset=\"1\" stop-color=\"#c4923c\"/></linearGradient></defs>" +
               Format("<rect x=\"1\" y=\"1\" width=\"%d\" height=\"%d\" rx=\"%.1f\" fill=\"url(#gold)\"/>"
                      "<rect x=\"4\" y=\"4\" width=\"%d\" height=\"%d\" rx=\"%.1f\" fill=\"none\" stroke=\"#fff4d0\" "
                      "stroke-opacity=\"0.55\" stroke-width=\"2\"/></svg>",
                      width - 2, height - 2, r - 1, width - 8, height - 8, r - 4);
    case PillStyle::Outline:
        // The line is 2 wide and reaches 1 unit outwards from its path, so the inset of 1.5 keeps
        // it from being cut off at the picture's edge.
        return head + Format("<rect x=\"1.5\" y=\"1.5\" width=\"%d\" height=\"%d\" rx=\"%.1f\" fill=\"#1a0f07\" "
                             "fill-opacity=\"0.7\" stroke=\"#d9b36a\" stroke-opacity=\"0.75\" stroke-width=\"2\"/></svg>",
                             width - 3, height - 3, r - 1.5f);
    case PillStyle::Shade:
        return head + Format("<rect x=\"1\" y=\"1\" width=\"%d\" height=\"%d\" rx=\"%.1f\" fill=\"#000000\" "
                             "fill-opacity=\"0.42\" stroke=\"#e8c77a\" stroke-opacity=\"0.4\" stroke-width=\"1.5\"/></svg>",
                             width - 2, height - 2, r - 1);
    }
    // Reached just for a value outside the three styles; closing the tag still gives a
    // well-formed, empty picture.
    return head + "</svg>";
}

std::string SdkArt::CloseCross(int size)
{
    // The cross scales with the size but the line widths do not. For a size of 64 the centre is 32
    // and the arm 10.88, so the strokes run between about 21.1 and 42.9, inside a circle of radius
    // 30.
    float c = float(size) / 2, arm = float(size) * 0.17f;
    return Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#000000\" fill-opacity=\"0.45\" stroke=\"#e8c77a\" "
                  "stroke-opacity=\"0.6\" stroke-width=\"2\"/>"
                  "<path d=\"M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f\" stroke=\"#e8c77a\" stroke-width=\"3.5\" "
                  "stroke-linecap=\"round\"/></svg>",
                  size, size, size, size, c, c, c - 2, c - arm, c - arm, c + arm, c + arm, c + arm, c - arm, c - arm, c + arm);
}

std::string SdkArt::Avatar(int size)
{
    // The drawing space stays at 160 by 160 and just the outer width and height change, so line
    // widths scale along with the shapes, unlike in CloseCross.
    float s = float(size) / 160;
    return Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 160 160\">"
                  "<defs><radialGradient id=\"face\" cx=\"80\" cy=\"70\" r=\"80\" gradientUnits=\"userSpaceOnUse\">"
                  "<stop offset=\"0\" stop-color=\"#4a2d15\"/><stop offset=\"1\" stop-color=\"#1f1209\"/></radialGradient></defs>"
                  "<circle cx=\"80\" cy=\"80\" r=\"75\" fill=\"url(#face)\" stroke=\"#e8c77a\" stroke-width=\"4\"/>"
                  "<circle cx=\"80\" cy=\"80\" r=\"66\" fill=\"none\" stroke=\"#e8c77a\" stroke-opacity=\"0.3\" stroke-width=\"1.5\"/>"
                  "<circle cx=\"80\" cy=\"64\" r=\"22\" fill=\"#e8c77a\" fill-opacity=\"0.9\"/>"
                  "<path d=\"M42 124 C 48 98, 112 98, 118 124 C 100 138, 60 138, 42 124 Z\" fill=\"#e8c77a\" fill-opacity=\"0.9\"/>"
                  "</svg>",
                  int(160 * s), int(160 * s));
}

std::string SdkArt::BannerStrip(int width, int height)
{
    // The glow is placed by the height alone, so it stays at the left end however wide the strip
    // is. On a strip of 720 by 144 its centre is at 144, 72 with radius 144, and it has faded out
    // by x = 288. The border is drawn last, over grain and glow.
    return Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
                  "<defs><linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                  "<stop offset=\"0\" stop-color=\"#3a2413\"/><stop offset=\"1\" stop-color=\"#1c1109\"/></linearGradient>"
                  "<radialGradient id=\"glow\" cx=\"%d\" cy=\"%d\" r=\"%d\" gradientUnits=\"userSpaceOnUse\">"
                  "<stop offset=\"0\" stop-color=\"#8e5d2c\" stop-opacity=\"0.5\"/>"
                  "<stop offset=\"1\" stop-color=\"#8e5d2c\" stop-opacity=\"0\"/></radialGradient></defs>"
                  "<rect width=\"%d\" height=\"%d\" fill=\"url(#wood)\"/>",
                  width, height, width, height, height, height / 2, height, width, height) +
           Grain(width, height, 6, 0.3f) +
           Format("<rect width=\"%d\" height=\"%d\" fill=\"url(#glow)\"/>"
                  "<rect x=\"1\" y=\"1\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"#d9b36a\" stroke-opacity=\"0.55\" stroke-width=\"2\"/>"
                  "</svg>",
                  width, height, width - 2, height - 2);
}

std::string SdkArt::TeaBowl()
{
    // Painted from back to front: saucer, shadow, bowl, rim, tea, highlights. The bowl's flat top
    // edge runs from x = 66 to 334 at y = 204, and the rim ellipse (centre 200, radius 134) covers
    // exactly that width, so the two have to be changed together. The tea's radius of 118 leaves
    // 16 units of rim visible at each side.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\" viewBox=\"0 0 400 400\">"
           "<defs>"
           "<linearGradient id=\"bowl\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#f3da9e\"/><stop offset=\"0.6\" stop-color=\"#d2a452\"/>"
           "<stop offset=\"1\" stop-color=\"#9c6d2a\"/></linearGradient>"
           "<linearGradient id=\"saucer\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#c9a255\"/><stop offset=\"1\" stop-color=\"#6f4b1c\"/></linearGradient>"
           "<radialGradient id=\"tea\" cx=\"200\" cy=\"206\" r=\"118\" gradientUnits=\"userSpaceOnUse\">"
           "<stop offset=\"0\" stop-color=\"#8a5520\"/><stop offset=\"1\" stop-color=\"#4a2a0e\"/></radialGradient>"
           "</defs>"
           "<ellipse cx=\"200\" cy=\"322\" rx=\"160\" ry=\"30\" fill=\"url(#saucer)\"/>"
           "<ellipse cx=\"200\" cy=\"316\" rx=\"122\" ry=\"18\" fill=\"#5a3a14\" fill-opacity=\"0.55\"/>"
           "<path d=\"M66 204 C 74 286, 136 326, 200 326 C 264 326, 326 286, 334 204 Z\" fill=\"url(#bowl)\"/>"
           "<path d=\"M92 246 C 150 270, 250 270, 308 246\" fill=\"none\" stroke=\"#8a5f25\" stroke-opacity=\"0.55\" stroke-width=\"3\"/>"
           "<path d=\"M110 276 C 160 294, 240 294, 290 276\" fill=\"none\" stroke=\"#8a5f25\" stroke-opacity=\"0.35\" stroke-width=\"2\"/>"
           "<ellipse cx=\"200\" cy=\"204\" rx=\"134\" ry=\"28\" fill=\"#e6c27a\"/>"
           "<ellipse cx=\"200\" cy=\"207\" rx=\"118\" ry=\"20\" fill=\"url(#tea)\"/>"
           "<ellipse cx=\"166\" cy=\"202\" rx=\"30\" ry=\"5\" fill=\"#f3da9e\" fill-opacity=\"0.35\"/>"
           "<path d=\"M96 226 C 100 262, 126 292, 160 306\" fill=\"none\" stroke=\"#fff4d0\" stroke-opacity=\"0.35\" stroke-width=\"5\" stroke-linecap=\"round\"/>"
           "</svg>";
}

std::string SdkArt::Steam()
{
    // There is no background, so the strokes can lie over another picture. The middle wisp is the
    // thickest and most opaque. It ends at y = 4 with a round cap of radius 4, so it just touches
    // the top edge; a thicker line would be cut off.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"220\" viewBox=\"0 0 240 220\">"
           "<path d=\"M70 210 C 40 170, 100 140, 70 100 S 80 40, 60 10\" fill=\"none\" stroke=\"#f3e6c8\" stroke-opacity=\"0.45\" stroke-width=\"7\" stroke-linecap=\"round\"/>"
           "<path d=\"M122 214 C 92 166, 152 132, 122 88 S 134 30, 116 4\" fill=\"none\" stroke=\"#f3e6c8\" stroke-opacity=\"0.6\" stroke-width=\"8\" stroke-linecap=\"round\"/>"
           "<path d=\"M172 210 C 146 176, 198 150, 172 114 S 180 62, 166 36\" fill=\"none\" stroke=\"#f3e6c8\" stroke-opacity=\"0.35\" stroke-width=\"6\" stroke-linecap=\"round\"/>"
           "</svg>";
}

std::string SdkArt::Lotus()
{
    // The petals are painted in pairs from the outside in, with the centre one on top. Each pair
    // mirrors around x = 200, so a point at x on the left has its partner at 400 - x: 30 and 370,
    // 104 and 296. Change both sides together. The gradients have no userSpaceOnUse, so each petal
    // runs through the whole colour range over its own height.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\" viewBox=\"0 0 400 400\">"
           "<defs>"
           "<linearGradient id=\"petal\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#f6dfa6\"/><stop offset=\"1\" stop-color=\"#b98431\"/></linearGradient>"
           "<linearGradient id=\"back\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#d8ac5c\"/><stop offset=\"1\" stop-color=\"#7c5420\"/></linearGradient>"
           "</defs>"
           "<path d=\"M200 296 C 120 300, 52 262, 30 206 C 92 208, 150 236, 200 296 Z\" fill=\"url(#back)\"/>"
           "<path d=\"M200 296 C 280 300, 348 262, 370 206 C 308 208, 250 236, 200 296 Z\" fill=\"url(#back)\"/>"
           "<path d=\"M200 298 C 140 272, 96 214, 104 140 C 156 168, 192 226, 200 298 Z\" fill=\"url(#petal)\"/>"
           "<path d=\"M200 298 C 260 272, 304 214, 296 140 C 244 168, 208 226, 200 298 Z\" fill=\"url(#petal)\"/>"
           "<path d=\"M200 300 C 162 254, 158 170, 200 96 C 242 170, 238 254, 200 300 Z\" fill=\"url(#petal)\" stroke=\"#fff4d0\" stroke-opacity=\"0.4\" stroke-width=\"2\"/>"
           "<path d=\"M200 286 L200 130\" stroke=\"#8a5f25\" stroke-opacity=\"0.4\" stroke-width=\"2\"/>"
           "<ellipse cx=\"200\" cy=\"320\" rx=\"150\" ry=\"10\" fill=\"#e8c77a\" fill-opacity=\"0.25\"/>"
           "<ellipse cx=\"200\" cy=\"344\" rx=\"100\" ry=\"6\" fill=\"#e8c77a\" fill-opacity=\"0.14\"/>"
           "</svg>";
}

} // namespace engine
