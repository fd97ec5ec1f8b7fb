#pragma once
// A test of the player-data store: its own persistent data path, the app's
// settings (the cipher key and vector), a fixed clock in a chosen time zone, a
// captured log, and nothing left behind.
#include "support/AppFixture.h"
#include "support/AppRestart.h"
#include "support/AppSettings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "app/data/UserDataManager.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameSteps.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <chrono>
#include <optional>
#include <string>

class StoreFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        engine::Paths::SetPersistentDataPath(folder.Path());
        AppSettings::UseShipped();
        engine::TimeZone::Use("UTC");
        StandOn({2026, 5, 5, 12, 0, 0});
    }
    void TearDown() override
    {
        AppFixture::TearDown();
    }

    // Fixes the clock at a local date-time of the current zone.
    static void StandOn(const engine::LocalDateTime& local)
    {
        engine::Clock::SetFixed(engine::Clock::TimePoint(std::chrono::seconds(engine::TimeZone::FromLocal(local))));
    }
    static void Advance(std::chrono::milliseconds by) { engine::Clock::Advance(by); }

    // The steps a frame runs around showing its picture: a strike made before
    // it is kept by then, and what the writer reported is acted on.
    static void ShowFrame()
    {
        engine::FrameSteps::Run(engine::FrameStage::BeforeShowing);
        engine::FrameSteps::Run(engine::FrameStage::EndOfFrame);
    }

    static UserDataManager& Manager() { return UserDataManager::Instance(); }
    static void Restart() { RestartPlayerData(); }
    // Strikes, each in a frame of its own.
    static void Strike(int times)
    {
        for (int i = 0; i < times; ++i) {
            Manager().UpdateDayValue(1);
            ShowFrame();
        }
    }

    std::string JsonFolder() const { return folder.Path() + "/json"; }
    std::string FilePath() const { return JsonFolder() + "/woodenfish.tavvel"; }

    // A stored text turned back into JSON with plain nettle calls: byte-order mark
    // stripped, Base64 decoded, DES-CBC deciphered, PKCS#7 checked and removed.
    static std::optional<std::string> DecodeWithNettle(std::string text, std::string* failure = nullptr)
    {
        auto fail = [&](const char* why) {
            if (failure)
                *failure = why;
            return std::nullopt;
        };
        if (text.rfind("\xEF\xBB\xBF", 0) == 0)
            text.erase(0, 3);
        if (text.size() % 4 != 0)
            return fail("Base64 length is no multiple of 4");
        std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
        base64_decode_ctx base64;
        base64_decode_init(&base64);
        std::size_t length = bytes.size();
        if (!base64_decode_update(&base64, &length, reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(),
                                  text.data()) ||
            !base64_decode_final(&base64))
            return fail("no Base64");
        bytes.resize(length);
        if (bytes.empty() || bytes.size() % 8 != 0)
            return fail("not whole DES blocks");

        const std::string key = *engine::Settings::GetString("store.key");
        std::string iv = *engine::Settings::GetString("store.iv");
        des_ctx des;
        des_set_key(&des, reinterpret_cast<const std::uint8_t*>(key.data()));
        std::string plain(bytes.size(), '\0');
        cbc_decrypt(&des, reinterpret_cast<nettle_cipher_func*>(des_decrypt), 8, reinterpret_cast<std::uint8_t*>(iv.data()),
                    bytes.size(), reinterpret_cast<std::uint8_t*>(plain.data()),
                    reinterpret_cast<const std::uint8_t*>(bytes.data()));
        const unsigned padding = static_cast<unsigned char>(plain.back());
        if (padding < 1 || padding > 8 || plain.substr(plain.size() - padding) != std::string(padding, char(padding)))
            return fail("no PKCS#7 padding");
        plain.resize(plain.size() - padding);
        return plain;
    }

    TempFolder folder;
    LogCapture log{LogEcho::Off};
};
