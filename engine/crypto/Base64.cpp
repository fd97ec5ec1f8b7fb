/*
 * Wraps nettle's Base64 coder: Encode sizes its text exactly beforehand, while Decode reserves the
 * upper bound and trims afterwards.
 */
#include "engine/crypto/Base64.h"

#include <nettle/base64.h>

namespace engine {

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    std::vector<std::uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx context;
    base64_decode_init(&context);
    std::size_t length = bytes.size();
    // On return, length holds the bytes written: "TQ==" reserves three and yields one.
    if (!base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace engine
