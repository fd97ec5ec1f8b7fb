#pragma once
// The DES cipher of the stored player record, keyed by Common::StrKey() and
// Common::StrIV(), the settings [store] key and iv (8 ASCII characters each).
// Files written with one pair can be read only with the same pair, so a missing
// or unusable setting is an error that stops the store from reading or writing,
// never a silent default.
#include "engine/crypto/DesCbc.h"

class StoreCipher {
public:
    // The cipher for the current settings, or nullptr when they are missing, not
    // 8 ASCII characters or a weak DES key (logged once per faulty value).
    static const engine::DesCbc* Current();
};
