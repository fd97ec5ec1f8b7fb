// The day's clear button cannot be hit by a near miss of the plate that opens
// the history, nor the other way round.
#include "app/screens/main/MainScreenFixture.h"

#include <string>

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
