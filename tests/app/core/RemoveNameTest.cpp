// The copy suffix trimmed from object names.
#include "support/CaseNames.h"

#include "app/core/GameTools.h"

#include <gtest/gtest.h>

struct RemoveNameCase {
    const char* in;
    const char* out;
};

class RemoveNameTest : public ::testing::TestWithParam<RemoveNameCase> {};

TEST_P(RemoveNameTest, DropsTheLastCopySuffix)
{
    // Only the last suffix goes: "Fish(Gold)(Clone)" keeps its "(Gold)", so cutting at the first
    // bracket would fail here. A name that is nothing but the suffix becomes the empty string.
    EXPECT_EQ(GameTools::RemoveName(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Names, RemoveNameTest,
                         ::testing::Values(RemoveNameCase{"ItemA(Clone)", "ItemA"},
                                           RemoveNameCase{"Fish(Gold)(Clone)", "Fish(Gold)"},
                                           RemoveNameCase{"(Clone)", ""}),
                         [](const ::testing::TestParamInfo<RemoveNameCase>& info) { return LettersAndDigits(info.param.in); });
