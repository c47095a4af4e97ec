// Construction of the board cells, the piece groups with their cells, and the
// tray with its outlines; the looks of board and outline cells.
#include <algorithm>

#include "game/frontend/SceneObjects.h"
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr const char* kHexFrame = "SpriteCubes/Hex/HexFrame";
constexpr const char* kPieceCell = "SpriteCubes/Hex/cube_0";
constexpr const char* kHexExtFrame = "SpriteCubes/Hex/HexExtFrame";
constexpr const char* kNormalLook = "SpriteCubes/Hex/cube_back";
constexpr const char* kLitLook = "SpriteCubes/Hex/cube_light";
constexpr float kCellScale = 0.6f;  // a cell's scale within its parent
constexpr float kBoardCellZ = -0.01f;
constexpr float kPieceCellZ = -0.2f;
constexpr float kRestingGroupZ = -0.1f;

hf::Vec3 Uniform(float s) { return {s, s, s}; }

}  // namespace

// All the tray outline groups first, then all the piece groups, each by slot.
void PlayScript::CreatePieceGroups() {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object& outlines = RequiredByName("FrameExtGroup");
    hf::Object* outline[kSlots];
    for (int k = 0; k < kSlots; ++k)
        outline[k] = scene.CreateObject("FrameExt" + std::to_string(k), &outlines);
    hf::Object& groups = RequiredByName("MastCubesGroup");
    for (int k = 0; k < kSlots; ++k) {
        hf::Object* group = scene.CreateObject("MastCube" + std::to_string(k), &groups);
        pieces[k].view = PieceView(*group, *outline[k]);
        pieces[k].view.ScaleTo(layout_.TrayScale());
    }
}

// The board has exactly the cells that the solution's pieces cover.
void PlayScript::CreateBoardCells() {
    hf::Scene& scene = GetEngine().CurrentScene();
    const hf::ObjectDesc& frame = GetEngine().GetResources().LoadTemplate(kHexFrame);
    hf::Object& parent = RequiredByName("FrameGroup");
    for (int row = 0; row < level_.height; ++row) {
        for (int col = 0; col < level_.width; ++col) {
            if (level_.solutionPiece[row][col] < 0) continue;
            hf::Object* cell = scene.Instantiate(frame, &parent, kHexFrame);
            cell->SetLocalScale(layout_.boardScale * kCellScale);
            const hf::Vec2 centre = layout_.lattice.CentreOf({row, col});
            cell->SetLocalPosition({centre.x, centre.y, kBoardCellZ});
            boardCells_[row][col] = cell;
        }
    }
    for (int k = 0; k < BoardModel::kBuiltSlots; ++k) LightSolutionPlace(k, false);
}

// Child 0 of each group, its anchor cell, is the piece's lowest-row cell,
// leftmost in that row. The vertical offset takes off halfH world units, not rows.
void PlayScript::CreatePieceCells() {
    hf::Scene& scene = GetEngine().CurrentScene();
    const hf::ObjectDesc& cube = GetEngine().GetResources().LoadTemplate(kPieceCell);
    const hf::Vec2 spacing{layout_.lattice.stepX, layout_.lattice.stepY};
    for (int k = 0; k < BoardModel::kBuiltSlots; ++k) {
        pieces[k].view.MoveTo({0, 0, 0});
        const int minX = level_.minCol[k], minY = level_.minRow[k];
        const int halfW = static_cast<int>((level_.maxCol[k] - minX) * 0.5f);
        const int halfH = static_cast<int>((level_.maxRow[k] - minY) * 0.5f);
        for (int row = 0; row < level_.height; ++row) {
            for (int col = 0; col < level_.width; ++col) {
                if (level_.solutionPiece[row][col] != k) continue;
                pieces[k].colour = k;
                const hf::Vec3 p{spacing.x * (col - halfW - minX), spacing.y * (row - minY) - halfH,
                                 kPieceCellZ};
                hf::Object* cell = scene.Instantiate(cube, &pieces[k].view.Group(), kPieceCell);
                pieceCells_[row][col] = cell;
                cell->SetLocalScale(Uniform(kCellScale));
                cell->SetLocalPosition(p);
            }
        }
    }
    for (int k = 0; k < BoardModel::kBuiltSlots; ++k) ColourPiece(k, pieces[k].colour);
}

// Every group, with cells or not, gets a tray place with its anchor cell on the resting point.
void PlayScript::PutPiecesInTray() {
    for (int k = 0; k < kSlots; ++k) {
        Piece& piece = pieces[k];
        const hf::Vec2 a = layout_.lattice.TrayRestingPoint(level_.trayCol[k], level_.trayRow[k]);
        const hf::Vec3 c = piece.view.AnchorPoint();
        const hf::Vec3 place{a.x - c.x, a.y - c.y, kRestingGroupZ};
        piece.view.MoveTo(place);
        piece.trayPlace = piece.returnPlace = place;
        piece.view.ScaleTo(layout_.TrayScale());
        piece.returnScale = layout_.TrayScale();
        CreateTrayOutline(k);
    }
}

// The outline copies the piece's shape where it rests and stays there when the piece moves.
void PlayScript::CreateTrayOutline(int k) {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object& outline = RequiredObject(*this, "FrameExtGroup/FrameExt" + std::to_string(k));
    const hf::ObjectDesc& frame = GetEngine().GetResources().LoadTemplate(kHexExtFrame);
    const PieceView& view = pieces[k].view;
    for (int i = 0; i < view.CellCount(); ++i) {
        const hf::Vec3 w = view.Cell(i).WorldPosition();
        hf::Object* cell = scene.Instantiate(frame, &outline, kHexExtFrame);
        cell->SetLocalScale(layout_.TrayScale() * kCellScale);
        cell->SetLocalPosition({w.x, w.y, 0});
    }
}

void PlayScript::RemoveBoardCells() {
    hf::Scene& scene = GetEngine().CurrentScene();
    for (int row = 0; row < level_.height; ++row) {
        for (int col = 0; col < level_.width; ++col) {
            hf::Object* cell = boardCells_[row][col];
            if (level_.solutionPiece[row][col] >= 0 && cell && !cell->IsDestroyed())
                scene.Destroy(cell);
        }
    }
}

void PlayScript::RemoveTrayOutlines() {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object& outlines = RequiredByName("FrameExtGroup");
    for (int i = 0; i < outlines.ChildCount(); ++i) scene.Destroy(outlines.Child(i));
}

void PlayScript::LightSolutionPlace(int k, bool lit) {
    const hf::Sprite& sprite = GetEngine().GetResources().LoadSprite(lit ? kLitLook : kNormalLook);
    for (int row = 0; row < level_.height; ++row) {
        for (int col = 0; col < level_.width; ++col) {
            if (level_.solutionPiece[row][col] == k && boardCells_[row][col])
                boardCells_[row][col]->SetSprite(sprite);
        }
    }
}

void PlayScript::LightTrayOutline(int k, bool lit) {
    pieces[k].view.DressOutline(
        GetEngine().GetResources().LoadSprite(lit ? kLitLook : kNormalLook));
}

void PlayScript::ColourPiece(int k, int colour) {
    pieces[k].view.DressCells(
        GetEngine().GetResources().LoadSprite(pieceSprites_[colour % kColours]));
}

// A root group of hidden sprite cells, one for each cell of the level's largest piece.
std::vector<hf::Object*> PlayScript::CreateSpareCells(const std::string& name, float scale) {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object* group = scene.CreateObject(name);
    int count = 0;
    for (const Piece& piece : pieces) count = std::max(count, piece.view.CellCount());
    std::vector<hf::Object*> cells;
    for (int i = 0; i < count; ++i) {
        hf::Object* cell = scene.CreateObject(name + "Cell" + std::to_string(i), group);
        cell->SetLocalScale(Uniform(scale));
        cell->SetActive(false);
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace game
