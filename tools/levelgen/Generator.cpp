/*
 * Plans the jobs, designs them in parallel, redraws repeated boards one at a time, then places the
 * designs and writes each as definition text. Random streams derive from the seed and fixed
 * numbers (job and attempt, or address), not from a thread, so scheduling cannot change the
 * result. Boards must be distinct before placement, because a redraw also replaces the effort that
 * placement ranks by.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "LevelPlan.h"
#include "game/level/SeededRng.h"
#include "game/level/TrayPacking.h"

namespace levelgen {
namespace {

constexpr uint64_t kSpareEntryStream = 0x5EED;  // keeps spare tray entries apart from the designs

// Attempt 0 is the parallel first design; redraws count from 1, so job 5's second redraw uses {5,
// 2}.
uint64_t JobSeed(uint64_t seed, size_t job, uint64_t attempt) {
    return game::Rng::Derive(seed, {job, attempt});
}

std::vector<Design> DesignAll(const std::vector<LevelJob>& jobs, uint64_t seed, int threads) {
    std::vector<Design> designs(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one worker, which writes only that slot of the
        // presized vector, so no lock is needed. With 3 jobs and 2 threads, the last two fetches
        // return 3 and 4 and end both loops.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            designs[i] = DesignLevel(jobs[i].outline, jobs[i].pieces, JobSeed(seed, i, 0));
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(threads, 1); ++t) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return designs;
}

// The tray is left out, so designs that differ only in their trays count as the same board.
std::string BoardText(const Design& design) {
    return game::WriteDefinition(design.level.pieces, {});
}

// A board drawn twice is designed again, in job order, until all differ.
void MakeBoardsDistinct(const std::vector<LevelJob>& jobs, std::vector<Design>& designs,
                        uint64_t seed) {
    std::set<std::string> boards;
    // Worked examples go in first, so a design that repeats one is redrawn.
    for (const game::FixedLevel& example : game::WorkedExamples()) {
        boards.insert(BoardText({game::ReadLevelModel(example.definition), 0}));
    }
    for (size_t i = 0; i < designs.size(); ++i) {
        // The insert both tests and records: it fails while the text is already present. The
        // earlier job keeps its board and the later one changes.
        for (uint64_t attempt = 1; !boards.insert(BoardText(designs[i])).second; ++attempt) {
            designs[i] = DesignLevel(jobs[i].outline, jobs[i].pieces, JobSeed(seed, i, attempt));
        }
    }
}

game::LevelEntry WriteEntry(const PlacedLevel& placed, uint64_t seed) {
    const game::LevelModel& level = placed.design->level;
    std::vector<game::TrayPosition> tray = level.tray;
    if (game::HasExtraTrayEntry(placed.address)) {
        game::Rng rng(game::Rng::Derive(
            seed, {kSpareEntryStream, static_cast<uint64_t>(placed.address.difficulty),
                   static_cast<uint64_t>(placed.address.rel)}));
        // Appended last, so the entries before it still line up with their pieces.
        tray.push_back(game::SpareTrayPosition(level.pieces, level.tray, rng));
    }
    return {placed.address, game::WriteDefinition(level.pieces, tray)};
}

}  // namespace

std::vector<game::LevelEntry> GenerateLevels(uint64_t seed, int threads) {
    const std::vector<LevelJob> jobs = PlanJobs();
    std::vector<Design> designs = DesignAll(jobs, seed, threads);
    MakeBoardsDistinct(jobs, designs, seed);
    std::vector<game::LevelEntry> levels;
    for (const PlacedLevel& placed : PlaceDesigns(jobs, designs))
        levels.push_back(WriteEntry(placed, seed));
    for (const game::FixedLevel& example : game::WorkedExamples()) {
        levels.push_back({example.address, std::string(example.definition)});
    }
    // The examples were added at the end; sorting moves them to their addresses.
    std::sort(
        levels.begin(), levels.end(),
        [](const game::LevelEntry& a, const game::LevelEntry& b) { return a.address < b.address; });
    return levels;
}

}  // namespace levelgen
