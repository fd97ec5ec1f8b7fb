/*
 * Starts without a bridge, so IsAndroid is false until Install supplies one.
 */
#include "engine/platform/DeviceBridge.h"

namespace engine {

std::unique_ptr<AndroidBridge> MakeDeviceBridge() { return nullptr; }

} // namespace engine
