/*
 * Keeps the process's one bridge in a function-local static: the first Current or Install makes
 * the device's own. After Install(nullptr) Current answers nullptr; the starting bridge is not
 * made again.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/core/StateResets.h"
#include "engine/platform/DeviceBridge.h"

namespace engine {
namespace {

std::unique_ptr<AndroidBridge>& Running()
{
    static std::unique_ptr<AndroidBridge> bridge = MakeDeviceBridge();
    static KeptReset reset;
    reset.Keep([] { AndroidBridge::Install(nullptr); });
    return bridge;
}

} // namespace

AndroidBridge* AndroidBridge::Current() { return Running().get(); }

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) { Running() = std::move(bridge); }

} // namespace engine
