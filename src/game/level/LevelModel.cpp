#include "game/level/LevelModel.h"

#include <algorithm>
#include <memory>

#include "game/play/PlayScript.h"

namespace game {

Cells LevelModel::BoardCells() const {
    Cells cells;
    for (const Cells& piece : pieces) cells.insert(cells.end(), piece.begin(), piece.end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

LevelModel ReadLevelModel(std::string_view definition) {
    auto play = std::make_unique<PlayScript>();
    play->CopyDefinitionToBuffers(definition);
    LevelModel model;
    model.width = play->LocFrameMaxX;
    model.height = play->LocFrameMaxY;
    const int n = play->GetBufferMastCubes();
    model.pieces.resize(n);
    for (int r = 0; r < model.height; ++r) {
        for (int c = 0; c < model.width; ++c) {
            const int p = play->MastCubeId[r][c];
            if (p >= 0) model.pieces[p].push_back({r, c});
        }
    }
    for (int p = 0; p < n; ++p)
        model.tray.push_back({play->LocTabExtPosX[p], play->LocTabExtPosY[p]});
    return model;
}

}  // namespace game
