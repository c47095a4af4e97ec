/*
 * Does a three-way merge of ints and floats, one map at a time and key by key. MergePrefs runs
 * MergeMaps on both maps with the same rules; MergeMaps settles keys that changed on one side by
 * itself and asks MergeRules::For for a rule only when both sides moved away from the base.
 * Nothing is kept between calls.
 */
#include "platform/store/PrefsMerge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>

namespace hf {

namespace {

// Both sides went on from `base`: the events counted here come on top of theirs.
template <typename Number>
Number MergeCounts(Number base, Number mine, Number theirs) {
    // With no increase here there are no events to add, so a lowered count gives way to a higher
    // one.
    if (!(mine > base)) return std::max(mine, theirs);
    // Base 5, mine 7 and theirs 9 give 9 + 2 = 11. Ints are summed in 64 bits and clamped, since
    // the sum may leave the int range.
    if constexpr (std::is_floating_point_v<Number>)
        return theirs + (mine - base);
    else
        return static_cast<Number>(
            std::clamp<int64_t>(int64_t{theirs} + mine - base, INT_MIN, INT_MAX));
}

template <typename Number>
Number MergeBothChanged(MergeRule rule, Number base, Number mine, Number theirs) {
    switch (rule) {
        case MergeRule::kCount:
            return MergeCounts(base, mine, theirs);
        case MergeRule::kHighest:
            return std::max(mine, theirs);
        case MergeRule::kLowestPositive:
            // Zero and below mean no best yet, so such a value never beats a positive one.
            if (!(theirs > 0)) return mine;
            return mine > 0 ? std::min(mine, theirs) : theirs;
        case MergeRule::kLatest:
            break;
    }
    return mine;
}

// Bit for bit, so that an unchanged NaN counts as unchanged.
template <typename Number>
bool Same(Number a, Number b) {
    // 0 and -0 count as different, although == calls them equal.
    if constexpr (std::is_floating_point_v<Number>)
        return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b);
    else
        return a == b;
}

template <typename Number>
std::map<std::string, Number> MergeMaps(const std::map<std::string, Number>& base,
                                        const std::map<std::string, Number>& mine,
                                        const std::map<std::string, Number>& theirs,
                                        const MergeRules& rules) {
    // Starting from theirs keeps the keys that only the other side has.
    std::map<std::string, Number> merged = theirs;
    for (const auto& [key, value] : mine) {
        auto other = theirs.find(key);
        if (other == theirs.end()) {
            merged[key] = value;
            continue;
        }
        auto start = base.find(key);
        // A key new on both sides is merged as if it had started from zero.
        Number from = start == base.end() ? Number{} : start->second;
        if (Same(value, from)) continue;  // changed there only, or nowhere: theirs
        // Two counts raised alike from one base are two sets of events, not one.
        merged[key] = Same(other->second, from)
                          ? value
                          : MergeBothChanged(rules.For(key), from, value, other->second);
    }
    return merged;
}

}  // namespace

void MergeRules::Add(std::string keyPrefix, MergeRule rule) {
    byPrefix_.emplace_back(std::move(keyPrefix), rule);
}

MergeRule MergeRules::For(const std::string& key) const {
    MergeRule rule = MergeRule::kLatest;
    std::size_t longest = 0;
    for (const auto& [prefix, prefixRule] : byPrefix_) {
        // With >=, an empty prefix can match as a default, and of two equal prefixes the one added
        // later wins.
        if (key.starts_with(prefix) && prefix.size() >= longest) {
            longest = prefix.size();
            rule = prefixRule;
        }
    }
    return rule;
}

PrefsValues MergePrefs(const PrefsValues& base, const PrefsValues& mine, const PrefsValues& theirs,
                       const MergeRules& rules) {
    return {MergeMaps(base.ints, mine.ints, theirs.ints, rules),
            MergeMaps(base.floats, mine.floats, theirs.floats, rules)};
}

}  // namespace hf
