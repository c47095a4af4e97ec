// The play scene's controller ("MainGame"). One class, split into files by
// concern: level data in game/level/PlayScriptLevel.cpp, the rest under game/play/.
#pragma once

#include <string>
#include <string_view>

#include "platform/Behaviour.h"

namespace game {

class PlayScript : public hf::Behaviour {
public:
    static constexpr int kGrid = 20;          // board grids are kGrid x kGrid, [row][column]
    static constexpr int DefMastCubeMax = 20;  // per-piece slots
    static constexpr int kNoCell = 120;        // DefLocTab value of a position without a board cell
    // Rows and columns a board may span: the piece scan reads one more of each.
    static constexpr int kMaxExtent = kGrid - 1;
    // Piece slots whose extents are reset and that are built.
    static constexpr int kPieceSlots = 15;

    // Level data: parse of a definition and the piece index (game/level/PlayScriptLevel.cpp).
    void CopyDataToBuffers(int rel);
    void CopyDefinitionToBuffers(std::string_view def);
    void GetBufferInfo(const std::string& str);
    void CopyDataToBuffer(int rey, const std::string& str);
    int GetBufferMastCubes();

    const std::string DefMastIdStr = "0123456789abcdefghijk";
    int SelDiff = 0;
    int SelLevel = 0;
    int LocFrameMaxX = 0;
    int LocFrameMaxY = 0;
    int DefLocTab[kGrid][kGrid]{};
    int MastCubeId[kGrid][kGrid]{};
    int LocTabExist[kGrid][kGrid]{};
    int MastCubeMinX[DefMastCubeMax]{}, MastCubeMaxX[DefMastCubeMax]{};
    int MastCubeMinY[DefMastCubeMax]{}, MastCubeMaxY[DefMastCubeMax]{};
    int LocTabExtPosX[DefMastCubeMax]{}, LocTabExtPosY[DefMastCubeMax]{};
    bool MastCubeFixedFlag[DefMastCubeMax]{};
    bool MastCubeIsUp[DefMastCubeMax]{};
    int MastCubeMaterialId[DefMastCubeMax]{};
};

}  // namespace game
