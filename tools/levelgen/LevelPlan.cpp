/*
 * Plans which levels to design and later assigns the finished designs to addresses. Both halves
 * derive their demand from the same table contents through SplitPieces, which is why the number of
 * designs per class and piece count matches the slots waiting for them. PlanJobs runs first; its
 * job order must be kept until PlaceDesigns, since jobs and designs are matched by index. Within a
 * difficulty, slots with a fixed outline are served separately from the rest, whose outlines are
 * shared out over all tables together.
 */
#include "LevelPlan.h"

#include <algorithm>
#include <map>

#include "game/level/DefinitionFormat.h"

namespace levelgen {
namespace {

using game::LevelAddress;
using game::OutlineId;
using game::TableContent;
using SlotClass = std::optional<OutlineId>;

bool IsExample(LevelAddress a) {
    const auto examples = game::WorkedExamples();
    return std::any_of(examples.begin(), examples.end(),
                       [a](const auto& e) { return e.address == a; });
}

// An empty class stands for the addresses that fix no outline.
SlotClass ClassOf(LevelAddress a) {
    const game::Outline* fixed = game::FixedOutline(a);
    return fixed ? SlotClass(fixed->id) : std::nullopt;
}

// The factors are the piece sizes Carve.cpp allows. A board of 40 cells fits 6 to 10 pieces: 5
// would hold at most 35 cells, and 11 would need 44.
bool Fits(OutlineId outline, int pieces) {
    const int cells = static_cast<int>(game::OutlineOf(outline).cells.size());
    return 4 * pieces <= cells && cells <= 7 * pieces;
}

// Worked examples keep their own addresses and are left out. The slots come in ascending order,
// which PlaceDifficulty relies on to put easier designs first.
std::vector<LevelAddress> Slots(const TableContent& table, SlotClass slotClass) {
    std::vector<LevelAddress> slots;
    for (int rel = table.first; rel < table.first + table.count; ++rel) {
        const LevelAddress a{table.difficulty, rel};
        if (!IsExample(a) && ClassOf(a) == slotClass) slots.push_back(a);
    }
    return slots;
}

// Classes are listed in order of first appearance. Examples are not skipped here, so a class held
// only by an example is listed although Slots returns nothing for it.
std::vector<SlotClass> ClassesOf(const TableContent& table) {
    std::vector<SlotClass> classes;
    for (int rel = table.first; rel < table.first + table.count; ++rel) {
        const SlotClass c = ClassOf({table.difficulty, rel});
        if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
    }
    return classes;
}

// One piece count per level still to design, ascending.
std::vector<int> TablePieces(const TableContent& table) {
    std::vector<int> pieces;
    for (auto [n, levels] : table.levelsByPieces) pieces.insert(pieces.end(), levels, n);
    for (const game::FixedLevel& example : game::WorkedExamples()) {
        // Tables are told apart by address, so the argument must be the table object itself and
        // not a copy.
        if (&game::TableOf(example.address) != &table) continue;
        const int n = static_cast<int>(game::ReadLevelModel(example.definition).pieces.size());
        // An example already supplies one level of this piece count, so one occurrence goes. The
        // table must list that count, as the result of the search is erased directly.
        pieces.erase(std::find(pieces.begin(), pieces.end(), n));
    }
    return pieces;
}

// The piece counts of each class of slots: a fixed outline takes the smallest counts that fit it.
std::map<SlotClass, std::vector<int>> SplitPieces(const TableContent& table) {
    std::vector<int> pieces = TablePieces(table);
    std::map<SlotClass, std::vector<int>> split;
    for (SlotClass c : ClassesOf(table)) {
        // The class without an outline waits until the end, when it receives whatever the fixed
        // outlines did not take.
        if (!c) continue;
        size_t wanted = Slots(table, c).size();
        // The counts ascend, so the first that fits is the smallest. Erasing returns the next
        // element, which is why only the branch that skips a count advances the iterator.
        for (auto it = pieces.begin(); it != pieces.end() && wanted > 0;) {
            if (!Fits(*c, *it)) {
                ++it;
                continue;
            }
            split[c].push_back(*it);
            it = pieces.erase(it);
            --wanted;
        }
    }
    split[std::nullopt] = pieces;
    return split;
}

std::vector<const TableContent*> TablesOf(int difficulty) {
    std::vector<const TableContent*> tables;
    for (const TableContent& table : game::TableContents()) {
        if (table.difficulty == difficulty) tables.push_back(&table);
    }
    return tables;
}

// Levels of each outline among the slots that fix none.
std::map<OutlineId, int> FreeOutlines(int difficulty) {
    std::map<OutlineId, int> free;
    for (const game::Outline& outline : game::Outlines()) {
        // Addresses that fix this outline use up part of its total; the rest must come from the
        // free slots.
        free[outline.id] = game::OutlineUseCount(difficulty, outline.id) -
                           game::FixedAddressCount(difficulty, outline.id);
    }
    for (const game::FixedLevel& example : game::WorkedExamples()) {
        // An example at an address with a fixed outline is already covered by the subtraction
        // above, so counting it again would take one use too many.
        if (example.address.difficulty != difficulty || ClassOf(example.address)) continue;
        const auto board = game::ReadLevelModel(example.definition).BoardCells();
        --free[game::FindOutline(board)->id];
    }
    return free;
}

// An outline for each piece count, spreading every count over the outlines it
// fits in proportion to their uses; the largest counts, which fit fewest, choose first.
std::vector<OutlineId> PairOutlines(const std::vector<int>& pieces, std::map<OutlineId, int> left) {
    // The starting counts are kept because the choice below compares what is left of each outline
    // with what it began with.
    const std::map<OutlineId, int> total = left;
    std::vector<size_t> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indices are sorted instead of the counts, so the returned outlines still line up with the
    // caller's pieces.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pieces[a] > pieces[b]; });
    std::vector<OutlineId> outlines(pieces.size());
    for (size_t i : order) {
        std::optional<OutlineId> best;
        for (auto [id, n] : left) {
            if (n == 0 || !Fits(id, pieces[i])) continue;
            // Compares the fractions left by cross-multiplying, which avoids division. If the best
            // so far has 3 of 4 left and the next has 5 of 8, the test is 5 * 4 > 3 * 8, or 20 >
            // 24, and the first stays. Ties keep the earlier outline.
            if (!best || n * total.at(*best) > left[*best] * total.at(id)) best = id;
        }
        // Some outline with uses left must fit the count. Taking large counts first helps, as they
        // have the fewest choices.
        outlines[i] = *best;
        --left[*best];
    }
    return outlines;
}

// Jobs with a fixed outline are added at once, while the other piece counts are pooled over all
// tables, because outline uses are counted per difficulty. The position of a job also feeds its
// random seed in Generator.cpp, so changing this order changes the generated levels.
void PlanDifficulty(int difficulty, std::vector<LevelJob>& jobs) {
    std::vector<int> freePieces;
    for (const TableContent* table : TablesOf(difficulty)) {
        for (const auto& [c, pieces] : SplitPieces(*table)) {
            if (!c) {
                freePieces.insert(freePieces.end(), pieces.begin(), pieces.end());
                continue;
            }
            for (int n : pieces) jobs.push_back({difficulty, c, *c, n});
        }
    }
    const std::vector<OutlineId> outlines = PairOutlines(freePieces, FreeOutlines(difficulty));
    for (size_t i = 0; i < freePieces.size(); ++i) {
        jobs.push_back({difficulty, std::nullopt, outlines[i], freePieces[i]});
    }
}

// Designs of one class of one difficulty, easiest first (ties by job order).
std::vector<size_t> EasiestFirst(const std::vector<LevelJob>& jobs,
                                 const std::vector<Design>& designs, int difficulty, SlotClass c) {
    // Holds indices into jobs and designs, not copies.
    std::vector<size_t> picked;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].difficulty == difficulty && jobs[i].slotClass == c) picked.push_back(i);
    }
    std::stable_sort(picked.begin(), picked.end(),
                     [&](size_t a, size_t b) { return designs[a].effort < designs[b].effort; });
    return picked;
}

// Each table takes the easiest designs left of each piece count it holds,
// keeping them easiest first.
std::vector<std::vector<size_t>> ShareAmongTables(const std::vector<LevelJob>& jobs,
                                                  const std::vector<size_t>& easiestFirst,
                                                  const std::vector<const TableContent*>& tables,
                                                  SlotClass c) {
    // Earlier tables choose first. If the designs run 5, 6, 5 pieces from easiest up, and the
    // first table wants a 5 and a 6 while the second wants a 5, the first takes designs 0 and 1
    // and the second gets design 2.
    std::vector<std::vector<size_t>> shares(tables.size());
    std::vector<bool> taken(easiestFirst.size(), false);
    for (size_t t = 0; t < tables.size(); ++t) {
        std::map<int, int> wanted;
        std::map<SlotClass, std::vector<int>> split = SplitPieces(*tables[t]);
        // A class this table lacks yields an empty list, hence an empty share.
        for (int n : split[c]) ++wanted[n];
        for (size_t k = 0; k < easiestFirst.size(); ++k) {
            const int n = jobs[easiestFirst[k]].pieces;
            if (taken[k] || wanted[n] == 0) continue;
            --wanted[n];
            taken[k] = true;
            shares[t].push_back(easiestFirst[k]);
        }
    }
    return shares;
}

// The identifier after a level's last piece must exist where an extra tray
// entry is due: such a slot swaps its level for the next one of fewer pieces.
void KeepExtraEntriesWritable(std::vector<PlacedLevel>& placed) {
    const auto writable = [](const PlacedLevel& level) {
        // With n pieces the identifiers 0 to n - 1 are in use and the extra entry needs number n,
        // so n must be below the number of identifiers.
        return level.design->level.pieces.size() < game::kLevelIds.size();
    };
    for (auto it = placed.begin(); it != placed.end(); ++it) {
        if (!game::HasExtraTrayEntry(it->address) || writable(*it)) continue;
        // The search only looks at later addresses, which hold harder designs of the same table
        // and class, so the swap costs as little of the easy-to-hard order as possible. Staying
        // within table and class keeps the table's piece counts and fixed outlines intact.
        const auto other = std::find_if(it + 1, placed.end(), [&](const PlacedLevel& o) {
            return writable(o) && &game::TableOf(o.address) == &game::TableOf(it->address) &&
                   ClassOf(o.address) == ClassOf(it->address);
        });
        // Only the design pointers change places; both addresses stay, so the list remains sorted.
        // Without a partner the slot keeps its design.
        if (other != placed.end()) std::swap(it->design, other->design);
    }
}

void PlaceDifficulty(const std::vector<LevelJob>& jobs, const std::vector<Design>& designs,
                     int difficulty, std::vector<PlacedLevel>& placed) {
    const std::vector<const TableContent*> tables = TablesOf(difficulty);
    // Classes are merged over all tables without repeats, since handling one twice would place its
    // designs twice.
    std::vector<SlotClass> classes;
    for (const TableContent* table : tables) {
        for (SlotClass c : ClassesOf(*table)) {
            if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
        }
    }
    for (SlotClass c : classes) {
        const std::vector<size_t> order = EasiestFirst(jobs, designs, difficulty, c);
        const auto shares = ShareAmongTables(jobs, order, tables, c);
        for (size_t t = 0; t < tables.size(); ++t) {
            const std::vector<LevelAddress> slots = Slots(*tables[t], c);
            // Slot k takes the k-th easiest design of the table's share. This needs a design for
            // every slot, so jobs must come from PlanJobs.
            for (size_t k = 0; k < slots.size(); ++k)
                placed.push_back({slots[k], &designs[shares[t][k]]});
        }
    }
}

}  // namespace

// The result points into designs, so that vector must outlive it and must not be resized
// meanwhile.
std::vector<PlacedLevel> PlaceDesigns(const std::vector<LevelJob>& jobs,
                                      const std::vector<Design>& designs) {
    std::vector<PlacedLevel> placed;
    for (int difficulty = 0; difficulty < 2; ++difficulty)
        PlaceDifficulty(jobs, designs, difficulty, placed);
    std::sort(placed.begin(), placed.end(),
              [](const PlacedLevel& a, const PlacedLevel& b) { return a.address < b.address; });
    // Runs after the sort because it searches forward through the addresses.
    KeepExtraEntriesWritable(placed);
    return placed;
}

// Difficulties are planned one after the other, so all jobs of difficulty 0 precede those of
// difficulty 1.
std::vector<LevelJob> PlanJobs() {
    std::vector<LevelJob> jobs;
    for (int difficulty = 0; difficulty < 2; ++difficulty) PlanDifficulty(difficulty, jobs);
    return jobs;
}

}  // namespace levelgen
