/*
 * Checks that the seeded generator repeats its sequence exactly and that its float and integer
 * ranges respect their ends. Float ranges include both ends; integer ranges leave out the upper
 * one. The seeds are fixed, so the statistical checks give the same result on every run.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/math/Random.h"

namespace {

TEST(RandomTest, SameSeedGivesSameSequenceAndOthersDiffer) {
    hf::Random a(42), b(42), c(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differences += x != c.NextU32();
    }
    // Two unrelated sequences may agree now and then by chance, so a few equal values are allowed.
    EXPECT_GT(differences, 90);
    a.Seed(42);
    hf::Random fresh(42);
    EXPECT_EQ(a.NextU32(), fresh.NextU32());
}

// Pinned values: a change of generator would change every seeded replay.
TEST(RandomTest, SequenceIsFixedForASeed) {
    hf::Random r(42);
    // A braced list is evaluated from left to right, so the three calls fill the array in sequence
    // order.
    std::array<uint32_t, 3> first{r.NextU32(), r.NextU32(), r.NextU32()};
    EXPECT_EQ(first, (std::array<uint32_t, 3>{0x713066EAu, 0x3C7A0D56u, 0xF424216Au}));
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    hf::Random r(7);
    for (int i = 0; i < 10000; ++i) {
        float v = r.Range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
    }
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
    float reversed = r.Range(5.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 5.0f);
}

// Over a range narrow enough for float rounding, both ends come up.
TEST(RandomTest, FloatRangeReachesBothEnds) {
    hf::Random r(1);
    bool low = false, high = false;
    for (int i = 0; i < 100000 && !(low && high); ++i) {
        // Floats near 1000 are about 0.00006 apart, so this range holds only three values and each
        // end should soon appear.
        float v = r.Range(1000.0f, 1000.0001f);
        low |= v == 1000.0f;
        high |= v == 1000.0001f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST(RandomTest, IntRangeCoversEveryValueButTheUpperEnd) {
    hf::Random r(3);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 50000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++counts[static_cast<size_t>(v + 2)];
    }
    // Five values share 50000 draws, 10000 each on average.
    for (int n : counts) EXPECT_NEAR(n, 10000, 600);
}

TEST(RandomTest, IntRangeEdges) {
    hf::Random r(5);
    EXPECT_EQ(r.Range(4, 4), 4);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(9, 2), 9);
    EXPECT_EQ(r.Range(6, 7), 6);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int.
        int v = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

}  // namespace
