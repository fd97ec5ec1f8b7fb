#pragma once
// The owner and only writer of the player record. Every change is stored whole
// through JsonDataTool before the call returns, so there is never unsaved state;
// a change of the merit total is announced on the bus as "OnHandleTotalMessage"
// (no payload), after the record is written.
#include "app/core/Singleton.h"
#include "app/data/UserData.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

class UserDataManager : public Singleton<UserDataManager> {
    friend class Singleton<UserDataManager>;

public:
    // Loads the stored record, or creates and stores a new one.
    void Init() override;
    // Drops the record.
    void Dispose() override;

    int WoodenFishID() const;
    std::int64_t DayValue() const;
    std::int64_t TotalValue() const;
    int PlayGameCount() const;
    int Vibrate() const;
    int Sound() const;
    int MusicId() const;
    int PrayId() const;
    int TextID() const;
    int ShowTip() const;
    int SceneID() const;

    void UpdateWoodenFish(int id);
    void UpdateSceneID(int id);
    void UpdateTextID(int id);
    void UpdatePrayId(int id);
    void UpdateMusicId(int music);
    void UpdateSound(int sound);
    void UpdateVibrate(int vibrate);
    void UpdateShowTip(int state);

    // The live entry for `id` (it changes in place with later updates), or an
    // empty handle when no offering was ever lit for it.
    engine::Handle<PrayData> GetPrayData(int id);
    // Durations in seconds, in the order left, middle, right.
    void UpdatePrayData(int id, int leftTime, int middleTime, int rightTime);
    // Spends `cost` merit (the total never below 0) on lighting the offering of
    // `id`, in one stored write, then posts "OnHandleTotalMessage": a process
    // killed at any moment keeps both or neither.
    void SpendOnPrayData(int cost, int id, int leftTime, int middleTime, int rightTime);
    // The day rule; the record is written whether or not the day was reset.
    void UpdateLastTimestamp();
    // Adds to the day's and the total merit (the total through UpdateTotalVaue).
    void UpdateDayValue(int value);
    // Adds to the total, never below 0, writes, then posts "OnHandleTotalMessage".
    void UpdateTotalVaue(int value);
    void ResetDayValue();
    void ResetTotalValue();
    void UpdatePlayGameCount();

private:
    UserDataManager();
    void WriteData();
    // The record; logs and answers nullptr after Dispose.
    UserData* Record() const;

    std::unique_ptr<UserData> userData;
    std::string filePath; // file name in the store's folder, also the mirror's key
};
