/*
 * Vibrates the device through Android's vibrator service. Init goes from the player class to its
 * current activity and on to the service, giving up at the first null; StartVibrate and Cancel
 * test only the resulting vibrator pointer, so they do nothing before Init or off Android.
 */
#include "app/audio/VibrateTools.h"

#include "app/data/UserDataManager.h"
#include "engine/platform/AndroidBridge.h"

#include <string>

void VibrateTools::Init()
{
    engine::AndroidBridge* bridge = engine::AndroidBridge::Current();
    if (!bridge)
        return;
    playerActivity = bridge->FindClass(engine::AndroidBridge::PlayerClassName);
    if (!playerActivity)
        return;
    std::shared_ptr<engine::JavaObject> activity = playerActivity->GetStaticObject("currentActivity");
    if (!activity)
        return;
    vibrator = activity->CallObject("getSystemService", {std::string("vibrator")});
}

void VibrateTools::StartVibrate(std::int64_t msecond)
{
    // Read on every call, so a changed setting takes effect at the next strike.
    if (UserDataManager::Instance().Vibrate() != 1)
        return;
    if (!vibrator)
        return;
    vibrator->Call("vibrate", {msecond});
}

void VibrateTools::Cancel()
{
    if (vibrator)
        vibrator->Call("cancel");
}

void VibrateTools::Dispose()
{
    playerActivity.reset();
    vibrator.reset();
}
