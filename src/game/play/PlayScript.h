// The play scene's controller ("MainGame"). One class, split into files by
// concern, all under game/play/ (each group of methods below names its file).
//
// The rules live in plain values it asks: the level (BoardModel), the board
// with its cover (Board) and the layout for the screen (PlayLayout). Pieces
// are shown through PieceView. Its own state is grouped by concern: the step
// it is at, the drag, the hint, the clock, the completion, the effects.
#pragma once

#include <string>
#include <vector>

#include "game/level/Board.h"
#include "game/level/BoardModel.h"
#include "game/play/PieceView.h"
#include "game/play/PlayLayout.h"
#include "platform/core/Behaviour.h"
#include "platform/math/CameraMath.h"
#include "platform/math/Math.h"

namespace hf {
class Object;
struct UiText;
struct Text3D;
}  // namespace hf

namespace game {

// The frame loop's steps: the opening wait, play, then the completion sequence.
enum class PlayStep {
    NotStarted,
    Opening,
    OpeningWait,
    StartClock,
    Playing,
    WriteRecords,
    StartFinalEffects,
    ShowPanel,
    AfterPanel,
    Finished,
};

// The start and completion effects' steps.
enum class EffectStep { Idle, StartArmed, Rising, FinalArmed, FinalWait, DrawTargets, Bursting };

// One piece of the level: how it is shown, and where it goes back to.
struct Piece {
    PieceView view;
    hf::Vec3 trayPlace;    // its place in the tray
    hf::Vec3 returnPlace;  // where a failed release puts it: on the board if placed, else the tray
    hf::Vec3 returnScale;  // the scale that goes with returnPlace
    bool placed = false;   // lies on the board
    int colour = 0;        // index into the piece sprites
    Cells cellsOnBoard;    // the board cells under it while placed
};

// The finger and the piece it holds.
struct DragState {
    bool holding = false;     // a piece is selected
    bool fingerDown = false;  // the touch that selected it is still down
    int piece = 0;            // the selected piece, while holding
    float touchLock = 0;      // seconds during which touches are not picked
    Cells landing;            // the cells under the piece last snapped
};

struct HintState {
    int left = 0;              // hints left in this play
    int labelShows = -1;       // the count last written to the button
    float timeLeft = 0;        // of the running hint; 0 or less when none runs
    bool normalShown = false;  // the blink phase last applied: true after the normal looks
    int piece = 0;             // the piece being hinted
    hf::Object* button = nullptr;
    hf::UiText* label = nullptr;
    std::vector<hf::Object*> halo;  // behind the hinted piece in the tray
};

struct ClockState {
    bool running = false;
    float startedAt = 0;     // engine time at which it started
    float elapsed = 0;       // as last measured; the play time stored at completion
    std::string shown;       // the text as last formatted
    float sinceStartUp = 0;  // seconds since start-up, up to 1000
};

// The HUD's labels ("UiPanel/MenuPanel/Canvas/...").
struct HudLabels {
    hf::UiText* level = nullptr;
    hf::UiText* clock = nullptr;
    hf::UiText* best = nullptr;
    hf::Object* bestCaption = nullptr;
};

struct CompletionState {
    bool boardFull = false;   // a drop left no board cell free
    bool registered = false;  // the frame loop took it up: touches go to the panel
    bool newBest = false;     // this play beat the level's best time
    hf::Object* panel = nullptr;
    hf::Text3D* timeText = nullptr;
    hf::Text3D* bestText = nullptr;
    hf::Object* newBestMark = nullptr;
    hf::Object* camera = nullptr;  // picks the panel's buttons
};

struct Records {
    float bestTime = 0;  // below 1: none
    int plays = 0;       // of this level
    int allPlays = 0;
};

// The daily puzzle in play, if any.
struct DailyPlay {
    int date = 0;            // YYYYMMDD; 0 for a built-in level
    std::string definition;  // made once, at start-up
};

struct EffectsState {
    EffectStep step = EffectStep::Idle;
    float timeLeft = 0;                                         // the machine idles at 0 or less
    float riseTime[BoardModel::kSlots]{};                       // per piece: time left of its rise
    float riseSpeed[BoardModel::kSlots]{};                      // per piece: its rise speed factor
    float flightSpeed[BoardModel::kGrid][BoardModel::kGrid]{};  // per solution cell
    hf::Vec3 flightTarget[BoardModel::kGrid][BoardModel::kGrid]{};
};

class PlayScript : public hf::Behaviour {
public:
    static constexpr int kColours = 15;
    static constexpr int kSlots = BoardModel::kSlots;

    PlayScript();

    // Engine hooks: bindings at creation, start-up, the frame loop, the GUI pass.
    void Created() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    // While a level is played untouched: the clock's next second (PlayHud.cpp).
    double SecondsUntilChange() const override;
    void RegisterHandlers(hf::HandlerTable& table) override;

    // The HUD's buttons: whether a hint started (a refused press leaves no
    // trace), and the way back, which the Escape key takes too.
    bool OnButtonHint();
    void OnButtonBack();
    // The completion panel's buttons, picked by name.
    void OnButtonHome();
    void OnButtonNext();
    void OnButtonAgain();
    void OnButtonShare();

    // Records (PlayRecords.cpp). A stored best time that is not a finite
    // positive number reads as none; the play counts stop at the largest int.
    void ReadRecords(int diff, int index);
    void WriteRecords(int diff, int index, float playTime);
    // Whether a play of this many seconds beats a best time: one shown, and beaten, not tied.
    static bool BeatsRecord(float bestTime, float playTime);

    // A time in seconds as "MM:SS", hours folded into the minutes; at most 999:59.
    static std::string FormatClock(float seconds);
    // The number at the end of a piece group's name, or -1 for a name shorter than 5.
    static int PieceIndexOf(const std::string& groupName);

    // Open to tests only where nothing on screen shows a fault (each such read says why).
    Board board;
    Piece pieces[kSlots];
    DragState drag;
    ClockState clock;
    CompletionState completion;

protected:
    // The definition of the level in play: the daily puzzle's, else built-in level `index`;
    // a test fixture may bring its own board.
    virtual std::string_view DefinitionOf(int index) const;

private:
    static constexpr float kPanelButtonLock = 0.75f;  // after a completion panel button acts

    // Start-up and frame loop (PlayStartup.cpp).
    void SetCameraAndLayout();
    void SetHintCount();
    void BuildLevel(int index);
    void CountDown(float dt);
    void StepOpening(bool waiting);
    void StepCompletion(bool waiting);
    void RecordCompletion();

    // The camera (PlayCamera.cpp).
    void MeasureShownCells();
    void FitCameraToScreen();
    // The table's size, unless a board or tray cell would then leave a screen of this shape.
    float OrthographicSizeFor(hf::ScreenSize screen) const;

    // Construction and looks (PlayConstruction.cpp).
    void CreatePieceGroups();
    void CreateBoardCells();
    void CreatePieceCells();
    void PutPiecesInTray();
    void CreateTrayOutline(int k);
    void RemoveBoardCells();
    void RemoveTrayOutlines();
    // Lit or normal: the board cells of piece k's solution place, and its tray outline.
    void LightSolutionPlace(int k, bool lit);
    void LightTrayOutline(int k, bool lit);
    void ColourPiece(int k, int colour);
    std::vector<hf::Object*> CreateSpareCells(const std::string& name, float scale);

    // Dragging (PlayDragging.cpp).
    void HandleTouch();
    void PickAt(hf::Vec2 pointer);
    // A placed piece frees its board cells the moment it is picked.
    void SelectPiece(int k);
    // The tray piece with a cell within the engine's finger reach of the pointer,
    // the nearest if several (PlayTrayReach.cpp); -1 for none, or without a reach.
    int NearestTrayPiece(hf::Vec2 pointer) const;
    void DragSelectedTo(hf::Vec2 pointer);
    void ReleaseSelected();
    void SendBackToTray(int k);
    void KeepPlaced(int k);
    void ReturnToOrigin(int k);

    // Placement (PlayPlacement.cpp): snaps piece k onto the lattice, finds the
    // cells under it (drag.landing), and whether the board takes them.
    bool SnapAndFit(int k);
    // Whether the board is full; if not, logs its first free cell.
    bool BoardIsFull();

    // Landing ghost: where a release would put the dragged piece (PlayLandingGhost.cpp).
    void CreateLandingGhost();
    void ShowLandingGhost();
    int PlaceLandingGhost(int k);
    void DressLandingGhost(int k);

    // Hints (PlayHints.cpp).
    void CreateHintHalo();
    void UpdateHint(float dt);
    void ShowHint(bool lit);
    void ShowHintCount();
    int UnplacedPieceToHint() const;
    void PlaceHintHalo();
    void LightHintHalo(bool lit);

    // HUD and clock (PlayHud.cpp).
    void BindHud();
    void ShiftHudDown(hf::Object& canvas);
    std::string ClockText();
    void ShowLevelAndBest();

    // Completion panel (PlayFinalPanel.cpp).
    void BindFinalPanel();
    void ShowFinalPanel();
    void HandlePanelTouch();
    bool PanelButtonFree();

    // The daily puzzle (PlayDaily.cpp): the day in play, its level, where its
    // buttons lead and the line its share button hands on.
    bool PlaysDaily() const { return daily_.date != 0; }
    void TakeDailySelection();
    std::string DailyLabel() const;
    // The scene that home and back lead to: the menu for the daily puzzle, else level selection.
    const char* WayHome() const;
    // Keeps the button group of this play: the daily's, a difficulty's last level's, or the
    // others'.
    void KeepFinalButtonGroup();
    std::string ShareLine() const;

    // Start and completion effects (PlayEffects.cpp).
    void ArmStartEffect();
    void ArmFinalEffect();
    void UpdateEffects(float dt);
    void UpdateFinalEffect(float dt);
    void DrawFlightTargets();
    void RiseToRest(float dt);
    void BurstCells(float dt);

    hf::Object& RequiredByName(const std::string& name) const;
    hf::Text3D& RequiredText3D(const std::string& path) const;
    hf::Object& RequiredCamera(hf::Object* camera, const std::string& what) const;

    // What this play is and where it stands.
    int difficulty_ = 0;
    int levelIndex_ = 0;
    float screenRatio_ = 0;  // width / height
    PlayStep step_ = PlayStep::NotStarted;
    float stepWait_ = 0;       // the current step waits while this is above 0
    float buttonLock_ = 0.5f;  // buttons act only at 0 or less
    BoardModel level_;
    PlayLayout layout_;
    HintState hint_;
    HudLabels hud_;
    Records levelRecords_;
    EffectsState effects_;
    DailyPlay daily_;

    hf::Object* pickCamera_ = nullptr;  // the main camera: picks and drags pieces
    float pickReach_ = 100;
    float panelReach_ = 100;
    std::string pieceSprites_[kColours];
    hf::Object* boardCells_[BoardModel::kGrid][BoardModel::kGrid]{};
    hf::Object* pieceCells_[BoardModel::kGrid][BoardModel::kGrid]{};  // by solution cell
    hf::ScreenSize fittedScreen_;  // the screen the camera was last fitted to
    hf::Vec2 shownCellsReach_;     // how far board and tray cells reach from the screen's centre
    std::vector<hf::Object*> ghostCells_;
    int ghostPiece_ = -1;  // whose colour the ghost wears
};

}  // namespace game
