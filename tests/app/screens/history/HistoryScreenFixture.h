#pragma once
// The whole app on the main screen, headless and in-process (MainScreenFixture),
// with the calendar clock standing at 2026-12-24 20:00 in Shanghai and the
// history table holding the days a test gives (StoredDays) before anything
// reads it. The history is opened as a person opens it: a tap on the day's
// counter plate.
#include "app/screens/main/MainScreenFixture.h"

#include "app/data/HistoryTable.h"
#include "app/screens/history/HistoryPanel.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"

#include <chrono>
#include <map>
#include <vector>

class HistoryScreenFixture : public MainScreenFixture {
protected:
    static constexpr const char* HistoryPath = "Game/UIRoot/SecondLayer/HistoryPanel";
    static inline const engine::LocalDateTime Now{2026, 12, 24, 20, 0, 0};
    static int Today() { return MeritDay::DayOf(Now); }

    // The days in the table when the app starts.
    virtual std::vector<MeritDay> StoredDays() const { return {}; }

    void BeforeBoot() override
    {
        engine::TimeZone::Use("Asia/Shanghai");
        engine::Clock::SetFixed(engine::Clock::TimePoint(std::chrono::seconds(engine::TimeZone::FromLocal(Now))));
        // In the table before the player record is first read.
        const std::vector<MeritDay> days = StoredDays();
        if (!days.empty()) {
            ASSERT_TRUE(engine::KeyValueStore::Run(HistoryTable::Writes(days)));
        }
    }
    void BeforeMainScreen() override { UserDataManager::Instance().UpdateLastTimestamp(); } // as the loading screen does

    // Days in a row ending `last`, with merit that varies from day to day.
    static std::vector<MeritDay> Streak(int last, int length)
    {
        std::vector<MeritDay> days;
        for (int offset = length - 1; offset >= 0; --offset)
            days.push_back({last - offset, 40 + 13 * (offset % 5), offset % 3 == 0 ? 180 : 0, 0});
        return days;
    }

    // --- driving

    void OpenHistory()
    {
        Press("Top/DayPlate");
        ASSERT_NE(History(), nullptr) << "the history did not open";
    }
    void Tap(const std::string& path) { PressObject(HistoryFind(path), path); }
    // A press at a point of the calendar given in its design units from its
    // top-left corner (x right, y down).
    void TapCalendarAt(engine::Vector2 design)
    {
        engine::Vector2 corners[4];
        HistoryFind("Sheet/Calendar")->Rect()->GetWorldCorners(corners);
        const engine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * design.x / YearCalendar::Width,
                                 corners[2].y - (corners[2].y - corners[0].y) * design.y / YearCalendar::Height};
        InNextFrame([at] { PointerInput::WindowClickAt(at); });
        Frame();
    }
    void TapDay(int day)
    {
        const YearCalendar calendar(MeritDay::DateOf(day).year);
        const engine::Vector2 corner = *calendar.SquareOf(day);
        TapCalendarAt({corner.x + YearCalendar::Square / 2, corner.y + YearCalendar::Square / 2});
    }

    // --- reading

    static HistoryPanel* History()
    {
        auto* panel = ViewOf<HistoryPanel>(PanelType::HistoryPanel);
        return panel && panel->PanelObj() && panel->PanelObj()->ActiveInHierarchy() ? panel : nullptr;
    }
    static engine::SceneObject* HistoryFind(const std::string& path)
    {
        return engine::Scene::Find(std::string(HistoryPath) + "/" + path);
    }
    static std::string HistoryText(const std::string& path) { return TextShown(std::string(HistoryPath) + "/" + path); }
    static float BarFill(int index)
    {
        engine::SceneObject* fill = HistoryFind("Sheet/Bars/Bar" + std::to_string(index) + "/Fill");
        auto* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
        return image ? image->FillAmount() : -1;
    }
};
