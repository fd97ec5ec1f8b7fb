#pragma once
// Readable names for parameterised cases, for INSTANTIATE_TEST_SUITE_P's
// fourth argument, so that CTest's names stay the same from build to build and
// `ctest -R` finds a case by what it is. GoogleTest allows letters, digits and
// '_' in them.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

// The case's own `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// A number as part of a name: 2 → "2", 1.5 → "1_5", -1 → "Minus1".
inline std::string NumberName(double value)
{
    std::string text = std::to_string(std::fabs(value));
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    for (char& c : text)
        if (c == '.')
            c = '_';
    return (value < 0 ? "Minus" : "") + text;
}

// Only the letters and digits of `text`: "Fish(Gold)(Clone)" → "FishGoldClone".
inline std::string LettersAndDigits(std::string_view text)
{
    std::string name;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}
