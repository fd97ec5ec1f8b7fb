/*
 * Gathers stateless helpers for the rest of the app: creating scene objects from templates, panel
 * and value tweens, a shuffled number list, work on child objects, and saving or cutting out media
 * data. The template loaders share one path, in which a copy is instantiated, passed through
 * Place, and then given its own last adjustment. A failed load is logged and comes back as null,
 * and the later steps accept that null, so callers have to check the result.
 */
#include "app/core/GameTools.h"

#include "app/core/Common.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/time/Tweens.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <fstream>

engine::SceneObject* GameTools::InstantiateTemplate(const std::string& path)
{
    auto source = engine::Resources::LoadTemplate(path);
    engine::SceneObject* copy = source ? engine::Resources::Instantiate(*source) : nullptr;
    if (!copy)
        engine::Log::Error("the path obj is null, check the path" + path);
    return copy;
}

std::vector<std::shared_ptr<engine::Sprite>> GameTools::ResourceLoadAll(const std::string& path)
{
    auto sprites = engine::Resources::LoadAllSprites(path);
    if (sprites.empty())
        engine::Log::Error("the resources obj is null,check the path" + path);
    return sprites;
}

// The parent is set first because the scale and position written afterwards are relative to it.
// They replace what KeepWorld preserved, which leaves only the rotation; ResourceLoad clears that
// too, while the panel and rect loaders keep it.
engine::SceneObject* GameTools::Place(engine::SceneObject* copy, engine::SceneObject* parent)
{
    if (!copy)
        return nullptr;
    copy->SetName(RemoveName(copy->Name()));
    copy->SetParent(parent, engine::KeepWorld::Yes);
    copy->SetLocalScale(engine::Vector3::One());
    copy->SetLocalPosition({0, 0, 0});
    return copy;
}

engine::SceneObject* GameTools::ResourceLoad(const std::string& path, engine::SceneObject* parent)
{
    engine::SceneObject* copy = Place(ResourceLoad<engine::SceneObject>(path), parent);
    if (copy)
        copy->SetLocalEulerAngles({0, 0, 0});
    return copy;
}

engine::SceneObject* GameTools::ResourceLoadPanel(const std::string& path, engine::SceneObject* parentObj)
{
    engine::SceneObject* copy = Place(ResourceLoad<engine::SceneObject>(path), parentObj);
    assert((!copy || copy->Rect()) && "a panel template's root is a UI element");
    if (copy && copy->Rect())
        copy->Rect()->SetSizeDelta({0, 0});
    return copy;
}

engine::SceneObject* GameTools::ResourceLoadRect(const std::string& path, engine::SceneObject* parent)
{
    engine::SceneObject* copy = Place(ResourceLoad<engine::SceneObject>(path), parent);
    assert((!copy || copy->Rect()) && "a rect template's root is a UI element");
    return copy;
}

// Cuts seven characters, the length of "(Clone)", starting at the last opening bracket, whatever
// they are. "Panel(Clone)2" becomes "Panel2", and "Icon(1)" becomes "Icon" because fewer than
// seven are left.
std::string GameTools::RemoveName(const std::string& name)
{
    size_t open = name.rfind('(');
    if (open == std::string::npos)
        return name;
    return name.substr(0, open) + (open + 7 < name.size() ? name.substr(open + 7) : std::string());
}

// The scale is set to zero before the tween so that the panel grows from nothing. The closure
// holds its own copy of the callback, and an empty callback is fine, since calling it does
// nothing. With a null anchor the callback is not called.
void GameTools::PlayOpenTweener(engine::UIRect* anchorTrans, const CallBack& callBack, engine::Ease ease)
{
    if (!anchorTrans)
        return;
    anchorTrans->Owner()->SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleTo(anchorTrans->Owner(), engine::Vector3::One(), Common::OpenPanelTime)
        .SetEase(ease)
        .OnComplete([callBack] { callBack(); });
}

void GameTools::PlayCloseTweener(engine::UIRect* anchorTrans, const CallBack& callBack)
{
    if (!anchorTrans)
        return;
    anchorTrans->Owner()->SetLocalScale(engine::Vector3::One());
    engine::Tweens::ScaleTo(anchorTrans->Owner(), engine::Vector3{0, 0, 0}, Common::ClosePanelTime)
        .OnComplete([callBack] { callBack(); });
}

void GameTools::RegisterTimer(float time, float start, float end, std::function<void()> completeCallBack,
                              std::function<void(float)> updateCallBack)
{
    // Both functions are tested before use because calling an empty std::function throws.
    engine::Tweens::Value(start, end, time, [updateCallBack](float value) {
        if (updateCallBack)
            updateCallBack(value);
    }).OnComplete([completeCallBack] {
        if (completeCallBack)
            completeCallBack();
    });
}

// Returns the numbers from start to start + length - 1, each once, since the passes only swap
// entries; a length of 0 or less gives an empty list. With start 5 and length 3, the draws 0, 1, 0
// turn 5 6 7 into 7 6 5, then 7 5 6, then 6 5 7.
std::vector<int> GameTools::GetRandomArr(int start, int length)
{
    std::vector<int> values(static_cast<size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        values[i] = start + i;
    // Each pass swaps a drawn entry with the very last one, as the shuffle always has.
    int bound = length;
    for (int pass = 0; pass < length; ++pass) {
        int j = engine::Platform::RandomRange(0, bound);
        std::swap(values[j], values[length - 1]);
        --bound;
    }
    return values;
}

void GameTools::SetChildLayer(engine::SceneObject* obj, int layer)
{
    if (!obj)
        return;
    obj->SetLayer(layer);
    for (auto& child : obj->Children())
        SetChildLayer(child.get(), layer);
}

void GameTools::ClearAllChild(engine::SceneObject* parentObj)
{
    if (!parentObj)
        return;
    // Switched off at once, so nothing draws them or lays them out while they wait to go.
    for (size_t i = parentObj->ChildCount(); i-- > 0;) {
        // Going from the last index down keeps the remaining indexes valid even if a child leaves
        // the list.
        parentObj->Child(i)->SetActive(false);
        engine::Scene::Destroy(parentObj->Child(i), engine::Delay{0.3f});
    }
}

// Writes bare 16-bit samples, low byte first and without a header, replacing the file of the
// previous call. Samples are expected within -1 to 1, where the product fits 16 bits: 0.5 gives
// 16383.5, truncated to 16383 (0x3FFF), stored as FF 3F.
bool GameTools::SaveAudioClip(const std::vector<float>& samples)
{
    std::string path = engine::Paths::ApplicationDataPath() + "/1.bytes";
    std::vector<unsigned char> bytes;
    bytes.reserve(samples.size() * 2);
    for (float value : samples) {
        auto pcm = static_cast<std::int16_t>(std::trunc(value * 32767.0f));
        bytes.push_back(static_cast<unsigned char>(pcm & 0xff));
        bytes.push_back(static_cast<unsigned char>((pcm >> 8) & 0xff));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state as well, so this one test also covers it.
    if (!out) {
        engine::Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

bool GameTools::SaveAudioClip(const engine::AudioClip& audioClip)
{
    std::vector<float> samples = audioClip.AllSamples();
    // Taking the smaller size means resize can only shorten the list, not pad it with silence.
    samples.resize(std::min(samples.size(), std::size_t(audioClip.Samples())));
    return SaveAudioClip(samples);
}

std::shared_ptr<engine::Texture> GameTools::TextureFromSprite(const engine::Sprite& sprite)
{
    if (!sprite.texture)
        return nullptr;
    // A sprite as wide as its texture gets the shared texture itself, so changing the result would
    // change the sprite's source too; other widths get a copied region.
    if (static_cast<int>(sprite.rect.width) == sprite.texture->Width())
        return sprite.texture;
    return sprite.texture->CopyRegion(static_cast<int>(sprite.rect.xMin), static_cast<int>(sprite.rect.yMin),
                                      static_cast<int>(sprite.rect.width), static_cast<int>(sprite.rect.height),
                                      sprite.name);
}
