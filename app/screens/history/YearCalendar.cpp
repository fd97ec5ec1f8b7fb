/*
 * Lays out a year's days as two grids of week columns, finds the day under a point and paints the
 * grids into a texture. SquareOf turns a day number into a corner and DayAt goes the other way,
 * using the same Monday origin and pitch, so the two must change together. Paint takes positions
 * from SquareOf and colours from LevelOf and ShadeOf, then draws through local helpers that work
 * in pixels, not design units.
 */
#include "app/screens/history/YearCalendar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Radius = 4;   // corner radius of a square, design units

// Colours of the squares, on the dark lacquer of the sheet.
constexpr engine::Color Trace{0.96f, 0.85f, 0.57f, 0.10f};      // a day without merit
constexpr engine::Color Future{0.96f, 0.85f, 0.57f, 0.04f};     // a day still to come
constexpr engine::Color Ring{1.0f, 0.96f, 0.84f, 1.0f};         // the selected day's outline
constexpr engine::Color Golds[YearCalendar::Levels] = {
    {0.95f, 0.88f, 0.66f, 0.38f},   // light gold: a little merit
    {0.93f, 0.80f, 0.48f, 0.62f},
    {0.90f, 0.67f, 0.26f, 0.86f},
    {0.86f, 0.55f, 0.10f, 1.00f},   // deep gold: the year's fullest days
};

// Coverage of a pixel centre by a rounded square (1 inside, 0 outside, soft
// over the last pixel of the edge).
float Coverage(float x, float y, float left, float top, float side, float radius)
{
    // The nearest point of the square shrunk by the radius. The distance to it, less the radius,
    // is negative inside the shape and 0 on its edge, where coverage is 0.5.
    const float cx = std::clamp(x, left + radius, left + side - radius);
    const float cy = std::clamp(y, top + radius, top + side - radius);
    const float distance = std::hypot(x - cx, y - cy) - radius;
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Blends `color` over what the texture holds, `amount` of it.
void Blend(engine::Texture& texture, int x, int row, engine::Color color, float amount)
{
    const float a = color.a * amount;
    // Leaving here also keeps `out` above 0 for the division in `mix`.
    if (a <= 0)
        return;
    const engine::Color under = texture.GetPixel(x, row);
    const float out = a + under.a * (1 - a);
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / out; };
    texture.SetPixel(x, row, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), out});
}

// A rounded square in pixels, blended in; `hollow` keeps only a rim of that width.
void PaintSquare(engine::Texture& texture, float left, float top, float side, float radius, engine::Color color,
                 float hollow = 0)
{
    // The pixels the square can touch, cut to the texture's bounds.
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(texture.Width(), int(std::ceil(left + side)));
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(texture.Height(), int(std::ceil(top + side)));
    for (int row = y0; row < y1; ++row)
        for (int x = x0; x < x1; ++x) {
            const float px = float(x) + 0.5f, py = float(row) + 0.5f;
            float cover = Coverage(px, py, left, top, side, radius);
            if (hollow > 0)
                cover *= 1 - Coverage(px, py, left + hollow, top + hollow, side - 2 * hollow, std::max(0.0f, radius - hollow));
            Blend(texture, x, row, color, cover);
        }
}

} // namespace

YearCalendar::YearCalendar(int year)
    : year(year), firstDay(MeritDay::DayOf(year, 1, 1)), lastDay(MeritDay::DayOf(year, 12, 31)),
      julyFirst(MeritDay::DayOf(year, 7, 1))
{
}

// The result may fall before the half begins, even in the previous year; counting from it keeps
// each weekday on its own row.
int YearCalendar::FirstMonday(int half) const
{
    const int first = half == 0 ? firstDay : julyFirst;
    return first - MeritDay::Weekday(first);
}

int YearCalendar::HalfOf(int day) const { return day < julyFirst ? 0 : 1; }

// A day 9 days after the half's first Monday lands in column 1, row 2: x 22 and y 74, or y 258 in
// the lower half.
std::optional<engine::Vector2> YearCalendar::SquareOf(int day) const
{
    if (day < firstDay || day > lastDay)
        return std::nullopt;
    const int half = HalfOf(day);
    const int offset = day - FirstMonday(half);
    return engine::Vector2{float(offset / 7) * Pitch, float(half) * HalfHeight + LabelBand + float(offset % 7) * Pitch};
}

std::optional<int> YearCalendar::DayAt(engine::Vector2 fraction) const
{
    const float x = fraction.x * Width, y = fraction.y * Height;
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return std::nullopt;
    const int half = y < HalfHeight ? 0 : 1;
    const float inHalf = y - float(half) * HalfHeight - LabelBand;
    if (inHalf < 0)
        return std::nullopt;
    // Truncation gives the gap right of and below a square to that square: x 20 is still column 0,
    // though the square ends at 18.
    const int column = int(x / Pitch), row = int(inHalf / Pitch);
    if (row >= Rows)
        return std::nullopt;
    const int day = FirstMonday(half) + column * 7 + row;
    // A half's first and last weeks can reach past its own days; a point on such a cell finds no
    // day, even if that day has a square in the other half.
    if (day < (half == 0 ? firstDay : julyFirst) || day > (half == 0 ? julyFirst - 1 : lastDay))
        return std::nullopt;
    return day;
}

std::vector<YearCalendar::MonthMark> YearCalendar::MonthMarks() const
{
    // Adding 6 below rounds the division up: a month starting 30 days after the first Monday, on a
    // Wednesday, is marked at column 5, not 4.
    std::vector<MonthMark> marks;
    for (int month = 1; month <= 12; ++month) {
        const int half = month <= 6 ? 0 : 1;
        const int first = MeritDay::DayOf(year, month, 1);
        // The first column that holds a Monday of the month, so the name
        // stands over the month's first whole week.
        const int column = (first - FirstMonday(half) + 6) / 7;
        marks.push_back({month, {float(column) * Pitch, float(half) * HalfHeight}});
    }
    return marks;
}

// The logarithm keeps one huge day from pushing the others into the faintest gold: with a most of
// 100, a merit of 10 has a share of about 0.52 and gets level 3, where a linear share would give
// 1. Merit above `most` is held at the deepest level.
int YearCalendar::LevelOf(std::int64_t merit, std::int64_t most)
{
    if (merit <= 0)
        return 0;
    if (most <= 1)
        return Levels;
    const double share = std::log1p(double(merit)) / std::log1p(double(most));
    return std::clamp(int(std::ceil(share * Levels)), 1, Levels);
}

engine::Color YearCalendar::ShadeOf(int level) { return level <= 0 ? Trace : Golds[std::min(level, Levels) - 1]; }

std::shared_ptr<engine::Texture> YearCalendar::Paint(const std::map<int, MeritDay>& days, int today,
                                                     std::optional<int> selected, int width, int height) const
{
    auto texture = engine::Texture::Create(std::max(1, width), std::max(1, height), "MeritYear");
    texture->Fill({0, 0, 0, 0});
    // Positions stretch with each axis, but sides use the smaller scale, so squares stay square
    // when the texture's proportions differ from the calendar's.
    const float unitX = float(texture->Width()) / Width, unitY = float(texture->Height()) / Height;
    const float unit = std::min(unitX, unitY);
    std::int64_t most = 0;
    for (auto it = days.lower_bound(firstDay); it != days.end() && it->first <= lastDay; ++it)
        most = std::max(most, it->second.Merit());
    for (int day = firstDay; day <= lastDay; ++day) {
        // The loop's bounds keep SquareOf from returning none here.
        const engine::Vector2 corner = *SquareOf(day);
        auto found = days.find(day);
        const std::int64_t merit = found == days.end() ? 0 : found->second.Merit();
        const engine::Color shade = day > today ? Future : ShadeOf(LevelOf(merit, most));
        PaintSquare(*texture, corner.x * unitX, corner.y * unitY, Square * unit, Radius * unit, shade);
    }
    // Painted last so the ring lies over the squares; it reaches 2 units outwards, half of the
    // 4-unit gap. A selected day of another year gets no ring.
    if (selected)
        if (auto corner = SquareOf(*selected)) {
            const float grow = 2 * unit;
            PaintSquare(*texture, corner->x * unitX - grow, corner->y * unitY - grow, (Square + 2 * grow / unit) * unit,
                        (Radius + 2) * unit, Ring, std::max(1.0f, 1.6f * unit));
        }
    texture->MarkChanged();
    return texture;
}
