/*
 * Creates scene objects from asset bundles, as the resource loaders do from templates.
 * InstantiateBundleAsset reaches the bundle through the opener set with SetBundleOpener, which
 * must be handed over first; the public loaders then use Place and add their own adjustments.
 * Failures are logged and come back as nullptr.
 */
#include "app/core/GameTools.h"

#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/ui/UIRect.h"

#include <cassert>

engine::SceneObject* GameTools::InstantiateBundleAsset(const std::string& bundleName, const std::string& assetName)
{
    engine::SceneObject* copy = nullptr;
    if (!bundleOpener) {
        engine::Log::Error("no bundle opener is set up, so the bundle " + bundleName + " cannot open");
        return nullptr;
    }
    // The lambda writes to the local copy by reference and the result is read right after, so the
    // opener has to run the callback before it returns.
    bundleOpener(bundleName, [&](const std::shared_ptr<engine::AssetBundle>& bundle) {
        std::string error;
        if (auto source = bundle->LoadTemplate(assetName, error))
            copy = engine::Resources::Instantiate(*source);
        else
            engine::Log::Error(error);
    });
    // A failed template load has already logged its own reason; this line adds which bundle and
    // asset were asked for.
    if (!copy)
        engine::Log::Error("the bundle obj is null, check the bundle and the asset" + bundleName + "/" + assetName);
    return copy;
}

engine::SceneObject* GameTools::AssetLoad(const std::string& bundleName, const std::string& assetName,
                                          engine::SceneObject* parent)
{
    engine::SceneObject* copy = Place(AssetLoad<engine::SceneObject>(bundleName, assetName), parent);
    if (copy)
        copy->SetLocalEulerAngles({0, 0, 0});
    return copy;
}

engine::SceneObject* GameTools::AssetLoadPanel(const std::string& bundleName, const std::string& assetName,
                                               engine::SceneObject* parentObj)
{
    engine::SceneObject* copy = Place(AssetLoad<engine::SceneObject>(bundleName, assetName), parentObj);
    assert((!copy || copy->Rect()) && "a panel asset's root is a UI element");
    // Anchors at opposite corners of the parent with a size offset of zero make the panel match
    // the parent's size, whatever anchors the asset was saved with.
    if (copy && copy->Rect()) {
        copy->Rect()->SetSizeDelta({0, 0});
        copy->Rect()->SetAnchorMin({0, 0});
        copy->Rect()->SetAnchorMax({1, 1});
    }
    return copy;
}
