// The main camera: the layout table's size for the screen's shape and the
// difficulty, widened only for a level whose board or tray cells it would cut.
#include <algorithm>
#include <cmath>

#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/scene/Components.h"
#include "platform/scene/Object.h"
#include "platform/scene/Resources.h"

namespace game {
namespace {

// World units kept between the screen's edge and a cell that needed the camera widened.
constexpr float kWidenedMargin = 0.1f;

// How far a drawn sprite reaches from the camera's axis (x = 0, y = 0), in x and in y.
hf::Vec2 Reach(const hf::Object& cell) {
    const hf::SpriteRenderer* renderer = cell.GetSprite();
    if (!renderer || !renderer->sprite) return {0, 0};
    const hf::Vec2 size = renderer->sprite->Size();
    const hf::Vec3 scale = cell.WorldScale(), at = cell.WorldPosition();
    return {std::abs(at.x) + size.x * std::abs(scale.x) / 2,
            std::abs(at.y) + size.y * std::abs(scale.y) / 2};
}

void Include(hf::Vec2& reach, const hf::Object& cell) {
    const hf::Vec2 r = Reach(cell);
    reach = {std::max(reach.x, r.x), std::max(reach.y, r.y)};
}

}  // namespace

// The board cells and the tray outlines, which the tray's pieces rest on, as built.
void PlayScript::MeasureShownCells() {
    shownCellsReach_ = {0, 0};
    for (const auto& row : boardCells_)
        for (const hf::Object* cell : row)
            if (cell) Include(shownCellsReach_, *cell);
    for (const Piece& piece : pieces)
        for (int i = 0; i < piece.view.OutlineCellCount(); ++i)
            Include(shownCellsReach_, piece.view.OutlineCell(i));
}

// Refitted whenever the window changes shape during the level.
void PlayScript::FitCameraToScreen() {
    const hf::ScreenSize screen = GetEngine().Screen();
    if (screen.width == fittedScreen_.width && screen.height == fittedScreen_.height) return;
    fittedScreen_ = screen;
    pickCamera_->GetCamera()->orthographicSize = OrthographicSizeFor(screen);
}

float PlayScript::OrthographicSizeFor(hf::ScreenSize screen) const {
    const float size = layout_.cameraSize;
    if (screen.width <= 0 || screen.height <= 0) return size;
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (shownCellsReach_.x <= size * ratio && shownCellsReach_.y <= size) return size;
    return std::max(
        {size, (shownCellsReach_.x + kWidenedMargin) / ratio, shownCellsReach_.y + kWidenedMargin});
}

}  // namespace game
