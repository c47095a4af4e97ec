// Which levels to design and where each goes. Addresses that fix an outline
// form their own class of slots; within a class, levels of each piece count go
// to the tables in order of difficulty, and within a table to its slots in
// order of difficulty. The measure is game::DifficultyMeasure: the nodes of
// the complete search of the plain counting solver.
#pragma once

#include <optional>
#include <vector>

#include "LevelDesign.h"
#include "game/level/LevelContent.h"

namespace levelgen {

struct LevelJob {
    int difficulty;
    std::optional<game::OutlineId> slotClass;  // the fixed outline of its slots; none for the rest
    game::OutlineId outline;
    int pieces;
};

struct PlacedLevel {
    game::LevelAddress address;
    const Design* design;
};

// Every level to design, worked examples aside, in a fixed order.
std::vector<LevelJob> PlanJobs();
// The address of every design; designs[i] belongs to jobs[i].
std::vector<PlacedLevel> PlaceDesigns(const std::vector<LevelJob>& jobs,
                                      const std::vector<Design>& designs);

}  // namespace levelgen
