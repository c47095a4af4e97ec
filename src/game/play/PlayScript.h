// The play scene's controller ("MainGame"). One class, split into files by
// concern, all under game/play/ (each group of methods below names its file).
//
// Reading the names. The scene's names are fixed and terse; the words they
// are made of:
//   Mast, Master  a piece, one of the coloured groups the player drags:
//                 MastCubeGroupObj[k] is piece k's group, MastCubeObject a
//                 piece's cell, MastObjs...Scale the scale of a piece.
//   Ext           the tray below the board: LocTabExtPos a piece's tray place,
//                 ExtFrame a tray outline, ExtLineLocY the tray line.
//   Frame         the board's background cells (FrameObjects); FrameExt a tray outline.
//   Def           from the level's definition (DefLocTab, DefMastIdStr).
//   Loc           a board position, row and column: LocTab a grid over them,
//                 LocTabExist the occupancy grid; Point is a world point.
//   Cale          calculate: CaleLocPointX turns a column into a world x,
//                 CalePointLocX a world x into a column.
//   Org           at rest or as normally seen (MastCubeGroupOrgPos, HexFrameOrgSprite).
//   Seled         selected: the piece being dragged.
//   StatEffect    the start and completion effects' state machine.
//   D1            effect design 1, the only one: SetFinalSpecialEffects arms the
//                 completion, SetFinalSpecialEffectsD1 draws design 1's targets.
//   Counto        the count last shown (HintCounto).
//   Arguments     rei a piece index, rem a look (-1 lit, else normal) or a colour,
//                 rex and rey a column and a row (x and y), rel a level index,
//                 red a difficulty, val a world coordinate or a play time.
//
// LocFrameMaxX and LocFrameMaxY are counts, the board's columns and rows. As
// an exclusive bound (0 to Max - 1) they give the board cells: construction,
// looks, placement, occupancy and the full-board test. As an inclusive bound
// (0 to Max) they give the scan of the piece index and the completion burst,
// whose last row and column hold no cell; MastCubeId is filled over that range.
#pragma once

#include <string>
#include <vector>

#include "game/level/Board.h"
#include "game/level/BoardModel.h"
#include "game/play/PlayLayout.h"
#include "platform/Behaviour.h"
#include "platform/CameraMath.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace hf {
class Object;
struct UiText;
struct Text3D;
}  // namespace hf

namespace game {

// The board group's level data (DefLocTab, LocFrameMaxX, MastCubeId, the piece
// extents, the tray places) is the inherited BoardModel.
class PlayScript : public hf::Behaviour, public BoardModel {
public:
    static constexpr int kColours = 15;

    // Steps of the frame loop's step machine.
    static constexpr int kStepOpen = 1000;
    static constexpr int kStepOpenWait = 1002;
    static constexpr int kStepStartClock = 1010;
    static constexpr int kStepPlaying = 1011;
    static constexpr int kStepWriteRecords = 10000;
    static constexpr int kStepFinalEffects = 10001;
    static constexpr int kStepFinalDialog = 10002;
    static constexpr int kStepAfterDialog = 10003;
    static constexpr int kStepFinished = 10004;
    static constexpr int kGameOverDone = 2;

    PlayScript();

    // Engine hooks: bindings at creation, start-up, the frame loop, the GUI pass.
    void Created() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    // While a level is played untouched: the clock's next second (PlayHud.cpp).
    double SecondsUntilChange() const override;
    void RegisterHandlers(hf::HandlerTable& table) override;

    // Start-up and frame loop (PlayStartup.cpp).
    void InitMastCubes(int rel);
    void InitValue();

    // Level data: the parse of the level in play and its piece index (PlayLevelData.cpp).
    void CopyDataToBuffers(int rel);
    void GetBufferInfo(const std::string& str);
    void CopyDataToBuffer(int rey, const std::string& str);
    int GetBufferMastCubes();

    // Records (PlayRecords.cpp). A stored best time that is not a finite
    // positive number reads as none; the play counts stop at the largest int.
    void ReadRecord(int red, int rel);
    void WriteRecord(int red, int rel, float val);
    // Whether a play of val seconds beats the best time read at start-up.
    bool BeatsRecord(float val) const;

    // Construction and looks (PlayConstruction.cpp).
    void InitExtFrameGroup();
    void InitMastCubesGroup();
    void CreateAllFrame();
    void CreateAllCubesChild();
    void FixAllCubesToExtPos();
    void AddExistExtFrame(int rei);
    void RemoveAllFrame();
    void RemoveAllExtFrame();
    void ChangeFrameMaterials(int rei, int rem);
    void ChangeExtFrameMaterials(int rei, int rem);
    void ChangeMaterials(int rei, int rem);

    // Dragging (PlayDragging.cpp).
    void CheckRay();
    int GetTouchedIndex(const std::string& str) const;
    float CheckCubeGroupChildMidTop(int rei) const;

    // Landing ghost: where a release would put the dragged piece (PlayLandingGhost.cpp).
    void CreateLandingGhost();
    void ShowLandingGhost();

    // Placement (PlayPlacement.cpp): snaps piece k's group onto the lattice
    // and writes the cells under it into the landing cells; whether they fit.
    bool FixedLocation(int k);
    // Whether the board is full; if not, logs its first free cell.
    bool CheckFinal();

    // Hints (PlayHints.cpp).
    // Whether a hint started: a press the rules refuse leaves no trace.
    bool OnButtonHint();
    void UpdateHintProc(float dtime);
    void ShowHintValue();
    void CreateHintHalo();

    // HUD and clock (PlayHud.cpp).
    void InitMenuPanel();
    void ShowValueOneTime();
    // The HUD's back button; the Escape key takes the same way.
    void OnButtonBack();
    // A time in seconds as "MM:SS", hours folded into the minutes; at most 999:59.
    static std::string FormatClock(float seconds);

    // Completion panel (PlayFinalPanel.cpp).
    void InitFinalPanel();
    void ShowFinalDialog();
    void CheckViewRay();
    void OnButtonHome();
    void OnButtonNext();
    void OnButtonAgain();

    // Start and completion effects (PlayEffects.cpp).
    void SetStartSpecialEffectsD1();
    void UpdateStatSpecialEffectsD1(float dtime);
    void SetFinalSpecialEffects();
    void SetFinalSpecialEffectsD1();

    // Play state: the level in play, the step machine and its countdowns, the records.
    int SelLevel = 0;
    int SelDiff = 0;
    int RunStep = 0;
    float StepCount = 0;
    float StartWaitTime = 0;
    float CheckRayTime = 0;
    float KeyBusyTime = 0.5f;
    int GameOverType = 0;
    bool StartRunFlag = false;
    bool FinalFlag = false;
    float RecordTime = 0;
    int RecordCount = 0;
    int RecordAllCount = 0;

    // Layout: the screen's shape, the lattice and the scales for it.
    float RateWH = 0;
    PlayLayout Layout;
    hf::ScreenSize FittedScreen;  // the screen the camera was last fitted to
    hf::Vec2 ShownCellsReach;     // how far board and tray cells reach from the screen's centre

    // Board: which piece covers which cell, colours, and the scene objects and looks built at
    // start-up.
    Board Cover;
    Cells LandingCells;                     // under the piece last snapped
    Cells CellsWhereItLay[DefMastCubeMax];  // of each piece placed on the board
    int MastCubeMaterialId[DefMastCubeMax]{};
    hf::Object* FrameObjects[kGrid][kGrid]{};
    hf::Object* MastCubeObject[kGrid][kGrid]{};
    hf::Object* MastCubeGroupObj[DefMastCubeMax]{};
    hf::Object* ExtFrameGroupObj[DefMastCubeMax]{};
    hf::Vec3 MastCubeGroupExtPos[DefMastCubeMax]{};
    std::string TabDefHexSprites[kColours];
    const std::string HexFrameOrgSprite = "SpriteCubes/Hex/cube_back";
    const std::string HexFrameLightSprite = "SpriteCubes/Hex/cube_light";

    // Drag: the selected piece, where each piece rests, and which are placed.
    bool SeledItemFlag = false;
    bool PressDown = false;
    int SeledIndex = 0;
    hf::Object* _camPlayer = nullptr;
    float _fDistance = 100;
    hf::Vec3 MastCubeGroupOrgPos[DefMastCubeMax]{};
    hf::Vec3 MastCubeGroupOrgScale[DefMastCubeMax]{};
    bool MastCubeFixedFlag[DefMastCubeMax]{};
    bool MastCubeIsUp[DefMastCubeMax]{};
    std::vector<hf::Object*> LandingGhostCells;
    int LandingGhostPiece = -1;  // whose colour the ghost wears

    // Hints: those left, the blink, and the button.
    int HintCount = 0;
    int HintCounto = -1;
    float HintTime = 0;
    bool HintShowFlag = false;
    int HintShowCubeIdx = 0;
    hf::Object* PbHintObject = nullptr;
    hf::UiText* HintCountText = nullptr;
    std::vector<hf::Object*> HintHaloCells;  // behind the hinted piece in the tray

    // HUD and clock.
    float StartRunTime = 0;
    float CurrentRunTime = 0;
    std::string FinalTimeFormatted;
    hf::UiText* LevelText = nullptr;
    hf::UiText* TimeText = nullptr;
    hf::UiText* BestText = nullptr;
    hf::Object* BestLabel = nullptr;

    // Completion panel.
    hf::Object* FinalDialogObject = nullptr;
    hf::Text3D* FinalTimeText = nullptr;
    hf::Text3D* FinalBestText = nullptr;
    hf::Object* NewBestObject = nullptr;
    bool NewBestFlag = false;  // this play beat the level's best time
    hf::Object* ViewPlayer = nullptr;
    float ViewDistance = 100;
    hf::Ray ViewRay;
    hf::RaycastHit ViewRayHit;

    // Effects: the state machine, each piece's rise, each cell's flight.
    int StatEffectStatus = 0;
    float StatEffectAllTime = 0;
    float StatEffectMastTime[DefMastCubeMax]{};
    float StatEffectMastSpeed[DefMastCubeMax]{};
    float StatEffectSpeed[kGrid][kGrid]{};
    hf::Vec3 StatEffectPos[kGrid][kGrid]{};

protected:
    // Parses the definition of level index rel; a test fixture may bring its own board.
    virtual void CopyLevelToBuffers(int rel) { CopyDataToBuffers(rel); }

private:
    void SetCameraAndLayout();
    void MeasureShownCells();
    void FitCameraToScreen();
    // The table's size, unless a board or tray cell would then leave a screen of this shape.
    float OrthographicSizeFor(hf::ScreenSize screen) const;
    void SetHintCount();
    void CountDown(float dt);
    void StepMachine(bool waiting);
    void StepCompletion(bool waiting);
    void ReleaseSelected();
    void PickAt(hf::Vec2 pointer);
    void DragSelectedTo(hf::Vec2 pointer);
    void SendBackToTray(int k);
    void KeepPlaced(int k);
    void ReturnToOrigin(int k);
    int PlaceLandingGhost(int k);
    void DressLandingGhost(int k);
    void ShiftHudDown(hf::Object& canvas);
    std::string ClockText();
    bool PanelButtonFree();
    void ShowHint(int rem);
    int UnplacedPieceToHint() const;
    void PlaceHintHalo();
    void LightHintHalo(bool lit);
    void RiseToRest(float dtime);
    void BurstCells(float dtime);
    bool HasCells(int k) const;
    std::vector<hf::Object*> CreateSpareCells(const std::string& name, float scale);
    hf::Object& RequiredByName(const std::string& name) const;
    hf::Text3D& RequiredText3D(const std::string& path) const;
    hf::Object& RequiredCamera(hf::Object* camera, const std::string& what) const;
};

}  // namespace game
