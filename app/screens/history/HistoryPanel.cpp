/*
 * Shows the merit history as streak figures, a row of bars for the latest days, a painted year
 * calendar and the details of one chosen day. Its state is mainly today, selectedDay and the
 * calendar's year; the handlers change these and then refresh the parts that depend on them.
 * TakeToday has to run before ShowDays, because the bars, the year limits and the calendar are
 * reckoned from today. Days are plain integers, so stepping to a neighbouring day is adding or
 * subtracting one.
 */
#include "app/screens/history/HistoryPanel.h"

#include "app/core/MonoUpdateManager.h"
#include "app/core/TipNotice.h"
#include "app/data/HistoryCsv.h"
#include "app/data/UserDataManager.h"
#include "app/screens/history/HistoryStats.h"
#include "app/ui/EventTriggerListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace {

// The bars' colours: the days before, today, and the day whose figures are shown.
constexpr engine::Color BarGold{0.92f, 0.74f, 0.40f, 0.95f};
constexpr engine::Color TodayGold{1.0f, 0.84f, 0.42f, 1.0f};
constexpr engine::Color ChosenCream{1.0f, 0.94f, 0.74f, 1.0f};
// The track behind a bar, and behind the chosen day's bar (seen even without merit).
constexpr engine::Color Track{0.96f, 0.85f, 0.57f, 0.09f};
constexpr engine::Color ChosenTrack{1.0f, 0.95f, 0.82f, 0.2f};
// A day with any merit shows at least this much of its bar.
constexpr float LeastFill = 0.04f;

std::string MonthDay(int day)
{
    const engine::LocalDateTime date = MeritDay::DateOf(day);
    return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

// A text node that is missing or already destroyed is skipped, so the other figures still show.
void Show(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (engine::Text* node = text.Get())
        node->SetText(value);
}

// A day without an entry yields a fresh record carrying only its number, so callers need no
// separate case for it and the history gains no entry by being read.
MeritDay DayIn(const std::map<int, MeritDay>& days, int day)
{
    auto found = days.find(day);
    return found == days.end() ? MeritDay{day} : found->second;
}

} // namespace

std::string HistoryPanel::ExportPath() { return engine::Paths::PersistentDataPath() + "/" + ExportFile; }

std::span<const ViewEntry> HistoryPanel::Children() const
{
    // Static because the returned span only refers to the table, which must outlive the call.
    static const ViewEntry table[] = {
        ViewEntry::Click("CloseBtn", &HistoryPanel::OnHandleCloseBtn),
        ViewEntry::Click("ExportBtn", &HistoryPanel::OnHandleExportBtn),
        ViewEntry::Button("PrevYearBtn", &HistoryPanel::prevYearBtn, &HistoryPanel::OnHandlePrevYearBtn),
        ViewEntry::Button("NextYearBtn", &HistoryPanel::nextYearBtn, &HistoryPanel::OnHandleNextYearBtn),
        ViewEntry::Child("StreakRing", &HistoryPanel::streakRing),
        ViewEntry::Child("StreakValue", &HistoryPanel::streakText),
        ViewEntry::Child("LongestValue", &HistoryPanel::longestText),
        ViewEntry::Child("BestValue", &HistoryPanel::bestText),
        ViewEntry::Child("BestDate", &HistoryPanel::bestDateText),
        ViewEntry::Child("FirstBarDate", &HistoryPanel::firstBarText),
        ViewEntry::Child("BarMost", &HistoryPanel::mostText),
        ViewEntry::Child("YearValue", &HistoryPanel::yearText),
        ViewEntry::Child("Calendar", &HistoryPanel::calendarImage),
        ViewEntry::Child("DayDetail", &HistoryPanel::detailText),
        ViewEntry::Child("Bars", &HistoryPanel::barsTrans),
    };
    return table;
}

// Collects the bars and month labels by their order in the template. That order carries meaning: a
// bar's position decides its day, and a label's position decides which month mark it shows.
void HistoryPanel::OnAwaken()
{
    if (!panelContainer)
        return;
    if (engine::UIRect* bars = barsTrans.Get())
        for (const auto& bar : bars->Owner()->Children()) {
            engine::SceneObject* fill = bar->Find("Fill");
            // An entry is added even when the bar has no Fill, which keeps barFills and barTracks
            // aligned and the index equal to the bar's position.
            barFills.emplace_back(fill ? fill->GetComponent<engine::Image>() : nullptr);
            barTracks.emplace_back(bar->GetComponent<engine::Image>());
            const int index = int(barFills.size()) - 1;
            if (auto* button = bar->GetComponent<engine::Button>()) {
                // The listener holds a handle instead of `this`, so a click arriving after the
                // panel is gone does nothing.
                engine::Handle<HistoryPanel> self(this);
                button->AddClickListener([self, index] {
                    if (HistoryPanel* panel = self.Get())
                        panel->OnHandleBar(index);
                });
            }
        }
    if (engine::RawImage* image = calendarImage.Get())
        for (const auto& child : image->Owner()->Children())
            monthTexts.emplace_back(child->GetComponent<engine::Text>());
    // A wrong count is only logged and the screen still runs. Bars are filled from the oldest day
    // on, so with too few of them it is the newest days, today included, that have no bar.
    if (barFills.size() != BarDays)
        engine::Log::Error("the history's bars are not " + std::to_string(BarDays) + " in the template HistoryPanel");

    if (engine::RawImage* image = calendarImage.Get())
        EventTriggerListener::Get(image->Owner())->OnEventPointerDown =
            EventTriggerListener::PointerEvent(this, &HistoryPanel::OnHandleCalendar);
}

void HistoryPanel::Init()
{
    // The screen is hidden, never destroyed, when it closes: one watch for the run.
    dayWatch.emplace();
    MonoUpdateManager::RegisterUpdate(Action(this, &HistoryPanel::OnUpdaten));
}

void HistoryPanel::OnOpenPanel() { BasePanel::OnOpenPanel(); }
void HistoryPanel::ClosePanel() { BasePanel::ClosePanel(); }
void HistoryPanel::OnHandleCloseBtn() { ClosePanel(); }

// Drops any earlier choice: the screen goes back to today and to this year's calendar.
void HistoryPanel::RefreshPanel()
{
    TakeToday();
    selectedDay = today;
    ShowDays(MeritDay::DateOf(today).year);
}

void HistoryPanel::TakeToday()
{
    today = MeritDay::DayOf(engine::Clock::LocalNow());
    const auto& days = UserDataManager::Instance().HistoryDays();
    const int thisYear = MeritDay::DateOf(today).year;
    // The map is ordered by day, so its first key is the earliest day. Taking the minimum keeps
    // firstYear from exceeding this year even if the recorded days lie in the future, as after the
    // clock is set back; the clamp in OnNewDay needs its lower bound not to pass its upper one.
    firstYear = days.empty() ? thisYear : std::min(thisYear, MeritDay::DateOf(days.begin()->first).year);
}

void HistoryPanel::ShowDays(int year)
{
    RefreshStats();
    RefreshBars();
    ShowYear(year);
    RefreshDetail();
}

void HistoryPanel::OnUpdaten()
{
    // A hidden screen has nothing to move on; its next opening starts from today.
    engine::SceneObject* root = panelObj.Get();
    // Changed() stands before the visibility test, so it is asked on hidden frames as well.
    if (dayWatch && dayWatch->Changed() && root && root->ActiveInHierarchy())
        OnNewDay();
}

void HistoryPanel::OnNewDay()
{
    // Both values are read before TakeToday overwrites `today`, since the old day is needed to
    // tell whether the screen was following it.
    const int before = today;
    const int shownYear = ShownYear();
    TakeToday();
    // The year moves on only if today was chosen and its year was on show. At midnight after 31
    // December 2024 such a screen goes to 1 January 2025 and the 2025 calendar. With 2022 on show
    // the calendar stays there, though a selection resting on the old today still moves. An older
    // chosen day is kept.
    const bool followsToday = selectedDay == before && shownYear == MeritDay::DateOf(before).year;
    if (selectedDay == before)
        selectedDay = today;
    ShowDays(followsToday ? MeritDay::DateOf(today).year : std::clamp(shownYear, firstYear, MeritDay::DateOf(today).year));
}

void HistoryPanel::RefreshStats()
{
    const HistoryStats stats = HistoryStats::Of(UserDataManager::Instance().HistoryDays(), today);
    Show(streakText, std::to_string(stats.currentStreak));
    Show(longestText, std::to_string(stats.longestStreak) + " 天");
    Show(bestText, stats.bestDay ? std::to_string(stats.bestDay->Merit()) : "—");
    Show(bestDateText, stats.bestDay ? MeritDay::DateText(stats.bestDay->day) : "尚无");
    // The ring shows the current streak as a share of the longest: 3 days against 12 fill 0.25.
    // Without any streak it is empty, which also avoids dividing by zero.
    if (UICircleImage* ring = streakRing.Get())
        ring->FillPercent = stats.longestStreak > 0 ? float(stats.currentStreak) / float(stats.longestStreak) : 0.0f;
}

void HistoryPanel::RefreshBars()
{
    const auto& days = UserDataManager::Instance().HistoryDays();
    // The window includes today, hence the minus one: if BarDays were 30, it would run from today
    // - 29 to today.
    const int first = today - (BarDays - 1);
    std::int64_t most = 0;
    for (int day = first; day <= today; ++day)
        most = std::max(most, DayIn(days, day).Merit());
    for (int index = 0; index < int(barFills.size()); ++index) {
        engine::Image* fill = barFills[size_t(index)].Get();
        if (!fill)
            continue;
        const int day = first + index;
        const std::int64_t merit = DayIn(days, day).Merit();
        // Bars are scaled to the best day of the window, not of the whole history. With a best of
        // 500, a merit of 250 fills 0.5, while 5 would fill 0.01 and is raised to LeastFill.
        // Within the window a merit above zero means `most` is above zero too, so the division
        // holds.
        fill->SetFillAmount(merit > 0 ? std::max(LeastFill, float(double(merit) / double(most))) : 0.0f);
        // The chosen day's colour takes precedence, so today shows in its own gold only while
        // another day is chosen.
        fill->SetColor(day == selectedDay ? ChosenCream : day == today ? TodayGold : BarGold);
        if (engine::Image* track = barTracks[size_t(index)].Get())
            track->SetColor(day == selectedDay ? ChosenTrack : Track);
    }
    Show(firstBarText, MonthDay(first));
    Show(mostText, most > 0 ? "最多 " + std::to_string(most) : "");
}

// Replaces the calendar and repaints it at the end, so callers need no RefreshCalendar of their
// own. The arrows are hidden at the first recorded year and at this year.
void HistoryPanel::ShowYear(int year)
{
    calendar.emplace(year);
    Show(yearText, std::to_string(year) + "年");
    if (engine::Button* prev = prevYearBtn.Get())
        prev->Owner()->SetActive(year > firstYear);
    if (engine::Button* next = nextYearBtn.Get())
        next->Owner()->SetActive(year < MeritDay::DateOf(today).year);
    const auto marks = calendar->MonthMarks();
    for (size_t index = 0; index < monthTexts.size() && index < marks.size(); ++index)
        if (engine::Text* text = monthTexts[index].Get()) {
            const engine::Vector2 at = marks[index].topLeft;
            text->SetText(std::to_string(marks[index].month) + "月");
            // Marks are measured from the calendar's top left with y downwards, label positions
            // from its centre with y upwards. If the calendar were 600 by 400 with a label band of
            // 20, a mark at (0, 0) would go to (-300, 190), the last 10 placing the label in the
            // middle of its band.
            text->Owner()->Rect()->SetAnchoredPosition({at.x - YearCalendar::Width * 0.5f,
                                                       YearCalendar::Height * 0.5f - at.y - YearCalendar::LabelBand * 0.5f});
        }
    RefreshCalendar();
}

void HistoryPanel::RefreshCalendar()
{
    engine::RawImage* image = calendarImage.Get();
    if (!image || !calendar)
        return;
    // Painted at the size it shows at, so the squares stay crisp at any window size.
    const engine::RectArea bounds = image->Owner()->Rect()->WorldBounds();
    // Rounds to the nearest whole pixel, so 812.6 becomes 813. A side shorter than one pixel falls
    // back to the calendar's nominal size, so the texture never has a zero side.
    const int width = bounds.width >= 1 ? int(bounds.width + 0.5f) : int(YearCalendar::Width);
    const int height = bounds.height >= 1 ? int(bounds.height + 0.5f) : int(YearCalendar::Height);
    image->SetTexture(calendar->Paint(UserDataManager::Instance().HistoryDays(), today, selectedDay, width, height));
}

void HistoryPanel::RefreshDetail()
{
    const MeritDay day = DayIn(UserDataManager::Instance().HistoryDays(), selectedDay);
    const std::string date = MeritDay::DateText(selectedDay) + (selectedDay == today ? "（今日）" : "");
    if (day.Merit() <= 0) {
        Show(detailText, date + "\n这一天没有功德");
        return;
    }
    Show(detailText, date + "　功德 " + std::to_string(day.Merit()) + "\n敲击 " + std::to_string(day.strikes) + " · 自动 "
                         + std::to_string(day.automatic) + " · 奖励 " + std::to_string(day.granted));
}

// selectedDay is set first because every refresh below reads it. A day of the year on show needs
// only a repaint; another year needs a new calendar. On 3 January, for instance, the bar of 30
// December switches the calendar to the previous year.
void HistoryPanel::Select(int day)
{
    selectedDay = day;
    RefreshBars();
    const int year = MeritDay::DateOf(day).year;
    if (calendar && calendar->Year() == year)
        RefreshCalendar();
    else
        ShowYear(year);
    RefreshDetail();
}

// The inverse of the mapping in RefreshBars, and the two must change together: index 0 is the
// oldest day and BarDays - 1 is today. The clamp makes any surplus bar select today.
void HistoryPanel::OnHandleBar(int index) { Select(today - (BarDays - 1) + std::clamp(index, 0, BarDays - 1)); }

void HistoryPanel::OnHandleCalendar(engine::PointerEventData& eventData)
{
    engine::RawImage* image = calendarImage.Get();
    if (!image || !calendar)
        return;
    const engine::RectArea bounds = image->Owner()->Rect()->WorldBounds();
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // Turns the press into fractions of the shown image, with y flipped so that (0, 0) is the top
    // left. With xMin 100 and width 400, a press at x 200 gives 0.25. Fractions make the result
    // independent of the painted size.
    const engine::Vector2 fraction{(eventData.position.x - bounds.xMin) / bounds.width,
                           (bounds.YMax() - eventData.position.y) / bounds.height};
    // A press that meets no day leaves the selection as it was.
    if (auto day = calendar->DayAt(fraction))
        Select(*day);
}

// Browsing years changes only the calendar: the chosen day, the bars and the detail text stay,
// even when that day is not in the year on show.
void HistoryPanel::OnHandlePrevYearBtn()
{
    if (calendar && calendar->Year() > firstYear)
        ShowYear(calendar->Year() - 1);
}

void HistoryPanel::OnHandleNextYearBtn()
{
    if (calendar && calendar->Year() < MeritDay::DateOf(today).year)
        ShowYear(calendar->Year() + 1);
}

void HistoryPanel::OnHandleExportBtn()
{
    UserDataManager& user = UserDataManager::Instance();
    // Days still waiting for the store are written first, so the file and the
    // store hold the same days.
    user.Flush();
    std::string error;
    const std::string path = ExportPath();
    // On failure the person sees a short notice, the path and reason go to the log, and the detail
    // text is left alone.
    if (!HistoryCsv::Export(path, user.HistoryDays(), error)) {
        engine::Log::Error("the merit history cannot be exported to " + path + ": " + error);
        TipNotice::Show("功德记录导不出来");
        return;
    }
    engine::Log::Info("the merit history is exported to " + path);
    TipNotice::Show("功德记录已导出");
    // The path takes the place of the day's details until the next RefreshDetail, for example when
    // a day is chosen; turning the year does not remove it.
    Show(detailText, "已导出到\n" + path);
}
