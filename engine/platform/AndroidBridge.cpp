#include "engine/platform/AndroidBridge.h"

#include "engine/platform/DeviceBridge.h"

namespace engine {
namespace {

std::unique_ptr<AndroidBridge>& Running()
{
    static std::unique_ptr<AndroidBridge> bridge = MakeDeviceBridge();
    return bridge;
}

} // namespace

AndroidBridge* AndroidBridge::Current() { return Running().get(); }

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) { Running() = std::move(bridge); }

} // namespace engine
