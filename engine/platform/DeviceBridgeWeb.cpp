/*
 * Answers the chain of Java calls that leads to the vibrator, and passes its last step to the
 * page. FindClass with PlayerClassName gives the player class, its "currentActivity" field gives
 * the page, "getSystemService" with "vibrator" gives the vibrator, and "vibrate" or "cancel" on
 * that reaches the browser. Other names answer nullptr or do nothing. The objects hold no state,
 * so each request makes a new one.
 */
#include "engine/platform/DeviceBridge.h"

#include <algorithm>
#include <cstdint>

extern "C" void woodenfish_vibrate(int milliseconds); // web/page/engine.js: nothing where the browser has no vibration

namespace engine {
namespace {

// Takes the duration in either integer width; a missing or string argument counts as 0.
std::int64_t Milliseconds(const std::vector<JavaArg>& args)
{
    if (args.empty())
        return 0;
    if (const auto* wide = std::get_if<std::int64_t>(&args[0]))
        return *wide;
    if (const auto* narrow = std::get_if<std::int32_t>(&args[0]))
        return *narrow;
    return 0;
}

// The system's vibrator: vibrate(ms) and cancel().
class Vibrator : public JavaObject {
public:
    void Call(const std::string& method, const std::vector<JavaArg>& args) override
    {
        // The cap is applied in 64 bits, before the narrowing to int: 3000000000 would not fit an
        // int, but arrives as 10000.
        if (method == "vibrate")
            woodenfish_vibrate(int(std::min<std::int64_t>(Milliseconds(args), 10000)));
        else if (method == "cancel")
            woodenfish_vibrate(0);
    }
    std::shared_ptr<JavaObject> CallObject(const std::string&, const std::vector<JavaArg>&) override { return nullptr; }
};

// The page as the running activity: its one service is the vibrator.
class Page : public JavaObject {
public:
    void Call(const std::string&, const std::vector<JavaArg>&) override {}
    std::shared_ptr<JavaObject> CallObject(const std::string& method, const std::vector<JavaArg>& args) override
    {
        // The type is tested before std::get, which throws when the variant holds something else.
        if (method == "getSystemService" && !args.empty() && std::get_if<std::string>(&args[0]) &&
            std::get<std::string>(args[0]) == "vibrator")
            return std::make_shared<Vibrator>();
        return nullptr;
    }
};

class PlayerClass : public JavaClass {
public:
    std::shared_ptr<JavaObject> GetStaticObject(const std::string& field) override
    {
        return field == "currentActivity" ? std::make_shared<Page>() : nullptr;
    }
    void CallStatic(const std::string&, const std::vector<JavaArg>&) override {}
    std::shared_ptr<JavaObject> CallStaticObject(const std::string&, const std::vector<JavaArg>&) override
    {
        return nullptr;
    }
};

class BrowserBridge : public AndroidBridge {
public:
    std::shared_ptr<JavaClass> FindClass(const std::string& className) override
    {
        return className == PlayerClassName ? std::make_shared<PlayerClass>() : nullptr;
    }
};

} // namespace

std::unique_ptr<AndroidBridge> MakeDeviceBridge() { return std::make_unique<BrowserBridge>(); }

} // namespace engine
