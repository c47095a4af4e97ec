// The game's sounds as every engine makes them: each within its length,
// soft, and starting and ending in silence so that none clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/GameBehaviours.h"
#include "game/sound/GameSounds.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioOut.h"

namespace game {
namespace {

struct Limits {
    const char* name;
    float shortest, longest;  // seconds
};

// Picks 40-80 ms, snaps 60-120 ms, the flourish under a second; the rest short.
constexpr Limits kLimits[] = {{sounds::kLift, 0.04f, 0.08f},   {sounds::kSnap, 0.06f, 0.12f},
                              {sounds::kReturn, 0.06f, 0.15f}, {sounds::kFlourish, 0.3f, 0.999f},
                              {sounds::kHint, 0.1f, 0.4f},     {hf::kButtonSound, 0.01f, 0.05f}};

TEST(GameSounds, EverySoundIsShortSoftAndFreeOfClicks) {
    RegisterGameBehaviours();
    const auto& makers = hf::SoundRegistry::Global().Makers();
    ASSERT_EQ(makers.size(), std::size(kLimits));
    for (const Limits& limits : kLimits) {
        SCOPED_TRACE(limits.name);
        ASSERT_TRUE(makers.count(limits.name));
        const std::vector<float> s = makers.at(limits.name)();
        const float seconds = static_cast<float>(s.size()) / hf::kSoundRate;
        EXPECT_GE(seconds, limits.shortest);
        EXPECT_LE(seconds, limits.longest);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f) << "heard";
        EXPECT_LT(peak, 0.5f) << "soft";
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(std::abs(s.back()), 1e-3f);
    }
}

}  // namespace
}  // namespace game
