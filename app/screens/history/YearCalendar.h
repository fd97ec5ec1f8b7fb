#pragma once
// One calendar year of merit as small squares, the way a wall calendar of a
// practice reads: two half-years one above the other (January to June, July
// to December), a column a week (Monday on top), each square shaded from a
// faint trace through light gold to deep gold by the day's merit. The whole
// year is painted once into one texture, so the screen draws it as one image
// however many days there are, and a point on that image finds its day.
#include "app/data/MeritDay.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class YearCalendar {
public:
    static constexpr int Columns = 27;        // weeks a half-year spans at most
    static constexpr int Rows = 7;            // Monday .. Sunday
    static constexpr float Pitch = 22;        // design units from one square to the next
    static constexpr float Square = 18;       // a square's side, design units
    static constexpr float LabelBand = 30;    // room above each half for its month names
    static constexpr float Width = Columns * Pitch;                 // 594
    static constexpr float HalfHeight = LabelBand + Rows * Pitch;   // 184
    static constexpr float Height = 2 * HalfHeight;                 // 368
    static constexpr int Levels = 4;          // shades of gold above "no merit"

    explicit YearCalendar(int year);

    int Year() const { return year; }
    // Where a month's name goes: its first week's column, in design units from
    // the calendar's top-left corner (x right, y down) to the name's left end.
    struct MonthMark {
        int month = 1;
        engine::Vector2 topLeft;
    };
    std::vector<MonthMark> MonthMarks() const;

    // The day under a point given as a fraction of the calendar (x right, y
    // down, 0..1); none between squares' weeks outside the year.
    std::optional<int> DayAt(engine::Vector2 fraction) const;
    // The top-left corner of a day's square in design units, or none when the
    // day lies in another year.
    std::optional<engine::Vector2> SquareOf(int day) const;

    // The shade of merit against the year's most: 0 for none, else 1..Levels.
    static int LevelOf(std::int64_t merit, std::int64_t most);
    static engine::Color ShadeOf(int level);

    // A new texture of `width` x `height` pixels holding the year: the squares
    // of `days`, days after `today` fainter still, `selected` ringed.
    std::shared_ptr<engine::Texture> Paint(const std::map<int, MeritDay>& days, int today, std::optional<int> selected,
                                           int width, int height) const;

private:
    // The Monday of the week holding the first day of half `half`.
    int FirstMonday(int half) const;
    int HalfOf(int day) const;

    int year;
    int firstDay;   // January 1st
    int lastDay;    // December 31st
    int julyFirst;
};
