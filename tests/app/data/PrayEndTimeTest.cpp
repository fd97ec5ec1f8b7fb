// End times summed past the stamp's range stop at its last second instead of
// wrapping into the past.
#include "app/data/LocalTimestamp.h"
#include "app/data/PrayData.h"
#include "app/data/StoreFixture.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr std::int64_t LastStamp = LocalTimestamp::Last;

// Where a stamp is counted from.
enum class From { Now, LastStamp };

struct EndCase {
    const char* name;
    From storedFrom;
    int storedOffset;     // the left end stored before, seconds from storedFrom
    int duration;         // seconds added
    From expectedFrom;
    int expectedOffset;   // the left end stored after
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class PrayEndTimeTest : public StoreFixture, public ::testing::WithParamInterface<EndCase> {
protected:
    static std::int64_t Stamp(From from, int offset)
    {
        return (from == From::Now ? LocalTimestamp::Now() : LastStamp) + offset;
    }
};

const EndCase endCases[] = {
    {"ABurntOutSlotStartsFromNow", From::Now, -10, 3600, From::Now, 3600},
    {"ABurningSlotIsLengthenedFromItsEnd", From::Now, 600, 3600, From::Now, 4200},
    {"ASumPastTheLastStampStopsThere", From::LastStamp, -60, 3600, From::LastStamp, 0},
    {"ASumEndingOnTheLastStampIsKept", From::LastStamp, -60, 60, From::LastStamp, 0},
    {"TheLargestDurationIsAddedWhole", From::Now, 0, std::numeric_limits<int>::max(), From::Now, std::numeric_limits<int>::max()},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrayEndTimeTest, ::testing::ValuesIn(endCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_P(PrayEndTimeTest, EndTimesAreSummedWideAndHeldAtTheStampsLimit)
{
    const EndCase& c = GetParam();
    PrayData entry;
    entry.id = 1;
    entry.leftEndTime = Stamp(c.storedFrom, c.storedOffset);
    entry.UpdateTime(c.duration, 0, 0);
    EXPECT_EQ(entry.leftEndTime, Stamp(c.expectedFrom, c.expectedOffset));
    EXPECT_GT(entry.leftEndTime, LocalTimestamp::Now()) << "still burning";
}

} // namespace
