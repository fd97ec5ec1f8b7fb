// The shuffled run of whole numbers the random pickers draw from.
#include "app/core/GameTools.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(GetRandomArr, PermutationOfTheRange)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Platform::SeedRandom(seed);
        // The arguments are a start and a count, so the values are 5, 6, 7 and 8 in some order.
        // Sorting removes the order, which lets one comparison serve all four seeds.
        auto values = GameTools::GetRandomArr(5, 4);
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (std::vector<int>{5, 6, 7, 8}));
    }
    EXPECT_TRUE(GameTools::GetRandomArr(3, 0).empty());
    EXPECT_EQ(GameTools::GetRandomArr(7, 1), (std::vector<int>{7}));
}
