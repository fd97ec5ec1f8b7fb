#pragma once
// The player record: merit counters, the user's choices and switches, the
// offerings per prayer object and the time of the last daily reset. It is
// stored whole by UserDataManager; the stored JSON keeps the field order below.
#include "app/data/IData.h"
#include "app/data/PrayData.h"
#include "engine/core/Fields.h"

#include <cstdint>
#include <deque>
#include <string>
#include <tuple>

class UserData : public IData {
public:
    std::int64_t totalValue = 0;   // total merit, never below 0
    std::int64_t dayValue = 0;     // merit since the last daily reset
    std::int32_t woodenFishId = 1; // FishConfigure id
    std::int32_t playGameCount = 0;
    std::int32_t vibrate = 1;      // 1 on, 0 off
    std::int32_t sound = 1;        // 1 on, 0 off
    std::int32_t musicId = 1;      // SoundConfig id of the knock sound
    std::int64_t lastTimestamp = 0; // time stamp of the last daily reset; now in a new record
    std::int32_t prayId = 1;       // PrayConfigure id
    std::int32_t textId = 1;       // TextConfigure id
    std::int32_t sceneId = 1;      // SceneConfig id
    std::int32_t showTip = 0;
    // In order of first lighting. A deque, so entries handed out stay in place
    // when another is appended.
    std::deque<PrayData> prayDataList;

    static constexpr auto Fields()
    {
        return std::tuple{
            engine::Field{"totalValue", &UserData::totalValue},
            engine::Field{"dayValue", &UserData::dayValue},
            engine::Field{"woodenFishId", &UserData::woodenFishId},
            engine::Field{"playGameCount", &UserData::playGameCount},
            engine::Field{"vibrate", &UserData::vibrate},
            engine::Field{"sound", &UserData::sound},
            engine::Field{"musicId", &UserData::musicId},
            engine::Field{"lastTimestamp", &UserData::lastTimestamp},
            engine::Field{"prayId", &UserData::prayId},
            engine::Field{"textId", &UserData::textId},
            engine::Field{"sceneId", &UserData::sceneId},
            engine::Field{"showTip", &UserData::showTip},
            engine::Field{"prayDataList", &UserData::prayDataList},
        };
    }

    // A new record, created now.
    UserData();

    // Empty for a record the app could have written, else what is wrong with
    // it (merit below 0), so a stored copy like that is not taken as it is.
    std::string Unsound() const;

    void UpdateShowTip(int state) { showTip = state; }
    void UpdateTextID(int id) { textId = id; }
    void UpdateSceneID(int id) { sceneId = id; }
    void UpdatePrayId(int id) { prayId = id; }

    // The first entry for `id`, or nullptr.
    PrayData* GetPrayData(int id);
    // Extends the first entry for `id`, or appends a new one.
    void UpdatePrayData(int id, int leftTime, int middleTime, int rightTime);
    void UpdateDayValue(int val);
    // Adds `val` and replaces a negative result by 0.
    void UpdateTotalValue(int val);
    void UpdatePlayGameCount() { ++playGameCount; }
    // The day rule: on a later local date than the last reset's, clears
    // dayValue and stamps the reset with now. A clock turned back clears nothing.
    void UpdateLastTimestamp();
    void Dispose() {}

private:
    static std::int64_t ToTimestamp();
    static bool IsNewDay(std::int64_t recordTime);
};
