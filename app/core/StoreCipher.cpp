/*
 * Builds the store's cipher from the key and iv settings and keeps it in one static state until
 * either value changes. A failure is kept too, so repeated calls with the same bad values answer
 * nullptr without logging again. The pointer leads into that state, and a call after a settings
 * change replaces the cipher behind it, so longer use needs a copy.
 */
#include "app/core/StoreCipher.h"

#include "app/core/Common.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

struct CipherState {
    std::string key, iv; // the setting values the cipher was built from
    std::optional<engine::DesCbc> cipher;
    bool built = false;
};

// Counts bytes, not letters. Where char is signed, a byte such as 0xC3 would be negative and pass
// the comparison without the cast.
bool IsEightAscii(const std::string& value)
{
    return value.size() == 8 &&
           std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

const engine::DesCbc* StoreCipher::Current()
{
    static CipherState state;
    const std::string key = Common::StrKey();
    const std::string iv = Common::StrIV();
    // A fresh state holds empty strings, which equal missing settings. Without built, the first
    // call would answer nullptr and never log why.
    if (state.built && key == state.key && iv == state.iv)
        return state.cipher ? &*state.cipher : nullptr;

    // Recorded before the checks, so that each early return below is remembered as the result for
    // these values.
    state.built = true;
    state.key = key;
    state.iv = iv;
    state.cipher.reset();
    if (key.empty() || iv.empty()) {
        engine::Log::Error(key.empty() ? "the store cipher setting is missing store.key"
                                       : "the store cipher setting is missing store.iv");
        return nullptr;
    }
    if (!IsEightAscii(key) || !IsEightAscii(iv)) {
        engine::Log::Error(!IsEightAscii(key) ? "the store cipher setting is not 8 ASCII characters store.key"
                                              : "the store cipher setting is not 8 ASCII characters store.iv");
        return nullptr;
    }
    std::string error;
    state.cipher = engine::DesCbc::Create(key, iv, error);
    if (!state.cipher) {
        engine::Log::Error("the store cipher setting is unusable (" + error + ") store.key");
        return nullptr;
    }
    return &*state.cipher;
}
