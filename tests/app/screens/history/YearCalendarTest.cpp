// The calendar year: every day of a year has its own square, a point on a
// square finds that day, points between or outside find none, and the shades
// climb from a trace to deep gold with the day's merit.
#include "app/screens/history/YearCalendar.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The fraction of the calendar at the middle of a design point.
engine::Vector2 FractionAt(engine::Vector2 design)
{
    // DayAt takes fractions of the calendar's width and height, while the tests think in design
    // units; this converts between them.
    return {design.x / YearCalendar::Width, design.y / YearCalendar::Height};
}

} // namespace

TEST(YearCalendar, EveryDayOfTheYearHasASquareThatFindsItBack)
{
    for (int year : {2026, 2028}) { // a common year and a leap year
        SCOPED_TRACE(year);
        const YearCalendar calendar(year);
        // Collects the corners already used; an insert that reports false means two days share a
        // square.
        std::set<std::pair<float, float>> corners;
        const int first = MeritDay::DayOf(year, 1, 1), last = MeritDay::DayOf(year, 12, 31);
        for (int day = first; day <= last; ++day) {
            auto corner = calendar.SquareOf(day);
            ASSERT_TRUE(corner) << MeritDay::DateText(day);
            EXPECT_TRUE(corners.insert({corner->x, corner->y}).second) << "one square a day " << MeritDay::DateText(day);
            EXPECT_GE(corner->x, 0);
            EXPECT_LE(corner->x + YearCalendar::Square, YearCalendar::Width);
            EXPECT_LE(corner->y + YearCalendar::Square, YearCalendar::Height);
            // Asks at the square's centre, where rounding in the conversion to fractions can't
            // push the point over an edge.
            const float middle = YearCalendar::Square / 2;
            EXPECT_EQ(calendar.DayAt(FractionAt({corner->x + middle, corner->y + middle})), day) << MeritDay::DateText(day);
        }
        // 365 squares for 2026 and 366 for 2028.
        EXPECT_EQ(int(corners.size()), last - first + 1);
        // The neighbouring days belong to other years and get no square, even where their week
        // shares a column with this year.
        EXPECT_FALSE(calendar.SquareOf(first - 1));
        EXPECT_FALSE(calendar.SquareOf(last + 1));
    }
}

TEST(YearCalendar, MondaysAreTheTopRowAndJulyStartsTheSecondHalf)
{
    const YearCalendar calendar(2026);
    // 2026-01-05 is a Monday, 2026-01-04 a Sunday.
    EXPECT_FLOAT_EQ(calendar.SquareOf(MeritDay::DayOf(2026, 1, 5))->y, YearCalendar::LabelBand);
    // Sunday is the seventh row, six pitches below Monday's.
    EXPECT_FLOAT_EQ(calendar.SquareOf(MeritDay::DayOf(2026, 1, 4))->y, YearCalendar::LabelBand + 6 * YearCalendar::Pitch);
    // The halves are stacked: January to June above HalfHeight, July to December from it
    // downwards.
    EXPECT_GE(calendar.SquareOf(MeritDay::DayOf(2026, 7, 1))->y, YearCalendar::HalfHeight);
    EXPECT_LT(calendar.SquareOf(MeritDay::DayOf(2026, 6, 30))->y, YearCalendar::HalfHeight);
}

TEST(YearCalendar, PointsOffTheSquaresOfTheYearFindNoDay)
{
    const YearCalendar calendar(2026);
    EXPECT_FALSE(calendar.DayAt({-0.01f, 0.5f}));
    // The far edge is exclusive: a fraction of exactly 1 is already outside.
    EXPECT_FALSE(calendar.DayAt({0.5f, 1.0f}));
    EXPECT_FALSE(calendar.DayAt(FractionAt({100, YearCalendar::LabelBand / 2}))) << "the month names' band";
    // 2026-01-01 is a Thursday: the first column's Monday to Wednesday are 2025's.
    EXPECT_FALSE(calendar.DayAt(FractionAt({5, YearCalendar::LabelBand + 5})));
}

TEST(YearCalendar, MonthNamesStandOverTheirFirstWeekInTheirHalf)
{
    const auto marks = YearCalendar(2026).MonthMarks();
    ASSERT_EQ(marks.size(), 12u);
    // Compares x only within the first half, as July starts again at the left edge of the second.
    for (size_t index = 1; index < 6; ++index)
        EXPECT_GT(marks[index].topLeft.x, marks[index - 1].topLeft.x) << marks[index].month;
    EXPECT_FLOAT_EQ(marks[0].topLeft.y, 0);
    // The first column is the week of 29 December to 4 January. January's first Monday is the 5th,
    // in the second column, so its name stands one pitch in.
    EXPECT_FLOAT_EQ(marks[0].topLeft.x, YearCalendar::Pitch) << "January 1st 2026 is a Thursday";
    EXPECT_FLOAT_EQ(marks[6].topLeft.y, YearCalendar::HalfHeight);
    EXPECT_FLOAT_EQ(marks[6].topLeft.x, YearCalendar::Pitch) << "July 1st 2026 is a Wednesday; its first Monday is in the second column";
}

TEST(YearCalendar, ShadesClimbFromATraceToDeepGold)
{
    // The second argument is the merit the shades are measured against: none gives 0, the least
    // merit gives 1, and the full amount gives the deepest level.
    EXPECT_EQ(YearCalendar::LevelOf(0, 1000), 0);
    EXPECT_EQ(YearCalendar::LevelOf(1, 1000), 1);
    EXPECT_EQ(YearCalendar::LevelOf(1000, 1000), YearCalendar::Levels);
    int previous = 0;
    for (std::int64_t merit : {1, 5, 30, 200, 1000}) {
        const int level = YearCalendar::LevelOf(merit, 1000);
        // Neighbouring amounts may share a level; a shade must just never fall as merit rises.
        EXPECT_GE(level, previous) << merit;
        previous = level;
    }
    // Here 1 is both the least merit and the full amount, and the full amount wins.
    EXPECT_EQ(YearCalendar::LevelOf(1, 1), YearCalendar::Levels) << "a year of one-strike days is all gold";
    // Starts at 1 because level 0 is the faint shade of a day without merit, not part of the
    // climb. The loop stops one short of Levels, since each pass looks at level + 1.
    for (int level = 1; level < YearCalendar::Levels; ++level) {
        // Deeper: more opaque and less blue, so it reads as a richer gold.
        EXPECT_LT(YearCalendar::ShadeOf(level).a, YearCalendar::ShadeOf(level + 1).a);
        EXPECT_GT(YearCalendar::ShadeOf(level).b, YearCalendar::ShadeOf(level + 1).b);
    }
}

TEST(YearCalendar, APaintedYearShowsTheStruckDaysInGoldAndTheOthersFaint)
{
    const YearCalendar calendar(2026);
    const int struck = MeritDay::DayOf(2026, 3, 10), bare = MeritDay::DayOf(2026, 3, 11);
    // The only struck day is also the best of the year, so its 50 strikes must get the deepest
    // shade.
    std::map<int, MeritDay> days{{struck, MeritDay{struck, 50, 0, 0}}};
    // Painting at one pixel per design unit lets the corners from SquareOf serve directly as pixel
    // positions.
    const int width = int(YearCalendar::Width), height = int(YearCalendar::Height);
    auto picture = calendar.Paint(days, MeritDay::DayOf(2026, 12, 31), std::nullopt, width, height);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), width);
    auto middleOf = [&](int day) {
        const engine::Vector2 corner = *calendar.SquareOf(day);
        return picture->GetPixel(int(corner.x + YearCalendar::Square / 2), int(corner.y + YearCalendar::Square / 2));
    };
    EXPECT_NEAR(middleOf(struck).a, YearCalendar::ShadeOf(YearCalendar::Levels).a, 0.02f);
    EXPECT_NEAR(middleOf(bare).a, YearCalendar::ShadeOf(0).a, 0.02f);
    // Row 2 lies within the label band, above the first row of squares.
    EXPECT_FLOAT_EQ(picture->GetPixel(int(YearCalendar::Width) - 1, 2).a, 0) << "the month band stays clear";
}
