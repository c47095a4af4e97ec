// Construction of the board cells, the piece groups with their cells, and the
// tray with its outlines; the looks of board and outline cells.
#include <algorithm>

#include "game/frontend/SceneObjects.h"
#include "game/play/PlayScript.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {
namespace {

constexpr const char* kHexFrame = "SpriteCubes/Hex/HexFrame";
constexpr const char* kPieceCell = "SpriteCubes/Hex/cube_0";
constexpr const char* kHexExtFrame = "SpriteCubes/Hex/HexExtFrame";
constexpr float kCellScale = 0.6f;  // a cell's scale within its parent
constexpr float kBoardCellZ = -0.01f;
constexpr float kPieceCellZ = -0.2f;
constexpr float kRestingGroupZ = -0.1f;
constexpr int kHighlight = -1;

hf::Vec3 Uniform(float s) { return {s, s, s}; }

}  // namespace

void PlayScript::InitExtFrameGroup() {
    hf::Object& parent = RequiredByName("FrameExtGroup");
    for (int k = 0; k < DefMastCubeMax; ++k)
        ExtFrameGroupObj[k] =
            GetEngine().CurrentScene().CreateObject("FrameExt" + std::to_string(k), &parent);
}

void PlayScript::InitMastCubesGroup() {
    hf::Object& parent = RequiredByName("MastCubesGroup");
    for (int k = 0; k < DefMastCubeMax; ++k) {
        MastCubeGroupObj[k] =
            GetEngine().CurrentScene().CreateObject("MastCube" + std::to_string(k), &parent);
        MastCubeGroupObj[k]->SetLocalScale(Layout.TrayScale());
        MastCubeFixedFlag[k] = false;
    }
}

// The board has exactly the cells that the solution's pieces cover.
void PlayScript::CreateAllFrame() {
    hf::Scene& scene = GetEngine().CurrentScene();
    const hf::ObjectDesc& frame = GetEngine().GetResources().LoadTemplate(kHexFrame);
    hf::Object& parent = RequiredByName("FrameGroup");
    for (int row = 0; row < LocFrameMaxY; ++row) {
        for (int col = 0; col < LocFrameMaxX; ++col) {
            if (MastCubeId[row][col] < 0) continue;
            hf::Object* cell = scene.Instantiate(frame, &parent, kHexFrame);
            cell->SetLocalScale(Layout.boardScale * kCellScale);
            const hf::Vec2 centre = Layout.lattice.CentreOf({row, col});
            cell->SetLocalPosition({centre.x, centre.y, kBoardCellZ});
            FrameObjects[row][col] = cell;
        }
    }
    for (int k = 0; k < kPieceSlots; ++k) ChangeFrameMaterials(k, 0);
}

// Child 0 of each group, its anchor cell, is the piece's lowest-row cell,
// leftmost in that row. The vertical offset takes off halfH world units, not rows.
void PlayScript::CreateAllCubesChild() {
    hf::Scene& scene = GetEngine().CurrentScene();
    const hf::ObjectDesc& cube = GetEngine().GetResources().LoadTemplate(kPieceCell);
    const hf::Vec2 step{Layout.lattice.stepX, Layout.lattice.stepY};
    for (int k = 0; k < kPieceSlots; ++k) {
        MastCubeGroupObj[k]->SetWorldPosition({0, 0, 0});
        const int halfW = static_cast<int>((MastCubeMaxX[k] - MastCubeMinX[k]) * 0.5f);
        const int halfH = static_cast<int>((MastCubeMaxY[k] - MastCubeMinY[k]) * 0.5f);
        for (int row = 0; row < LocFrameMaxY; ++row) {
            for (int col = 0; col < LocFrameMaxX; ++col) {
                if (MastCubeId[row][col] != k) continue;
                MastCubeMaterialId[k] = k;
                const hf::Vec3 p{step.x * (col - halfW - MastCubeMinX[k]),
                                 step.y * (row - MastCubeMinY[k]) - halfH, kPieceCellZ};
                hf::Object* cell = scene.Instantiate(cube, MastCubeGroupObj[k], kPieceCell);
                MastCubeObject[row][col] = cell;
                cell->SetLocalScale(Uniform(kCellScale));
                cell->SetLocalPosition(p);
            }
        }
    }
    for (int k = 0; k < kPieceSlots; ++k) ChangeMaterials(k, MastCubeMaterialId[k]);
}

// Every group, with cells or not, gets a tray place with its anchor cell on the resting point.
void PlayScript::FixAllCubesToExtPos() {
    for (int k = 0; k < DefMastCubeMax; ++k) {
        hf::Object& group = *MastCubeGroupObj[k];
        const hf::Vec2 a = Layout.lattice.TrayRestingPoint(LocTabExtPosX[k], LocTabExtPosY[k]);
        const hf::Vec3 c = group.ChildCount() > 0 ? group.Child(0)->WorldPosition() : hf::Vec3{};
        const hf::Vec3 place{a.x - c.x, a.y - c.y, kRestingGroupZ};
        group.SetWorldPosition(place);
        MastCubeGroupExtPos[k] = MastCubeGroupOrgPos[k] = place;
        group.SetLocalScale(Layout.TrayScale());
        MastCubeGroupOrgScale[k] = Layout.TrayScale();
        AddExistExtFrame(k);
    }
}

// The outline copies the piece's shape where it rests and stays there when the piece moves.
void PlayScript::AddExistExtFrame(int rei) {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object& outline = RequiredObject(*this, "FrameExtGroup/FrameExt" + std::to_string(rei));
    const hf::ObjectDesc& frame = GetEngine().GetResources().LoadTemplate(kHexExtFrame);
    const hf::Object& group = *MastCubeGroupObj[rei];
    for (int i = 0; i < group.ChildCount(); ++i) {
        const hf::Vec3 w = group.Child(i)->WorldPosition();
        hf::Object* cell = scene.Instantiate(frame, &outline, kHexExtFrame);
        cell->SetLocalScale(Layout.TrayScale() * kCellScale);
        cell->SetLocalPosition({w.x, w.y, 0});
    }
}

void PlayScript::RemoveAllFrame() {
    hf::Scene& scene = GetEngine().CurrentScene();
    for (int row = 0; row < LocFrameMaxY; ++row) {
        for (int col = 0; col < LocFrameMaxX; ++col) {
            hf::Object* cell = FrameObjects[row][col];
            if (MastCubeId[row][col] >= 0 && cell && !cell->IsDestroyed()) scene.Destroy(cell);
        }
    }
}

void PlayScript::RemoveAllExtFrame() {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object& outlines = RequiredByName("FrameExtGroup");
    for (int i = 0; i < outlines.ChildCount(); ++i) scene.Destroy(outlines.Child(i));
}

void PlayScript::ChangeFrameMaterials(int rei, int rem) {
    const hf::Sprite& sprite = GetEngine().GetResources().LoadSprite(
        rem == kHighlight ? HexFrameLightSprite : HexFrameOrgSprite);
    for (int row = 0; row < LocFrameMaxY; ++row) {
        for (int col = 0; col < LocFrameMaxX; ++col) {
            if (MastCubeId[row][col] == rei && FrameObjects[row][col])
                FrameObjects[row][col]->SetSprite(sprite);
        }
    }
}

void PlayScript::ChangeExtFrameMaterials(int rei, int rem) {
    const hf::Sprite& sprite = GetEngine().GetResources().LoadSprite(
        rem == kHighlight ? HexFrameLightSprite : HexFrameOrgSprite);
    const hf::Object& outline = *ExtFrameGroupObj[rei];
    for (int i = 0; i < outline.ChildCount(); ++i) outline.Child(i)->SetSprite(sprite);
}

void PlayScript::ChangeMaterials(int rei, int rem) {
    const hf::Sprite& sprite =
        GetEngine().GetResources().LoadSprite(TabDefHexSprites[rem % kColours]);
    const hf::Object& group = *MastCubeGroupObj[rei];
    for (int i = 0; i < group.ChildCount(); ++i) group.Child(i)->SetSprite(sprite);
}

bool PlayScript::HasCells(int k) const { return MastCubeGroupObj[k]->ChildCount() > 0; }

// A root group of hidden sprite cells, one for each cell of the level's largest piece.
std::vector<hf::Object*> PlayScript::CreateSpareCells(const std::string& name, float scale) {
    hf::Scene& scene = GetEngine().CurrentScene();
    hf::Object* group = scene.CreateObject(name);
    int count = 0;
    for (const hf::Object* piece : MastCubeGroupObj) count = std::max(count, piece->ChildCount());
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
