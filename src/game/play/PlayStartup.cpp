// The play controller's spine: scene bindings, the start-up sequence before
// the first frame, and the frame loop's steps.
#include "game/frontend/MenuScript.h"
#include "game/frontend/SceneObjects.h"
#include "game/frontend/StartScript.h"
#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/scene/Object.h"
#include "platform/text/Numbers.h"

namespace game {
namespace {

constexpr float kWideCameraAbove = 0.74f;
constexpr float kWideCameraFov = 48;
constexpr float kOpeningWait = 0.2f;
constexpr float kRecordsToEffects = 0.5f;
constexpr float kEffectsToPanel = 0.75f;
constexpr float kPanelToRest = 0.9f;
constexpr float kRestToFinished = 2;
constexpr float kLongestCounted = 1000;  // seconds since start-up stop growing here
constexpr int kDailyHints = 2;

}  // namespace

PlayScript::PlayScript() {
    for (int i = 0; i < kColours; ++i)
        pieceSprites_[i] = "SpriteCubes/Hex/cube_" + std::to_string(i + 1);
}

// The scene's camera assignments: the main camera picks pieces, the panel's camera its buttons.
void PlayScript::Created() {
    pickCamera_ = &RequiredCamera(GetEngine().MainCamera(), "a main camera");
    completion.camera = &RequiredCamera(GetEngine().CurrentScene().Find("FinalPanel/ViewCamera"),
                                        "\"FinalPanel/ViewCamera\" with a camera");
}

void PlayScript::RegisterHandlers(hf::HandlerTable& table) {
    table.Add("OnButtonHint", this, &PlayScript::OnButtonHint);
    table.Add("OnButtonBack", this, &PlayScript::OnButtonBack);
}

void PlayScript::Start() {
    hf::Engine& engine = GetEngine();
    screenRatio_ =
        static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight());
    StartScript::BannerViewCloseFlag = true;
    levelIndex_ = MenuScript::SelLevel;
    difficulty_ = MenuScript::SelDiff;
    TakeDailySelection();
    ReadRecords(difficulty_, levelIndex_);
    engine.GetInput().SetMultiTouchEnabled(false);
    engine.GetLog().Write("RateWH " + hf::FormatFloat(screenRatio_) + " " +
                          std::to_string(difficulty_));
    SetCameraAndLayout();
    SetHintCount();
    BindHud();
    BindFinalPanel();
    CreatePieceGroups();
    BuildLevel(levelIndex_);
    CreateLandingGhost();
    CreateHintHalo();
    step_ = PlayStep::Opening;
}

void PlayScript::SetCameraAndLayout() {
    if (screenRatio_ > kWideCameraAbove)
        completion.camera->GetCamera()->fieldOfView = kWideCameraFov;
    layout_ = LayoutFor(screenRatio_, difficulty_);
    pickCamera_->GetCamera()->orthographicSize = layout_.cameraSize;
}

void PlayScript::SetHintCount() {
    if (PlaysDaily()) {
        hint_.left = kDailyHints;
        return;
    }
    const bool firstFive = levelIndex_ < 5;
    if (difficulty_ == 0)
        hint_.left = firstFive ? 3 : 2;
    else
        hint_.left = firstFive ? 2 : 1;
}

std::string_view PlayScript::DefinitionOf(int index) const {
    return PlaysDaily() ? std::string_view(daily_.definition) : LevelDefinition(difficulty_, index);
}

// Every cell free, every piece in the tray.
void PlayScript::BuildLevel(int index) {
    ParseDefinition(level_, DefinitionOf(index));
    IndexPieces(level_);
    board = Board(level_);
    CreateBoardCells();
    CreatePieceCells();
    PutPiecesInTray();
    MeasureShownCells();
    FitCameraToScreen();
    ArmStartEffect();
}

void PlayScript::Update() {
    FitCameraToScreen();
    if (!completion.registered && clock.running && completion.boardFull) {
        completion.registered = true;
        step_ = PlayStep::WriteRecords;
        return;
    }
    const float dt = GetEngine().DeltaTime();
    UpdateEffects(dt);
    UpdateHint(dt);
    CountDown(dt);
    StepOpening(stepWait_ > 0);
}

// Each countdown is tested before it changes, so one at exactly 0 is lowered once more.
void PlayScript::CountDown(float dt) {
    if (clock.sinceStartUp < kLongestCounted) clock.sinceStartUp += dt;
    if (drag.touchLock >= 0) drag.touchLock -= dt;
    if (buttonLock_ >= 0) buttonLock_ -= dt;
    if (stepWait_ >= 0) stepWait_ -= dt;
}

// A waiting step acts in the first frame in which its wait has run out.
void PlayScript::StepOpening(bool waiting) {
    switch (step_) {
        case PlayStep::Opening:
            stepWait_ = kOpeningWait;
            step_ = PlayStep::OpeningWait;
            break;
        case PlayStep::OpeningWait:
            if (waiting) break;
            stepWait_ = 0;
            step_ = PlayStep::StartClock;
            break;
        case PlayStep::StartClock:
            if (waiting) break;
            GetEngine().GetLog().Write("Start");
            clock.running = true;
            stepWait_ = -1;
            step_ = PlayStep::Playing;
            break;
        default:
            StepCompletion(waiting);
    }
}

void PlayScript::StepCompletion(bool waiting) {
    switch (step_) {
        case PlayStep::WriteRecords:
            RecordCompletion();
            stepWait_ = kRecordsToEffects;
            step_ = PlayStep::StartFinalEffects;
            break;
        case PlayStep::StartFinalEffects:
            if (waiting) break;
            ArmFinalEffect();
            stepWait_ = kEffectsToPanel;
            step_ = PlayStep::ShowPanel;
            break;
        case PlayStep::ShowPanel:
            if (waiting) break;
            ShowFinalPanel();
            stepWait_ = kPanelToRest;
            step_ = PlayStep::AfterPanel;
            break;
        case PlayStep::AfterPanel:
            if (waiting) break;
            stepWait_ = kRestToFinished;
            step_ = PlayStep::Finished;
            break;
        default:
            break;  // not started, playing or finished: nothing
    }
}

// The banner comes back, and the play time is stored.
void PlayScript::RecordCompletion() {
    StartScript::BannerViewReloadFlag = true;
    GetEngine().GetLog().Write("Final 10000  " + std::to_string(difficulty_) + " " +
                               std::to_string(levelIndex_));
    ReadRecords(difficulty_, levelIndex_);  // as stored now: another tab may have won meanwhile
    completion.newBest = BeatsRecord(levelRecords_.bestTime, clock.elapsed);
    WriteRecords(difficulty_, levelIndex_, clock.elapsed);
}

hf::Object& PlayScript::RequiredByName(const std::string& name) const {
    hf::Object* found = GetEngine().CurrentScene().FindByName(name);
    if (!found) HF_FATAL("scene \"MainGame\" has no object named \"" + name + "\"");
    return *found;
}

hf::Text3D& PlayScript::RequiredText3D(const std::string& path) const {
    hf::Text3D* text = RequiredObject(*this, path).GetText3D();
    if (!text) HF_FATAL("scene \"MainGame\": \"" + path + "\" has no 3D text");
    return *text;
}

hf::Object& PlayScript::RequiredCamera(hf::Object* camera, const std::string& what) const {
    if (!camera || !camera->GetCamera()) HF_FATAL("scene \"MainGame\" needs " + what);
    return *camera;
}

}  // namespace game
