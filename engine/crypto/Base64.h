#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), over nettle.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Empty when the text holds a character outside the alphabet or ends mid-group;
    // white space is skipped.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace engine
