// Whole numbers from outside text are taken only whole and in range.
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::NumberText;

namespace {

struct WholeCase {
    const char* name;
    const char* text;
    std::optional<long long> value;
};

// Found by GoogleTest through argument-dependent lookup, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const WholeCase& c, std::ostream* out) { *out << c.name; }

class WholeText : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeText, IsTakenOnlyWholeAndBetweenZeroAndAMillion)
{
    // Optionals are compared, so a refused text must give an empty one; a number clamped to 0 or
    // 1000000 would fail.
    EXPECT_EQ(NumberText::Whole(GetParam().text, 0, 1000000), GetParam().value);
}

// "1e3" is refused although its value is whole and in range: the notation counts, not only the
// value. The twenty nines exceed the largest long long, about 9.22e18, so they test overflow while
// parsing rather than the bound of a million.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WholeText,
    ::testing::Values(WholeCase{"Plain", "42", 42}, WholeCase{"Upper", "1000000", 1000000},
                      WholeCase{"AboveTheRange", "1000001", std::nullopt},
                      WholeCase{"BeyondSixtyFourBits", "99999999999999999999", std::nullopt},
                      WholeCase{"Fraction", "2.5", std::nullopt}, WholeCase{"Exponent", "1e3", std::nullopt},
                      WholeCase{"Negative", "-3", std::nullopt}, WholeCase{"Hexadecimal", "0x10", std::nullopt},
                      WholeCase{"TrailingLetters", "100junk", std::nullopt}, WholeCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<WholeCase>& info) { return std::string(info.param.name); });

} // namespace
