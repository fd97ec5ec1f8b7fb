// Decimal numbers from outside text are taken only whole, finite and in range.
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::NumberText;

namespace {

// A refusal is a case of its own here, not a special number: the "0" case must give an optional
// holding 0.0, which differs from an empty one.
struct DecimalCase {
    const char* name;
    const char* text;
    std::optional<double> value; // none: refused
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const DecimalCase& c, std::ostream* out) { *out << c.name; }

class DecimalText : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalText, IsTakenOnlyWholeFiniteAndBetweenZeroAndTen)
{
    // The match is exact, without a tolerance, so "1e-3" has to parse to the very double that the
    // literal 0.001 gives.
    EXPECT_EQ(NumberText::Decimal(GetParam().text, 0, 10), GetParam().value);
}

// "0" and "10" are accepted and "10.01" is not, so both bounds belong to the range. The names
// become parts of test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DecimalText,
    ::testing::Values(DecimalCase{"Plain", "2.5", 2.5}, DecimalCase{"Exponent", "1e-3", 0.001},
                      DecimalCase{"Bounds", "10", 10.0}, DecimalCase{"Zero", "0", 0.0},
                      DecimalCase{"AboveTheRange", "10.01", std::nullopt}, DecimalCase{"Negative", "-1", std::nullopt},
                      DecimalCase{"Infinite", "inf", std::nullopt}, DecimalCase{"NotANumber", "nan", std::nullopt},
                      DecimalCase{"TooLargeForADouble", "1e400", std::nullopt},
                      DecimalCase{"TrailingLetters", "2junk", std::nullopt}, DecimalCase{"TrailingBlank", "2 ", std::nullopt},
                      DecimalCase{"LeadingBlank", " 2", std::nullopt}, DecimalCase{"Empty", "", std::nullopt},
                      DecimalCase{"Word", "soon", std::nullopt}),
    [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

} // namespace
