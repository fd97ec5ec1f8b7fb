// A script file on any text: checked whole before a run starts. Refused lines
// are named by number; every accepted wait and frame count is in range.
#include "engine/app/ScriptRunner.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!engine::ScriptRunner::Parse(text, "fuzz", error) && error.rfind("fuzz:", 0) != 0)
        std::abort();
    return 0;
}
