#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace hf {
namespace {

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {
        {"42.3", true, 42.3f},   {"-0.5", true, -0.5f},     {".5", true, 0.5f},
        {"5.", true, 5.0f},      {"1e-05", true, 1e-5f},    {"2E+3", true, 2000.0f},
        {"inf", true, INFINITY}, {"-inf", true, -INFINITY}, {"", false, 0},
        {" 1", false, 0},        {"1 ", false, 0},          {"+1", false, 0},
        {"0x1p3", false, 0},     {"1e", false, 0},          {"e5", false, 0},
        {"-", false, 0},         {"1e99", false, 0},        {"infinity", false, 0},
        {"1,5", false, 0},
    };
    for (const Case& c : cases) {
        float value = 0;
        EXPECT_EQ(ParseFloat(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    float nan = 0;
    EXPECT_TRUE(ParseFloat("nan", nan) && std::isnan(nan));
}

TEST(Numbers, IntsInEveryBaseTheEngineReads) {
    int i = 0;
    unsigned u = 0;
    EXPECT_TRUE(ParseInt("-12", i) && i == -12);
    EXPECT_TRUE(ParseInt("02d76268", u, 16) && u == 0x02d76268u);
    EXPECT_FALSE(ParseInt("12a", i));
    EXPECT_FALSE(ParseInt("99999999999", i)) << "out of range";
    EXPECT_FALSE(ParseInt("-1", u));
    // A refused text leaves the value as it was: callers size things by what they read.
    i = 7;
    EXPECT_FALSE(ParseInt("232226475.3", i));
    EXPECT_EQ(i, 7);
    float f = 7;
    EXPECT_FALSE(ParseFloat("12.5x", f));
    EXPECT_EQ(f, 7);
}

// The store's files must read the same on every platform: the text is the
// one the standard's shortest round trip gives where the library has it.
template <typename Float, typename Bits>
void ExpectSameAsToChars(uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    for (int i = 0; i < count; ++i) {
        Float value = std::bit_cast<Float>(static_cast<Bits>(random()));
        if (std::isnan(value)) continue;
        char expected[64];
        auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        std::string text = FormatFloat(value);
        ASSERT_EQ(text, std::string(expected, end));
        Float back = 0;
        ASSERT_TRUE(ParseFloat(text, back)) << text;
        ASSERT_EQ(std::bit_cast<Bits>(back), std::bit_cast<Bits>(value)) << text;
    }
}

// Short decimals, which take a quicker way than long ones, round exactly as the
// standard's reading does, on both sides of every limit of that way.
template <typename Float, typename Bits>
void ExpectShortDecimalsAsFromChars(uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    for (int i = 0; i < count; ++i) {
        std::string digits = std::to_string(random() % 100000000000ull);  // 1 to 11 digits
        std::size_t point = random() % (digits.size() + 1);
        std::string text = random() % 2 ? "-" : "";
        text += digits.substr(0, point);
        text += '.';
        text += digits.substr(point);
        if (random() % 2) text += 'e' + std::to_string(static_cast<int>(random() % 51) - 25);
        Float expected = 0, back = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(ParseFloat(text, back)) << text;
        ASSERT_EQ(std::bit_cast<Bits>(back), std::bit_cast<Bits>(expected)) << text;
    }
}

TEST(Numbers, ShortDecimalsReadAsTheStandardReadsThem) {
    ExpectShortDecimalsAsFromChars<float, uint32_t>(3, 200000);
    ExpectShortDecimalsAsFromChars<double, uint64_t>(4, 200000);
    float negativeZero = 1;
    EXPECT_TRUE(ParseFloat("-0.000", negativeZero) && negativeZero == 0 &&
                std::signbit(negativeZero));
}

TEST(Numbers, FormattingIsTheShortestRoundTripInToCharsForm) {
    ExpectSameAsToChars<float, uint32_t>(1, 200000);
    ExpectSameAsToChars<double, uint64_t>(2, 50000);
}

TEST(Numbers, FormattingOfValuesAStoreHolds) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {42.3f, "42.3"},     {0.1f, "0.1"},
        {1e20f, "1e+20"},    {1e-4f, "1e-04"},
        {0.001f, "0.001"},   {123456792.0f, "123456792"},
        {-0.0f, "-0"},       {INFINITY, "inf"},
        {-INFINITY, "-inf"}, {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
    EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace hf
