// The HUD: the clock text and its rounding, the capped clock, the level and
// best labels, and the HUD's move on tall screens.
#include <limits>

#include "PlayFixture.h"

namespace game::test {
namespace {

TEST(PlayClock, Format) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00"},
                   {1.0f, "00:01"},
                   {75.4f, "01:15"},
                   {3725, "62:05"},
                   {59.9996f, "01:00"},
                   {59.9994f, "00:59"},
                   {5999.9f, "99:59"},
                   {59999, "999:59"},
                   {1e9f, "999:59"},
                   {std::numeric_limits<float>::infinity(), "999:59"}})
        EXPECT_EQ(PlayScript::FormatClock(c.seconds), c.text) << c.seconds;
}

// Frames of 100 s: the last clock below 6000 s, about 5901 s, stays.
TEST_F(PlayFixture, ClockStopsBelowSixThousandSeconds) {
    StartRested(0, 0);
    dt_ = 100;
    Run(59);
    const std::string last = At(kHudCanvas + "/TimeText").GetText()->text;
    EXPECT_EQ(last.substr(0, 3), "98:");
    Run(12);
    EXPECT_EQ(At(kHudCanvas + "/TimeText").GetText()->text, last);
}

TEST_F(PlayFixture, LevelAndBestLabels) {
    struct Case {
        float record;
        const char* best;
    };
    for (Case c : {Case{0, ""}, {0.5f, ""}, {1.0f, "00:01"}, {83.2f, "01:23"}}) {
        Seed({{"RecordTime_1_139", c.record}});
        StartLevel(1, 139);
        EXPECT_EQ(At(kHudCanvas + "/LevelText").GetText()->text, "H:140");
        EXPECT_EQ(At(kHudCanvas + "/BestText").GetText()->text, c.best) << c.record;
        engine_.reset();
    }
    StartLevel(0, 0);
    EXPECT_EQ(At(kHudCanvas + "/LevelText").GetText()->text, "E:1");
}

// Distance of every HUD element from the top of the screen, in screen pixels.
std::vector<float> FromTop(hf::Object& canvas, int screenHeight) {
    std::vector<float> d;
    for (int i = 0; i < canvas.ChildCount(); ++i)
        d.push_back(static_cast<float>(screenHeight) - canvas.Child(i)->WorldPosition().y);
    return d;
}

// Below a ratio of 0.51 every element moves down by 134 px per 2436 px of screen height;
// the HUD scales with the screen height, so both screens draw it at one size.
TEST_F(PlayFixture, TallScreensMoveTheHudDown) {
    StartLevel(0, 0, {1020, 2000});
    const std::vector<float> wide = FromTop(At(kHudCanvas), 2000);
    engine_.reset();
    StartLevel(0, 0, {1000, 2000});
    const std::vector<float> tall = FromTop(At(kHudCanvas), 2000);
    ASSERT_EQ(wide.size(), tall.size());
    ASSERT_GE(wide.size(), 5u);
    for (size_t i = 0; i < wide.size(); ++i)
        EXPECT_NEAR(tall[i] - wide[i], 2000 / 2436.0f * 134, 1e-2f) << "0.51 is not tall";
}

}  // namespace
}  // namespace game::test
