// A piece as the scene shows it: its group of cells ("MastCube" + k under
// "MastCubesGroup"), whose first cell is its anchor, and its tray outline
// ("FrameExt" + k under "FrameExtGroup"), which keeps the piece's shape where
// it rests in the tray. The controller moves pieces through this, not transforms.
#pragma once

#include <string>

#include "platform/math/Math.h"

namespace hf {
class Object;
class Sprite;
}  // namespace hf

namespace game {

class PieceView {
public:
    PieceView() = default;
    PieceView(hf::Object& group, hf::Object& outline) : group_(&group), outline_(&outline) {}

    hf::Object& Group() const { return *group_; }
    hf::Object& Outline() const { return *outline_; }
    bool HasCells() const { return CellCount() > 0; }
    int CellCount() const;
    hf::Object& Cell(int i) const;
    int OutlineCellCount() const;
    hf::Object& OutlineCell(int i) const;

    hf::Vec3 Position() const;
    hf::Vec3 Scale() const;
    void MoveTo(hf::Vec3 position);
    void ScaleTo(hf::Vec3 scale);
    // Where its anchor cell stands in the world; the origin for a piece without cells.
    hf::Vec3 AnchorPoint() const;
    // The vertical middle of its cells: halfway between the lowest and the highest; 0 without
    // cells.
    float MiddleY() const;

    void DressCells(const hf::Sprite& sprite);
    void DressOutline(const hf::Sprite& sprite);

private:
    hf::Object* group_ = nullptr;
    hf::Object* outline_ = nullptr;
};

}  // namespace game
