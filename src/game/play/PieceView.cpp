/*
 * Forwards to two scene objects held by pointer and not owned, reading them anew on each call. A
 * default-built view holds null pointers, so one with real objects must replace it before use.
 */
#include "game/play/PieceView.h"

#include "platform/scene/Object.h"

namespace game {

int PieceView::CellCount() const { return group_->ChildCount(); }

hf::Object& PieceView::Cell(int i) const { return *group_->Child(i); }

int PieceView::OutlineCellCount() const { return outline_->ChildCount(); }

hf::Object& PieceView::OutlineCell(int i) const { return *outline_->Child(i); }

hf::Vec3 PieceView::Position() const { return group_->WorldPosition(); }

hf::Vec3 PieceView::Scale() const { return group_->LocalScale(); }

void PieceView::MoveTo(hf::Vec3 position) { group_->SetWorldPosition(position); }

// The scale is relative to the group's parent, while MoveTo takes a world position.
void PieceView::ScaleTo(hf::Vec3 scale) { group_->SetLocalScale(scale); }

hf::Vec3 PieceView::AnchorPoint() const {
    return HasCells() ? Cell(0).WorldPosition() : hf::Vec3{};
}

float PieceView::MiddleY() const {
    // Without cells the start values cancel out: 9999 + (-9999 - 9999) * 0.5 = 0. Cells at y 1, 1
    // and 4 give 2.5, not their average of 2.
    float lowest = 9999, highest = -9999;
    for (int i = 0; i < CellCount(); ++i) {
        const float y = Cell(i).WorldPosition().y;
        if (y < lowest) lowest = y;
        if (y > highest) highest = y;
    }
    return lowest + (highest - lowest) * 0.5f;
}

void PieceView::DressCells(const hf::Sprite& sprite) {
    for (int i = 0; i < CellCount(); ++i) Cell(i).SetSprite(sprite);
}

void PieceView::DressOutline(const hf::Sprite& sprite) {
    for (int i = 0; i < OutlineCellCount(); ++i) OutlineCell(i).SetSprite(sprite);
}

}  // namespace game
