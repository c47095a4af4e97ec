// The rules of the level set as a whole.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "game/level/LevelCheck.h"
#include "game/level/LevelModel.h"
#include "game/level/LevelTables.h"

namespace game {
namespace {

// Levels of a difficulty get harder on the whole when the rank correlation of
// level index and search effort reaches this.
constexpr double kMinRisingCorrelation = 0.5;

struct Judged {
    const LevelEntry* entry;
    LevelReport report;
};

using Faults = std::vector<LevelFault>;

std::string DifficultyName(int difficulty) { return "difficulty " + std::to_string(difficulty); }

void CheckRepeats(const std::vector<Judged>& judged, Faults& faults) {
    std::map<std::string_view, LevelAddress> first;
    std::map<LevelAddress, int> seen;
    for (const Judged& j : judged) {
        const LevelAddress a = j.entry->address;
        if (seen[a]++ == 1) faults.push_back({AddressText(a), "is given more than once"});
        const auto [it, fresh] = first.emplace(j.entry->definition, a);
        if (!fresh && it->second != a)
            faults.push_back({AddressText(a), "repeats level " + AddressText(it->second)});
    }
}

// The levels of one difficulty by index, if all of them are given.
std::vector<const Judged*> WholeDifficulty(const std::vector<Judged>& judged, int difficulty) {
    std::vector<const Judged*> levels(kLevelsPerDifficulty, nullptr);
    for (const Judged& j : judged) {
        const LevelAddress a = j.entry->address;
        if (a.difficulty == difficulty && a.rel >= 0 && a.rel < kLevelsPerDifficulty)
            levels[a.rel] = &j;
    }
    if (std::find(levels.begin(), levels.end(), nullptr) != levels.end()) return {};
    return levels;
}

void CheckTableCounts(const std::vector<const Judged*>& levels, int difficulty, Faults& faults) {
    for (const TableContent& table : TableContents()) {
        if (table.difficulty != difficulty) continue;
        std::map<int, int> byPieces;
        for (int rel = table.first; rel < table.first + table.count; ++rel) {
            ++byPieces[static_cast<int>(
                ReadLevelModel(levels[rel]->entry->definition).pieces.size())];
        }
        for (auto [pieces, count] : table.levelsByPieces) {
            if (byPieces[pieces] == count) continue;
            faults.push_back({std::string(table.name), "has " + std::to_string(byPieces[pieces]) +
                                                           " levels of " + std::to_string(pieces) +
                                                           " pieces, not " +
                                                           std::to_string(count)});
        }
    }
}

void CheckOutlineUses(const std::vector<const Judged*>& levels, int difficulty, Faults& faults) {
    std::map<OutlineId, int> uses;
    for (const Judged* j : levels) {
        const Outline* outline = FindOutline(ReadLevelModel(j->entry->definition).BoardCells());
        if (outline != nullptr) ++uses[outline->id];
    }
    for (const Outline& outline : Outlines()) {
        const int expected = OutlineUseCount(difficulty, outline.id);
        if (uses[outline.id] == expected) continue;
        faults.push_back(
            {DifficultyName(difficulty), "uses the " + std::string(outline.name) + " outline " +
                                             std::to_string(uses[outline.id]) + " times, not " +
                                             std::to_string(expected)});
    }
}

void CheckWorkedExamples(const std::vector<const Judged*>& levels, int difficulty, Faults& faults) {
    for (const FixedLevel& example : WorkedExamples()) {
        const LevelAddress a = example.address;
        if (a.difficulty != difficulty || levels[a.rel]->entry->definition == example.definition)
            continue;
        faults.push_back({AddressText(a), "is not the worked example"});
    }
}

std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j < order.size() && values[order[j]] == values[order[i]]) ++j;
        for (size_t k = i; k < j; ++k) ranks[order[k]] = (i + j - 1) / 2.0;
        i = j;
    }
    return ranks;
}

double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

void CheckRisingDifficulty(const std::vector<const Judged*>& levels, int difficulty,
                           Faults& faults) {
    std::vector<double> index, effort;
    for (const Judged* j : levels) {
        index.push_back(j->entry->address.rel);
        effort.push_back(static_cast<double>(j->report.effort));
    }
    const double rho = Correlation(Ranks(index), Ranks(effort));
    if (rho >= kMinRisingCorrelation) return;
    faults.push_back(
        {DifficultyName(difficulty),
         "does not get harder on the whole: rank correlation of level index and search "
         "effort is " +
             std::to_string(rho) + ", below " + std::to_string(kMinRisingCorrelation)});
}

}  // namespace

std::vector<LevelFault> CheckLevelSet(std::span<const LevelEntry> entries) {
    std::vector<Judged> judged;
    Faults faults;
    for (const LevelEntry& entry : entries) {
        judged.push_back({&entry, CheckLevel(entry.address, entry.definition)});
        for (const std::string& what : judged.back().report.faults)
            faults.push_back({AddressText(entry.address), what});
    }
    CheckRepeats(judged, faults);
    for (int difficulty = 0; difficulty < 2; ++difficulty) {
        const std::vector<const Judged*> levels = WholeDifficulty(judged, difficulty);
        if (levels.empty()) continue;
        CheckTableCounts(levels, difficulty, faults);
        CheckOutlineUses(levels, difficulty, faults);
        CheckWorkedExamples(levels, difficulty, faults);
        CheckRisingDifficulty(levels, difficulty, faults);
    }
    return faults;
}

std::vector<LevelEntry> BuiltInLevels() {
    std::vector<LevelEntry> levels;
    for (int difficulty = 0; difficulty < 2; ++difficulty) {
        for (int rel = 0; rel < kLevelsPerDifficulty; ++rel) {
            levels.push_back({{difficulty, rel}, std::string(LevelDefinition(difficulty, rel))});
        }
    }
    return levels;
}

}  // namespace game
