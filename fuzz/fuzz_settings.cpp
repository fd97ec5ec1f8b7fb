// The settings file on any text: the TOML reader and the start's check of
// every setting. A refusal always names why; secrets are never repeated.
#include "app/startup/SettingsCheck.h"
#include "engine/platform/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!engine::Settings::LoadText(text, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (!SettingsCheck::Run(error) && error.find("the setting ") == std::string::npos)
        std::abort();
    engine::Settings::Clear();
    return 0;
}
