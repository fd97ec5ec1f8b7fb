/*
 * Drives a reusable floating text through one cycle: hidden, shown and tilted, raised, faded, then
 * put back and hidden. Being hidden is the free mark that ItemState reports, so the end of
 * PlayTweener's tween chain is what releases the item for another strike.
 */
#include "app/screens/main/FishItem.h"

#include "app/config/ChosenEntries.h"
#include "app/core/Common.h"
#include "app/data/UserDataManager.h"
#include "engine/platform/Platform.h"
#include "engine/time/Tweens.h"

FishItem::FishItem(engine::UIRect* trans)
{
    // A null node leaves the handles empty; ItemState then reports the item as not free and
    // PlayTweener returns early.
    if (!trans)
        return;
    itemTrans = trans;
    itemObj = trans->Owner();
    itemText = trans->Owner()->GetComponent<engine::Text>();
    trans->Owner()->SetActive(false);
}

bool FishItem::ItemState() const
{
    engine::SceneObject* object = itemObj.Get();
    return object && !object->ActiveInHierarchy();
}

void FishItem::PlayTweener()
{
    engine::UIRect* trans = itemTrans.Get();
    engine::SceneObject* object = itemObj.Get();
    if (!trans || !object)
        return;
    engine::Tweens::KillTweensOn(object);
    object->SetActive(true);

    if (engine::Text* text = itemText.Get()) {
        UserDataManager& user = UserDataManager::Instance();
        const TextConfigure* chosen = ChosenEntries::Text();
        text->SetText((chosen ? chosen->name : std::string()) + "+1");
        // Opaque either way, which also undoes the previous fade.
        text->SetColor(user.DayValue() >= Common::OneThousand ? Common::GoldColor : engine::Color::White());
    }
    float angle = float(engine::Platform::RandomRange(-MaxAngle, MaxAngle + 1));
    object->SetLocalEulerAngles({0, 0, angle});

    engine::Handle<engine::Text> text = itemText;
    engine::Handle<engine::SceneObject> objectHandle = itemObj;
    engine::Handle<engine::UIRect> transHandle = itemTrans;
    engine::Tweens::MoveAnchoredY(trans, Height, RiseSeconds).OnComplete([text, objectHandle, transHandle] {
        // Runs after the fade, or directly when there is no text to fade. The position goes back
        // to the origin so that the next rise covers the full Height, and deactivating the object
        // frees the item.
        auto park = [objectHandle, transHandle] {
            if (engine::UIRect* rect = transHandle.Get())
                rect->SetAnchoredPosition({0, 0});
            if (engine::SceneObject* done = objectHandle.Get())
                done->SetActive(false);
        };
        if (engine::Text* fading = text.Get())
            engine::Tweens::Fade(fading, 0, FadeSeconds).OnComplete(park);
        else
            park();
    });
}
