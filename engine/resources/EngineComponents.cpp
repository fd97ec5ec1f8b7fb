/*
 * Builds components from template data: one factory per type adds its component to the scene
 * object, then passes each field that could be read to a setter. Problems go to the shared build
 * context with a pointer to the field, and a factory carries on after them, so one build can
 * report several. Most work is finished at once, but the scroll area refers to other objects and
 * leaves that part to a step run after the tree is built. The image fields are read by a function
 * outside the anonymous namespace, so other code can use it on an existing image. The factories
 * become reachable by name once the registration function has run.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/widgets/ScrollArea.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using namespace TemplateFields;

// The fields shared by the Graphic types made here. A field for which the reader yields nothing
// leaves the component's own value in place, and the factories below treat their optional fields
// the same way.
void ReadGraphic(Graphic& graphic, const Json& data, const std::string& pointer, BuildContext& context)
{
    if (auto color = ColorValue(data, "color", pointer, context))
        graphic.SetColor(*color);
    if (auto raycast = Boolean(data, "raycastTarget", pointer, context))
        graphic.SetRaycastTarget(*raycast);
    if (auto sides = Boolean(data, "extendsToSides", pointer, context))
        graphic.SetExtendsToSides(*sides);
}

// SVG sprites are rasterised at the size they will be drawn at on this screen.
Vector2 PixelSizeFor(const SceneObject& object)
{
    // Without a rect there is no size to scale, so a default Vector2 is returned.
    if (!object.Rect())
        return {};
    float scale = Resources::UiScale();
    Vector2 size = object.Rect()->SizeDelta();
    // The size delta can be negative, so its magnitude is used, and a part pixel is rounded up so
    // that the picture is not too small. A delta of (-33, 20) at scale 1.5 gives 49.5 and 30,
    // hence 50 by 30.
    return {std::ceil(std::fabs(size.x) * scale), std::ceil(std::fabs(size.y) * scale)};
}

bool MakeImage(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    return ReadImageFields(*object.AddComponent<Image>(), data, pointer, context);
}

bool MakeRawImage(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    // The component is added before its fields are read, so it is on the object even when a field
    // turns out to be wrong.
    auto* image = object.AddComponent<RawImage>();
    ReadGraphic(*image, data, pointer, context);
    if (auto path = String(data, "texture", pointer, context)) {
        auto texture = Resources::LoadTexture(*path);
        // A missing texture is recorded and the null is still set. The factory returns true all
        // the same; the recorded error is what makes the build fail.
        if (!texture)
            context.Fail(pointer + "/texture", "no texture at \"" + *path + "\"");
        image->SetTexture(texture);
    }
    return true;
}

bool MakeText(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* text = object.AddComponent<Text>();
    ReadGraphic(*text, data, pointer, context);
    if (auto value = String(data, "text", pointer, context))
        text->SetText(*value);
    // The cast drops the fraction, so 18.9 becomes 18.
    if (auto size = Number(data, "fontSize", pointer, context))
        text->SetFontSize(static_cast<int>(*size));
    // The result is cast straight to TextAnchor, so these names must stay in the enum's order.
    // Reordering either one alone would shift alignments without any error. The same holds for the
    // other choices cast to enums in this code.
    if (auto alignment = Choice(data, "alignment",
                                {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                                 "LowerLeft", "LowerCenter", "LowerRight"},
                                pointer, context))
        text->SetAlignment(static_cast<TextAnchor>(*alignment));
    if (auto wrap = Boolean(data, "wrap", pointer, context))
        text->SetWrap(*wrap);
    if (auto bold = Boolean(data, "bold", pointer, context))
        text->SetBold(*bold);
    if (auto spacing = Number(data, "lineSpacing", pointer, context))
        text->SetLineSpacing(*spacing);
    if (auto smallest = Number(data, "shrinkToFitMin", pointer, context))
        text->SetShrinkToFitMin(static_cast<int>(*smallest));
    return true;
}

bool MakeButton(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* button = object.AddComponent<Button>();
    if (auto interactable = Boolean(data, "interactable", pointer, context))
        button->SetInteractable(*interactable);
    return true;
}

bool MakeCanvas(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    // The object gets a rect first if it has none, so the canvas is never added to an object
    // without one.
    if (!object.Rect())
        object.AddComponent<UIRect>();
    auto* canvas = object.AddComponent<Canvas>();
    if (auto reference = Vec2(data, "referenceResolution", pointer, context))
        canvas->SetReferenceResolution(*reference);
    if (auto match = Number(data, "matchWidthOrHeight", pointer, context))
        canvas->SetMatchWidthOrHeight(*match);
    if (auto order = Number(data, "sortOrder", pointer, context))
        canvas->SetSortOrder(static_cast<int>(*order));
    // Negative values are clamped, so -2 is stored as 0.
    if (auto aspect = Number(data, "widestAspect", pointer, context))
        canvas->SetWidestAspect(std::max(0.0f, float(*aspect)));
    // Refresh comes last so that it works with the settings just read and not with the defaults.
    canvas->Refresh();
    return true;
}

bool MakeAudioPlayer(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* player = object.AddComponent<AudioPlayer>();
    // The clip is loaded while the template is being built, not at first play. One that cannot be
    // loaded is reported under "/clip", and the player is then given null.
    if (auto path = String(data, "clip", pointer, context)) {
        auto clip = Resources::LoadAudioClip(*path);
        if (!clip)
            context.Fail(pointer + "/clip", "no audio clip at \"" + *path + "\"");
        player->SetClip(clip);
    }
    if (auto loop = Boolean(data, "loop", pointer, context))
        player->SetLoop(*loop);
    if (auto pitch = Number(data, "pitch", pointer, context))
        player->SetPitch(*pitch);
    if (auto volume = Number(data, "volume", pointer, context))
        player->SetVolume(*volume);
    if (auto playOnAwake = Boolean(data, "playOnAwake", pointer, context))
        player->SetPlayOnAwake(*playOnAwake);
    return true;
}

bool MakeParticleSystem(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* particles = object.AddComponent<ParticleSystem>();
    // This is a reference into the component, so the assignments below change its settings
    // directly. The colour and the sprite go through setters instead.
    ParticleSettings& settings = particles->Settings();
    if (auto color = ColorValue(data, "startColor", pointer, context))
        particles->SetStartColor(*color);
    if (auto value = Number(data, "duration", pointer, context))
        settings.duration = *value;
    if (auto value = Boolean(data, "looping", pointer, context))
        settings.looping = *value;
    if (auto value = Number(data, "startLifetime", pointer, context))
        settings.startLifetime = *value;
    if (auto value = Number(data, "startSpeed", pointer, context))
        settings.startSpeed = *value;
    if (auto value = Number(data, "startSize", pointer, context))
        settings.startSize = *value;
    if (auto value = Number(data, "endSizeScale", pointer, context))
        settings.endSizeScale = *value;
    if (auto value = Number(data, "rate", pointer, context))
        settings.rate = *value;
    // Counts are whole numbers: the cast drops any fraction, so 2.7 becomes 2, both here and for
    // maxParticles.
    if (auto value = Number(data, "burst", pointer, context))
        settings.burst = static_cast<int>(*value);
    if (auto value = Number(data, "maxParticles", pointer, context))
        settings.maxParticles = static_cast<int>(*value);
    if (auto value = Vec2(data, "gravity", pointer, context))
        settings.gravity = *value;
    if (auto value = Number(data, "spread", pointer, context))
        settings.spreadDegrees = *value;
    if (auto value = Boolean(data, "playOnAwake", pointer, context))
        settings.playOnAwake = *value;
    if (auto path = String(data, "sprite", pointer, context)) {
        // No pixel size is passed here, unlike for images, whose sprites are asked for at the size
        // of their rect.
        auto sprite = Resources::LoadSprite(*path);
        if (!sprite)
            context.Fail(pointer + "/sprite", "no sprite at \"" + *path + "\"");
        particles->SetSprite(sprite);
    }
    return true;
}

// A clip area reads no fields; the unnamed parameters are there only to match the factory
// signature.
bool MakeClipArea(SceneObject& object, const Json&, const std::string&, BuildContext&)
{
    object.AddComponent<ClipArea>();
    return true;
}

// "content" and "viewport" are paths below the scroll area's object.
bool MakeScrollArea(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* area = object.AddComponent<ScrollArea>();
    if (auto axes = Choice(data, "axes", {"Horizontal", "Vertical", "Both"}, pointer, context))
        area->SetAxes(static_cast<ScrollAxes>(*axes));
    if (auto movement = Choice(data, "movement", {"Clamped", "Elastic"}, pointer, context))
        area->SetMovement(static_cast<ScrollMovement>(*movement));
    if (auto inertia = Boolean(data, "inertia", pointer, context))
        area->SetInertia(*inertia);
    if (auto rate = Number(data, "decelerationRate", pointer, context))
        area->SetDecelerationRate(*rate);
    if (auto seconds = Number(data, "elasticity", pointer, context))
        area->SetElasticity(*seconds);
    if (auto units = Number(data, "scrollSensitivity", pointer, context))
        area->SetScrollSensitivity(*units);
    // The two paths are only read as text here and looked up later. They are copied into the step
    // below, as this function has returned by the time it runs.
    auto content = String(data, "content", pointer, context);
    auto viewport = String(data, "viewport", pointer, context);
    // The step may run after the area or its object has been destroyed, so it holds handles that
    // can be tested, not raw pointers.
    Handle<ScrollArea> handle(area);
    Handle<SceneObject> owner(&object);
    // The children exist only once the whole tree is built.
    context.AfterBuild([handle, owner, content, viewport, pointer, &context] {
        // If either is gone there is nothing left to connect, and the step reports failure without
        // recording a message.
        if (!handle || !owner)
            return false;
        // Null comes back both for a path that was not given and for one that leads to no UI
        // object; only the second records an error.
        auto rectAt = [&](const std::optional<std::string>& path, const char* key) -> UIRect* {
            if (!path)
                return nullptr;
            SceneObject* target = owner->Find(*path);
            if (!target || !target->Rect()) {
                context.Fail(pointer + "/" + key, "no UI object at \"" + *path + "\"");
                return nullptr;
            }
            return target->Rect();
        };
        // Both lookups run before either result is judged, so two wrong paths are both reported in
        // one build.
        UIRect* viewRect = rectAt(viewport, "viewport");
        UIRect* contentRect = rectAt(content, "content");
        // A path that was given but has no rect is a failure, while a path left out is not. This
        // tells apart the two meanings of null, and nothing is set on the area if either path is
        // wrong.
        if ((viewport && !viewRect) || (content && !contentRect))
            return false;
        // Without a viewport path the area keeps the viewport it has, whereas the content is set
        // even when it is null.
        if (viewRect)
            handle->SetViewport(viewRect);
        handle->SetContent(contentRect);
        return true;
    });
    return true;
}

bool MakeLayoutGroup(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* group = object.AddComponent<LayoutGroup>();
    if (auto axis = Choice(data, "axis", {"Horizontal", "Vertical"}, pointer, context))
        group->SetAxis(static_cast<LayoutAxis>(*axis));
    if (auto spacing = Number(data, "spacing", pointer, context))
        group->SetSpacing(*spacing);
    if (auto align = Choice(data, "crossAlign", {"Start", "Center", "End"}, pointer, context))
        group->SetCrossAlign(static_cast<LayoutAlign>(*align));
    if (auto sizing = Choice(data, "crossSizing", {"Keep", "Stretch"}, pointer, context))
        group->SetCrossSizing(static_cast<ChildSizing>(*sizing));
    if (auto it = data.find("padding"); it != data.end()) {
        // The length and every element's type are checked before the values are read, because
        // converting a string or another non-number to float would throw. A list such as [10, 10,
        // 5] is refused for its length.
        bool fourNumbers = it->is_array() && it->size() == 4 &&
                           std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); });
        if (!fourNumbers)
            context.Fail(pointer + "/padding", "[left, right, top, bottom] was expected");
        else
            group->SetPadding({(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()});
    }
    return true;
}

bool MakeContentSizeFitter(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* fitter = object.AddComponent<ContentSizeFitter>();
    // Both directions share one list, so its order has to match FitMode for the two casts below.
    const std::vector<std::string> modes{"Unconstrained", "PreferredSize"};
    if (auto mode = Choice(data, "horizontalFit", modes, pointer, context))
        fitter->SetHorizontalFit(static_cast<FitMode>(*mode));
    if (auto mode = Choice(data, "verticalFit", modes, pointer, context))
        fitter->SetVerticalFit(static_cast<FitMode>(*mode));
    return true;
}

} // namespace

// The image must already belong to an object, since its owner is used below to find the sprite's
// size and whether it is shown.
bool ReadImageFields(Image& image, const Json& data, const std::string& pointer, BuildContext& context)
{
    ReadGraphic(image, data, pointer, context);
    if (auto type = Choice(data, "imageType", {"Simple", "Filled"}, pointer, context))
        image.SetType(static_cast<ImageType>(*type));
    if (auto method = Choice(data, "fillMethod", {"Horizontal", "Vertical", "Radial360"}, pointer, context))
        image.SetFillMethod(static_cast<FillMethod>(*method));
    // The setter takes a bool, not an enum: "Start" is index 0 and gives true, "End" gives false.
    if (auto origin = Choice(data, "fillOrigin", {"Start", "End"}, pointer, context))
        image.SetFillOrigin(*origin == 0);
    if (auto amount = Number(data, "fillAmount", pointer, context))
        image.SetFillAmount(*amount);
    if (auto aspect = Boolean(data, "preserveAspect", pointer, context))
        image.SetPreserveAspect(*aspect);
    if (auto path = String(data, "sprite", pointer, context)) {
        // The size is taken from the rect as it is now, so the object's rect must be set up before
        // its image is read. A later resize does not change the size requested here.
        Vector2 size = PixelSizeFor(*image.Owner());
        auto sprite = Resources::LoadSprite(*path, int(size.x), int(size.y));
        // The null check comes first because the other branch reads the sprite's texture. A
        // missing sprite is reported and then set as null.
        if (!sprite)
            context.Fail(pointer + "/sprite", "no sprite at \"" + *path + "\"");
        // A picture shown as it is built is drawn meanwhile; hidden ones wait.
        else if (image.Owner()->ActiveInHierarchy())
            sprite->texture->DrawAhead();
        image.SetSprite(sprite);
    }
    return true;
}

void RegisterEngineComponents()
{
    // The flag lasts for the whole run, so a repeated call returns before registering anything.
    static bool done = false;
    if (done)
        return;
    done = true;
    // These names are what a template must write as the component's type, so renaming one breaks
    // the templates that use it. A new factory needs a line here to be found.
    ComponentRegistry::Register("Image", MakeImage);
    ComponentRegistry::Register("RawImage", MakeRawImage);
    ComponentRegistry::Register("Text", MakeText);
    ComponentRegistry::Register("Button", MakeButton);
    ComponentRegistry::Register("Canvas", MakeCanvas);
    ComponentRegistry::Register("AudioPlayer", MakeAudioPlayer);
    ComponentRegistry::Register("ParticleSystem", MakeParticleSystem);
    ComponentRegistry::Register("ClipArea", MakeClipArea);
    ComponentRegistry::Register("ScrollArea", MakeScrollArea);
    ComponentRegistry::Register("LayoutGroup", MakeLayoutGroup);
    ComponentRegistry::Register("ContentSizeFitter", MakeContentSizeFitter);
}

} // namespace engine
