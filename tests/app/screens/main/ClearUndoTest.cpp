// The ↺ buttons clear at once; 撤销 on the strip gives the counts back for a
// few seconds, stored like any strike. The day's ↺ cannot be hit by a near
// miss of the plate that opens the history, nor the other way round.
#include "MainScreenFixture.h"

#include "app/screens/main/ClearUndo.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace {

enum class Clears { Day, Total, Both };

struct UndoCase {
    const char* name;
    Clears clears;
    float undoAfter;           // seconds after the last clear; < 0: never pressed
    int strikesBetween;        // strikes after the clear, before 撤销
    std::int64_t dayAfter, totalAfter;
};

class ClearUndoTest : public MainScreenFixture, public ::testing::WithParamInterface<UndoCase> {
protected:
    void BeforeMainScreen() override { UserDataManager::Instance().UpdateDayValue(40); }
    static bool StripShown() { return Find("UndoTip")->ActiveInHierarchy(); }
    static void Restart()
    {
        UserDataManager::Instance().Release();
        engine::KeyValueStore::Close();
    }
};

} // namespace

TEST_P(ClearUndoTest, UndoGivesBackExactlyWhatWasClearedAndItIsStored)
{
    const UndoCase& c = GetParam();
    UserDataManager::Instance().UpdateTotalVaue(60); // day 40, total 100
    if (c.clears != Clears::Total)
        Press("Top/DayClearBtn");
    if (c.clears != Clears::Day)
        Press("Top/TotalClearBtn");
    EXPECT_EQ(UserDataManager::Instance().DayValue(), c.clears == Clears::Total ? 40 : 0) << "a clear acts at once";
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.clears == Clears::Day ? 100 : 0);
    ASSERT_TRUE(StripShown());
    for (int i = 0; i < c.strikesBetween; ++i) {
        Press();
        Seconds(0.3);
    }
    if (c.undoAfter >= 0) {
        Seconds(c.undoAfter);
        Press("UndoTip/UndoBtn");
    } else {
        Seconds(ClearUndo::UndoSeconds + 0.2f);
    }
    EXPECT_FALSE(StripShown());
    EXPECT_EQ(UserDataManager::Instance().DayValue(), c.dayAfter);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.totalAfter);
    EXPECT_EQ(DayShown(), std::to_string(c.dayAfter));
    EXPECT_EQ(TotalShown(), std::to_string(c.totalAfter));

    Restart();
    EXPECT_EQ(UserDataManager::Instance().DayValue(), c.dayAfter) << "what the next start reads";
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.totalAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearUndoTest,
    ::testing::Values(UndoCase{"DayUndone", Clears::Day, 1, 0, 40, 100},
                      UndoCase{"TotalUndone", Clears::Total, 1, 0, 40, 100},
                      UndoCase{"BothUndoneAtOnce", Clears::Both, 1, 0, 40, 100},
                      UndoCase{"UndoneJustInTime", Clears::Both, ClearUndo::UndoSeconds - 0.5f, 0, 40, 100},
                      UndoCase{"StrikesSinceTheClearStayCounted", Clears::Both, 0.2f, 2, 42, 102},
                      UndoCase{"DayLeftCleared", Clears::Day, -1, 0, 0, 100},
                      UndoCase{"BothLeftCleared", Clears::Both, -1, 0, 0, 0}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

namespace {

struct ScreenBox {
    float left, bottom, right, top;
    bool Overlaps(const ScreenBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

class ClearTouchTest : public MainScreenFixture {
protected:
    static ScreenBox BoxOf(const std::string& path)
    {
        engine::Vector2 corners[4];
        Find(path)->Rect()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

} // namespace

TEST_F(ClearTouchTest, TheDaysClearButtonAndThePlateDoNotShareATouch)
{
    UserDataManager::Instance().UpdateDayValue(7);
    const ScreenBox clear = BoxOf("Top/DayClearBtn"), plate = BoxOf("Top/DayPlate"), frame = BoxOf("Top/DayPlateFrame");
    EXPECT_FALSE(clear.Overlaps(plate));
    EXPECT_TRUE(frame.Overlaps(clear)) << "the button is still drawn on the plate";

    // Presses on the plate's edge nearest the button, and just beside the button: neither clears.
    const float midY = (plate.bottom + plate.top) / 2;
    for (engine::Vector2 point : {engine::Vector2{plate.right - 1, midY}, engine::Vector2{clear.left - 2, midY},
                                  engine::Vector2{(clear.left + clear.right) / 2, clear.top + 3}}) {
        InNextFrame([point] { PointerInput::WindowClickAt(point); });
        Frame();
        EXPECT_EQ(UserDataManager::Instance().DayValue(), 7) << point.x << "," << point.y;
        UIPanelManager::Instance().ClosePanel(PanelType::HistoryPanel);
        Frame();
    }
    Press("Top/DayPlate");
    EXPECT_TRUE(UIPanelManager::Instance().GetLogic(PanelType::HistoryPanel)) << "the plate opens the history";
}
