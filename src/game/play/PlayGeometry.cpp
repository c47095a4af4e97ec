// Board geometry: board rows and columns to world points and back, and the
// tray's resting points. Single precision, evaluated in the order written;
// float to int truncates toward zero, so column 0 and row 0 also take in the
// step just outside them; a point far beyond int's range (or NaN) gives a row
// or column far outside the board.
#include "game/play/PlayScript.h"

namespace game {
namespace {

constexpr float kCaptureBias = 0.3f;  // a cell captures from 0.3 step below its centre

}  // namespace

float PlayScript::CaleLocPointX(int rex) const { return MasterStepX * rex - ScrOffsetX; }

float PlayScript::CaleLocPointY(int rey) const { return MasterStepY * rey + ScrOffsetY; }

int PlayScript::CalePointLocX(float val) const {
    return hf::TruncateToInt(((ScrOffsetX + val) + MasterStepX * kCaptureBias) / MasterStepX);
}

int PlayScript::CalePointLocY(float val) const {
    return hf::TruncateToInt(((val - ScrOffsetY) + MasterStepY * kCaptureBias) / MasterStepY);
}

float PlayScript::CaleLocExtPointX(int rex) const {
    return MastObjsExtScale.x * (MasterStepX * rex) - ScrExtOffsetX;
}

float PlayScript::CaleLocExtPointY(int rey) const {
    return MasterStepY * (-rey) * MastObjsExtScale.y + ScrExtOffsetY;
}

// Odd tray rows use odd columns: their point moves one column left.
hf::Vec3 PlayScript::TrayRestingPoint(int k) const {
    const int tx = LocTabExtPosX[k];
    const int ty = LocTabExtPosY[k];
    const int s = ty % 2 == 1 ? 1 : 0;
    return {CaleLocExtPointX(tx - s), CaleLocExtPointY(ty), 0};
}

}  // namespace game
