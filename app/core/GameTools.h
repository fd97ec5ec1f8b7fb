#pragma once
// The app's box of small stateless services: copies of resource templates
// placed under a parent (names cleaned of "(Clone)"), the panel open and close
// scale animations, a value animation, a shuffled range, layers of a subtree,
// clearing a container, capture helpers, and the cipher envelope of the player
// data file.
#include "app/core/CallBack.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/time/Ease.h"
#include "engine/time/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class AudioClip;
class DesCbc;
class UIRect;
}

class GameTools {
public:
    // A new copy of the template at `path` (as a root of the scene), or the
    // component T of such a copy; nullptr with a logged error when missing.
    template <class T>
    static T* ResourceLoad(const std::string& path)
    {
        engine::SceneObject* copy = InstantiateTemplate(path);
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return copy;
        } else {
            return copy ? copy->GetComponent<T>() : nullptr;
        }
    }
    // Every sprite under the resource folder `path` (the loaded sprites, no copies).
    static std::vector<std::shared_ptr<engine::Sprite>> ResourceLoadAll(const std::string& path);

    // Copy attached under `parent`: scale 1, position 0, rotation identity.
    static engine::SceneObject* ResourceLoad(const std::string& path, engine::SceneObject* parent);
    // UI copy under `parent`: scale 1, position 0, size offset 0.
    static engine::SceneObject* ResourceLoadPanel(const std::string& path, engine::SceneObject* parentObj);
    // UI copy under `parent`: scale 1, position 0; size and anchors as in the template.
    static engine::SceneObject* ResourceLoadRect(const std::string& path, engine::SceneObject* parent);

    // A new copy of the template asset `assetName` of the asset bundle
    // `bundleName` (opened through the bundle opener), or the
    // component T of such a copy; nullptr with a logged error when missing.
    template <class T>
    static T* AssetLoad(const std::string& bundleName, const std::string& assetName)
    {
        engine::SceneObject* copy = InstantiateBundleAsset(bundleName, assetName);
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return copy;
        } else {
            return copy ? copy->GetComponent<T>() : nullptr;
        }
    }
    // Bundle copy under `parent`: scale 1, position 0, rotation identity.
    static engine::SceneObject* AssetLoad(const std::string& bundleName, const std::string& assetName,
                                          engine::SceneObject* parent);
    // Bundle UI copy filling `parentObj`: scale 1, position 0, size offset 0, anchors (0, 0) to (1, 1).
    static engine::SceneObject* AssetLoadPanel(const std::string& bundleName, const std::string& assetName,
                                               engine::SceneObject* parentObj);

    // Opens a bundle by name and hands it to the callback (AssetBundleManager::
    // LoadAssetBundle, handed over by the start-up wiring: the asset loader sits
    // above this toolkit).
    using BundleCallBack = std::function<void(const std::shared_ptr<engine::AssetBundle>&)>;
    using BundleOpener = std::function<void(const std::string& bundleName, const BundleCallBack& callBack)>;
    static void SetBundleOpener(BundleOpener opener) { bundleOpener = std::move(opener); }

    // `name` without the seven characters that begin at its last "(".
    static std::string RemoveName(const std::string& name);

    // Scale 0 at once, then to 1 in Common::OpenPanelTime along `ease`.
    static void PlayOpenTweener(engine::UIRect* anchorTrans, const CallBack& callBack = {},
                                engine::Ease ease = engine::Ease::OutBounce);
    // Scale 1 at once, then to 0 in Common::ClosePanelTime with the default ease.
    static void PlayCloseTweener(engine::UIRect* anchorTrans, const CallBack& callBack = {});
    // A float from `start` to `end` over `time` seconds with the default ease.
    static void RegisterTimer(float time, float start, float end, std::function<void()> completeCallBack,
                              std::function<void(float)> updateCallBack);

    // start … start + length − 1 in shuffled order.
    static std::vector<int> GetRandomArr(int start, int length);
    static void SetChildLayer(engine::SceneObject* obj, int layer);
    // Every child of `parentObj` is destroyed 0.3 s from now.
    static void ClearAllChild(engine::SceneObject* parentObj);

    // The samples as raw 16-bit little-endian PCM in "<application data>/1.bytes".
    static bool SaveAudioClip(const std::vector<float>& samples);
    // The clip's first Samples() values, channels interleaved as the clip holds them.
    static bool SaveAudioClip(const engine::AudioClip& audioClip);
    // The sprite's pixels: its texture itself when it spans the full width, else a copy.
    static std::shared_ptr<engine::Texture> TextureFromSprite(const engine::Sprite& sprite);
    // A task that, after the current frame is drawn, writes the screen area (x, y
    // from the bottom-left, in pixels) as PNG to "<application data>/yyyy_MM_dd_HH_mm_ss.png".
    static engine::Task CaptureScreen(engine::RectArea rect);

    // Cipher envelope of the player data: DES-CBC with PKCS#7, Base64 text.
    static std::string Encrypt(const std::string& str);
    // The same with a given cipher (a copy taken for another thread).
    static std::string EncryptWith(const engine::DesCbc& cipher, const std::string& str);
    static std::string Decrypt(const std::string& str);
    static std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& arr);
    static std::vector<std::uint8_t> Decrypt(const std::vector<std::uint8_t>& byteArr);

private:
    static engine::SceneObject* InstantiateTemplate(const std::string& path);
    static engine::SceneObject* InstantiateBundleAsset(const std::string& bundleName, const std::string& assetName);
    static engine::SceneObject* Place(engine::SceneObject* copy, engine::SceneObject* parent);

    static inline BundleOpener bundleOpener;
};
