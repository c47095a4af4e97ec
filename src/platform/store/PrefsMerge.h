// Merging two copies of the preferences that went apart from one base: what
// another copy of the game stored meanwhile (a second browser tab) and what
// this copy changed. A value changed on one side only is taken from that side;
// a value changed on both is merged by its key's rule. A key missing on one
// side is taken from the other: keys are never deleted, so a merge loses none.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/store/PrefsFile.h"

namespace hf {

enum class MergeRule {
    kLatest,          // this copy's value (every key without a rule)
    kCount,           // a count of events: the increments of both sides add up
    kHighest,         // a value that only grows: the higher one
    kLowestPositive,  // a best so far: the lower of the values above 0
};

// Rules by key prefix; the longest prefix that matches the key decides.
class MergeRules {
public:
    void Add(std::string keyPrefix, MergeRule rule);
    MergeRule For(const std::string& key) const;

private:
    std::vector<std::pair<std::string, MergeRule>> byPrefix_;
};

// `base` is the store both sides started from, `mine` this copy's values,
// `theirs` the values stored by the other copy since.
PrefsValues MergePrefs(const PrefsValues& base, const PrefsValues& mine, const PrefsValues& theirs,
                       const MergeRules& rules);

}  // namespace hf
