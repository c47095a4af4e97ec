// The play controller's spine: scene bindings, the start-up sequence before
// the first frame, and the frame loop's step machine.
#include "game/frontend/MenuScript.h"
#include "game/frontend/SceneObjects.h"
#include "game/frontend/StartScript.h"
#include "game/play/PlayScript.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Object.h"

namespace game {
namespace {

constexpr float kWideCameraAbove = 0.74f;
constexpr float kWideCameraFov = 48;
constexpr float kOpeningWait = 0.2f;
constexpr float kRecordsToEffects = 0.5f;
constexpr float kEffectsToDialog = 0.75f;
constexpr float kDialogToRest = 0.9f;
constexpr float kRestToFinished = 2;
constexpr float kMaxWaitTime = 1000;

}  // namespace

PlayScript::PlayScript() {
    for (int i = 0; i < kColours; ++i)
        TabDefHexSprites[i] = "SpriteCubes/Hex/cube_" + std::to_string(i + 1);
}

// The scene's camera assignments: the main camera picks pieces, the panel's camera its buttons.
void PlayScript::Created() {
    _camPlayer = &RequiredCamera(GetEngine().MainCamera(), "a main camera");
    ViewPlayer = &RequiredCamera(GetEngine().CurrentScene().Find("FinalPanel/ViewCamera"),
                                 "\"FinalPanel/ViewCamera\" with a camera");
}

void PlayScript::RegisterHandlers(hf::HandlerTable& table) {
    table.Add("OnButtonHint", this, &PlayScript::OnButtonHint);
    table.Add("OnButtonBack", this, &PlayScript::OnButtonBack);
}

void PlayScript::Start() {
    hf::Engine& engine = GetEngine();
    RateWH = static_cast<float>(engine.ScreenWidth()) / static_cast<float>(engine.ScreenHeight());
    StartScript::BannerViewCloseFlag = true;
    SelLevel = MenuScript::SelLevel;
    SelDiff = MenuScript::SelDiff;
    ReadRecord(SelDiff, SelLevel);
    engine.GetInput().SetMultiTouchEnabled(false);
    engine.GetLog().Write("RateWH " + hf::FormatFloat(RateWH) + " " + std::to_string(SelDiff));
    SetCameraAndLayout();
    SetHintCount();
    InitMenuPanel();
    InitFinalPanel();
    InitExtFrameGroup();
    InitMastCubesGroup();
    InitMastCubes(SelLevel);
    InitValue();
    CreateLandingGhost();
    CreateHintHalo();
    GameOverType = 0;
    FinalFlag = false;
    StartWaitTime = 0;
    RunStep = kStepOpen;
}

void PlayScript::SetCameraAndLayout() {
    if (RateWH > kWideCameraAbove) ViewPlayer->GetCamera()->fieldOfView = kWideCameraFov;
    Layout = LayoutFor(RateWH, SelDiff);
    _camPlayer->GetCamera()->orthographicSize = Layout.cameraSize;
}

void PlayScript::SetHintCount() {
    const bool firstFive = SelLevel < 5;
    if (SelDiff == 0)
        HintCount = firstFive ? 3 : 2;
    else
        HintCount = firstFive ? 2 : 1;
}

void PlayScript::InitMastCubes(int rel) {
    CopyLevelToBuffers(rel);
    GetBufferMastCubes();
    CreateAllFrame();
    CreateAllCubesChild();
    FixAllCubesToExtPos();
    MeasureShownCells();
    FitCameraToScreen();
    SetStartSpecialEffectsD1();
}

void PlayScript::InitValue() {
    Cover = Board(*this);
    for (bool& up : MastCubeIsUp) up = false;
}

void PlayScript::Update() {
    FitCameraToScreen();
    if (GameOverType == 0 && StartRunFlag && FinalFlag) {
        GameOverType = kGameOverDone;
        RunStep = kStepWriteRecords;
        return;
    }
    const float dt = GetEngine().DeltaTime();
    UpdateStatSpecialEffectsD1(dt);
    UpdateHintProc(dt);
    CountDown(dt);
    StepMachine(StepCount > 0);
}

// Each countdown is tested before it changes, so one at exactly 0 is lowered once more.
void PlayScript::CountDown(float dt) {
    if (StartWaitTime < kMaxWaitTime) StartWaitTime += dt;
    if (CheckRayTime >= 0) CheckRayTime -= dt;
    if (KeyBusyTime >= 0) KeyBusyTime -= dt;
    if (StepCount >= 0) StepCount -= dt;
}

void PlayScript::StepMachine(bool waiting) {
    switch (RunStep) {
        case kStepOpen:
            StepCount = kOpeningWait;
            RunStep = kStepOpenWait;
            break;
        case kStepOpenWait:
            if (waiting) break;
            StepCount = 0;
            RunStep = kStepStartClock;
            break;
        case kStepStartClock:
            if (waiting) break;
            GetEngine().GetLog().Write("Start");
            StartRunFlag = true;
            StepCount = -1;
            RunStep = kStepPlaying;
            break;
        default:
            StepCompletion(waiting);
    }
}

void PlayScript::StepCompletion(bool waiting) {
    switch (RunStep) {
        case kStepWriteRecords:
            StartScript::BannerViewReloadFlag = true;
            GetEngine().GetLog().Write("Final 10000  " + std::to_string(SelDiff) + " " +
                                       std::to_string(SelLevel));
            NewBestFlag = BeatsRecord(CurrentRunTime);
            WriteRecord(SelDiff, SelLevel, CurrentRunTime);
            StepCount = kRecordsToEffects;
            RunStep = kStepFinalEffects;
            break;
        case kStepFinalEffects:
            if (waiting) break;
            SetFinalSpecialEffects();
            StepCount = kEffectsToDialog;
            RunStep = kStepFinalDialog;
            break;
        case kStepFinalDialog:
            if (waiting) break;
            ShowFinalDialog();
            StepCount = kDialogToRest;
            RunStep = kStepAfterDialog;
            break;
        case kStepAfterDialog:
            if (waiting) break;
            StepCount = kRestToFinished;
            RunStep = kStepFinished;
            break;
        default:
            break;  // playing, finished, or any other value: nothing
    }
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
