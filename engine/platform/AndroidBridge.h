#pragma once
// The bridge to Android Java objects: find a class, read its static fields,
// call methods. An Android build has one, and a browser build one that
// answers the vibrator's calls (DeviceBridge); on a desktop Current() answers
// nullptr, so callers that need the phone (the vibrator) do nothing. Tests
// install a recording fake that stands for an Android device.
#include "engine/platform/JavaClass.h"

#include <memory>
#include <string>

namespace engine {

class AndroidBridge {
public:
    // The engine's Android player class; its static field "currentActivity"
    // holds the running activity.
    static constexpr const char* PlayerClassName = "org.engine.player.PlayerActivity";

    virtual ~AndroidBridge() = default;
    // nullptr when the class cannot be found.
    virtual std::shared_ptr<JavaClass> FindClass(const std::string& className) = 0;

    // The running bridge, or nullptr off Android.
    static AndroidBridge* Current();
    static bool IsAndroid() { return Current() != nullptr; }
    // Replaces the running bridge (nullptr removes it).
    static void Install(std::unique_ptr<AndroidBridge> bridge);
};

} // namespace engine
