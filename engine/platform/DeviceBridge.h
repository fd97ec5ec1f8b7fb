#pragma once
// The bridge a build starts with (AndroidBridge::Current before any Install):
// none on the desktop; in a browser one that answers the vibrator's calls
// with the page's vibration call.
#include "engine/platform/AndroidBridge.h"

#include <memory>

namespace engine {

std::unique_ptr<AndroidBridge> MakeDeviceBridge();

} // namespace engine
