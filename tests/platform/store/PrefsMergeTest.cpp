// Merging what another copy of the game stored with what this copy changed,
// from the store both started from.
#include "platform/store/PrefsMerge.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace hf {
namespace {

MergeRules Rules() {
    MergeRules rules;
    rules.Add("Count", MergeRule::kCount);
    rules.Add("Max", MergeRule::kHighest);
    rules.Add("Best", MergeRule::kLowestPositive);
    rules.Add("BestKept", MergeRule::kLatest);  // the longer prefix decides
    return rules;
}

TEST(PrefsMergeTest, EachKeyMergesByItsRule) {
    struct Case {
        const char* key;
        float base, mine, theirs, merged;
    };
    const Case cases[] = {
        {"Count", 5, 6, 6, 7},  // a win on each side from one base: both count
        {"Count", 5, 7, 6, 8},     {"Count", 5, 5, 9, 9},  // changed there only
        {"Count", 5, 8, 5, 8},                             // changed here only
        {"Count", 5, 3, 6, 6},  // lowered here (a store that started over): never lower
        {"Max", 5, 7, 6, 7},       {"Max", 5, 6, 8, 8},
        {"Best", 50, 40, 45, 40},  {"Best", 50, 45, 40, 40},
        {"Best", 0, 40, 0.0f, 40},  // no time there yet
        {"Best", 50, 0, 45, 45},   {"BestKept", 50, 40, 45, 40},
        {"Other", 1, 2, 3, 2},  // changed on both sides: this copy's
        {"Other", 1, 1, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.base) + " " +
                     std::to_string(c.mine) + " " + std::to_string(c.theirs));
        PrefsValues base{{{c.key, int(c.base)}}, {{c.key, c.base}}};
        PrefsValues mine{{{c.key, int(c.mine)}}, {{c.key, c.mine}}};
        PrefsValues theirs{{{c.key, int(c.theirs)}}, {{c.key, c.theirs}}};
        PrefsValues merged = MergePrefs(base, mine, theirs, Rules());
        EXPECT_EQ(merged.ints[c.key], int(c.merged));
        EXPECT_EQ(merged.floats[c.key], c.merged);
    }
}

TEST(PrefsMergeTest, KeysMissingOnEitherSideAreTakenFromTheOther) {
    PrefsValues base{{{"Count", 1}, {"Kept", 4}}, {}};
    PrefsValues mine{{{"Count", 2}, {"Mine", 5}}, {{"Best", 9}}};
    PrefsValues theirs{{{"Count", 1}, {"Kept", 4}, {"Theirs", 6}}, {}};
    PrefsValues merged = MergePrefs(base, mine, theirs, Rules());
    EXPECT_EQ(merged.ints,
              (std::map<std::string, int>{{"Count", 2}, {"Kept", 4}, {"Mine", 5}, {"Theirs", 6}}));
    EXPECT_EQ(merged.floats, (std::map<std::string, float>{{"Best", 9}}));
}

TEST(PrefsMergeTest, CountsStopAtTheLargestIntAndANanIsUnchanged) {
    PrefsValues base{{{"Count", 10}}, {{"Other", NAN}}};
    PrefsValues mine{{{"Count", INT_MAX}}, {{"Other", NAN}}};
    PrefsValues theirs{{{"Count", 20}}, {{"Other", 3}}};
    PrefsValues merged = MergePrefs(base, mine, theirs, Rules());
    EXPECT_EQ(merged.ints["Count"], INT_MAX);
    EXPECT_EQ(merged.floats["Other"], 3) << "unchanged here, so theirs";
}

}  // namespace
}  // namespace hf
