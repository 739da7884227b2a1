/*
 * Checks number formatting and rounding, text operations, UTF-8 handling and identifiers, mostly
 * through tables of inputs with their expected results.
 */
#include "base/Text.h"

#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "base/Random.h"
#include "base/Utf8.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

TEST(NumberFormat, WritesEachForm) {
    // Halves are rounded away from zero here, so 2.5 gives 3, and a result of zero loses its minus
    // sign. 3725 seconds are 62 minutes and 5 seconds, or 1 hour, 2 minutes and 5 seconds.
    const std::pair<std::string, std::string> cases[] = {
        {FormatGeneral(1250), "1250"},
        {FormatGeneral(0.1f * 3), "0.3"},
        {FormatGeneral(-0.0f), "0"},
        {FormatGeneral(1.5e10f), "1.5E+10"},
        {FormatN0(999.5), "1,000"},
        {FormatN0(2.5), "3"},
        {FormatN0(-0.4), "0"},
        {FormatN0(-123456), "-123,456"},
        {FormatN2(1234567.125), "1,234,567.13"},
        {FormatMinutesSeconds(3725), "62:05"},
        {FormatHoursMinutesSeconds(3725), "01:02:05"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(NumberFormat, HalvesGoToTheEvenNeighbour) {
    // Unlike in FormatN0, 2.5 goes to 2. A value beyond the integer range is held at the largest
    // integer.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e20, INT32_MAX}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfToEven(value), rounded);
    }
}

TEST(Text, SplitsReplacesAndParses) {
    EXPECT_THAT(Text::Split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
    // The inserted text is not searched again, or this replacement would go on without end.
    EXPECT_EQ(Text::Replace("aXaX", "X", "XX"), "aXXaXX");
    // The division and multiplication signs lie 32 apart, just like the Latin letter pairs around
    // them, so shifting the whole range would wrongly turn one into the other.
    EXPECT_EQ(Text::ToUpper("zoë ёж 船÷"), "ZOË ЁЖ 船÷");
    EXPECT_EQ(Text::ToLower("ZOË ЁЖ 船×"), "zoë ёж 船×");
    EXPECT_EQ(Text::ParseInt(" +42\n"), 42);
    for (const char* text : {"", "4x", "+-4", "1.5", "99999999999"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    }
    EXPECT_FALSE(Text::ParseFloat("nan"));
}

TEST(Utf8, CountsCharactersAndRefusesBrokenSequences) {
    const std::string text = "aë船🚀";
    EXPECT_EQ(Utf8::Decode(text), U"aë船🚀");
    EXPECT_TRUE(Utf8::IsValid(text));
    // The length counts characters: these three take six bytes.
    EXPECT_EQ(Utf8::Prefix(text, 3), "aë船");
    // In order: a stray continuation byte, an overlong zero, a surrogate, a value above U+10FFFF
    // and a sequence that is cut short.
    for (const char* broken : {"\x80", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe8\x88"}) {
        EXPECT_FALSE(Utf8::IsValid(broken));
    }
}

TEST(Guid, IsWellFormedAndRepeatsOnlyWithItsSeed) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    Random first(7);
    Random second(7);
    EXPECT_EQ(NewGuid(first), NewGuid(second));
    EXPECT_TRUE(IsGuid(NewGuid()));
    EXPECT_FALSE(IsGuid(NewGuid() + "0"));
}

} // namespace
} // namespace Base
