/*
 * Enciphers and deciphers text and byte arrays with the DES-CBC cipher that StoreCipher::Current()
 * answers for the present settings. The string forms carry the cipher bytes as Base64 while the
 * vector forms carry them raw, so what one form writes the other cannot read directly. A missing
 * cipher or unreadable input gives an empty result, which a caller cannot tell from an empty plain
 * text.
 */
#include "app/core/GameTools.h"

#include "app/core/StoreCipher.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"

#include <span>

namespace {

// The span only points into text, so the string must outlive it.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::string GameTools::Encrypt(const std::string& str)
{
    const engine::DesCbc* cipher = StoreCipher::Current();
    return cipher ? EncryptWith(*cipher, str) : std::string();
}

// Takes the cipher from the caller instead of the settings, so JsonDataTool can seal a snapshot
// later with the copy it captured.
std::string GameTools::EncryptWith(const engine::DesCbc& cipher, const std::string& str)
{
    return engine::Base64::Encode(cipher.Encrypt(Bytes(str)));
}

std::string GameTools::Decrypt(const std::string& str)
{
    const engine::DesCbc* cipher = StoreCipher::Current();
    if (!cipher)
        return {};
    auto bytes = engine::Base64::Decode(str);
    if (!bytes) {
        engine::Log::Warning("the cipher text is not Base64");
        return {};
    }
    std::string error;
    auto plain = cipher->Decrypt(*bytes, error);
    // Base64 that decodes can still fail here, for example when it was written under another key.
    if (!plain) {
        engine::Log::Warning("the cipher text does not decipher: " + error);
        return {};
    }
    return std::string(plain->begin(), plain->end());
}

std::vector<std::uint8_t> GameTools::Encrypt(const std::vector<std::uint8_t>& arr)
{
    const engine::DesCbc* cipher = StoreCipher::Current();
    if (!cipher)
        return {};
    return cipher->Encrypt(arr);
}

std::vector<std::uint8_t> GameTools::Decrypt(const std::vector<std::uint8_t>& byteArr)
{
    const engine::DesCbc* cipher = StoreCipher::Current();
    if (!cipher)
        return {};
    std::string error;
    auto plain = cipher->Decrypt(byteArr, error);
    if (!plain) {
        engine::Log::Warning("the cipher bytes do not decipher: " + error);
        return {};
    }
    return std::move(*plain);
}
