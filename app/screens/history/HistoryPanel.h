#pragma once
// The merit history: the days behind the count, as a picture. The current and
// the longest streak (the current one ringed by its share of the longest),
// the best day, the last 30 days as bars and a calendar year as squares of
// gold; a tap on a bar or a square shows that day's figures below. 导出 writes
// the days as CSV into the data folder. Left open over the local midnight it
// moves on to the new day by itself: today's bar and （今日） go to the new
// date, the days before move one bar back.
//
// Everything is built once per opening (and per year paged to): the bars are
// the template's 30 filled images, the year is one texture (YearCalendar), so
// ten years of days cost a frame no more than one.
#include "app/ui/UICircleImage.h"
#include "app/screens/history/YearCalendar.h"
#include "app/ui/BasePanel.h"
#include "engine/core/Handle.h"
#include "engine/time/LocalDayWatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

class HistoryPanel : public BasePanel {
public:
    static constexpr int BarDays = 30;                           // the bars: today and the 29 days before
    static constexpr const char* ExportFile = "merit-history.csv"; // in the data folder

    HistoryPanel() = default;

    std::span<const ViewEntry> Children() const override;
    void OnOpenPanel() override;
    void ClosePanel() override;

    void OnHandleCloseBtn();
    void OnHandleExportBtn();
    void OnHandlePrevYearBtn();
    void OnHandleNextYearBtn();
    // The bar of the `index`-th of the last 30 days (0: the oldest, 29: today).
    void OnHandleBar(int index);
    // A press on the calendar: the day of its square, if any.
    void OnHandleCalendar(engine::PointerEventData& eventData);

    int SelectedDay() const { return selectedDay; }
    int ShownYear() const { return calendar ? calendar->Year() : 0; }
    // Where 导出 writes.
    static std::string ExportPath();

protected:
    void OnAwaken() override;
    void Init() override;
    void RefreshPanel() override;

private:
    // Today's day number and the earliest year with merit, from the clock and the history.
    void TakeToday();
    // Everything the screen shows, with `year` in the calendar.
    void ShowDays(int year);
    void OnUpdaten();
    // The local day changed while the screen is open: a chosen today follows
    // to the new day, the calendar with it when it showed today's year.
    void OnNewDay();
    void RefreshStats();
    void RefreshBars();
    void RefreshCalendar();
    void RefreshDetail();
    void Select(int day);
    void ShowYear(int year);

    engine::Handle<engine::Button> prevYearBtn;
    engine::Handle<engine::Button> nextYearBtn;
    engine::Handle<engine::UIRect> barsTrans;     // "Bars": one child a day of the bar chart
    engine::Handle<UICircleImage> streakRing;     // current streak's share of the longest
    engine::Handle<engine::Text> streakText;      // the current streak in days
    engine::Handle<engine::Text> longestText;
    engine::Handle<engine::Text> bestText;        // the best day's merit
    engine::Handle<engine::Text> bestDateText;
    engine::Handle<engine::Text> firstBarText;    // the date under the oldest bar
    engine::Handle<engine::Text> mostText;        // the most merit of the 30 days
    engine::Handle<engine::Text> yearText;
    engine::Handle<engine::RawImage> calendarImage;
    engine::Handle<engine::Text> detailText;      // the chosen day's figures
    std::vector<engine::Handle<engine::Image>> barFills;    // "Bars/BarN/Fill", oldest first
    std::vector<engine::Handle<engine::Image>> barTracks;   // "Bars/BarN", behind each fill
    std::vector<engine::Handle<engine::Text>> monthTexts;   // "Months/MonthN", January first

    int today = 0;                            // day number of the local date, taken at each opening
    int selectedDay = 0;                      // whose figures are shown
    int firstYear = 0;                        // the earliest year with merit (or this year)
    std::optional<YearCalendar> calendar;     // the year shown
    std::optional<engine::LocalDayWatch> dayWatch;   // from Init on
};
