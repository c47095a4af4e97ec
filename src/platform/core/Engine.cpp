/*
 * Runs the game one frame at a time: posted tasks, input, overlays, buttons, behaviour steps,
 * drawing, then destroys and a scene switch. Boot() must come first, because the steps dereference
 * scene_, which is filled by a switch. Requests made during a frame are held rather than carried
 * out at once: a scene name, a quit flag, a press awaiting its release, tasks from other threads.
 * The task list alone sits behind a mutex; the rest belongs to the main thread.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "platform/core/Error.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/store/FileSystem.h"

namespace hf {

struct Engine::PostedTasks {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

static uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

static EngineConfig WithBackendDefaults(EngineConfig config, const PlatformBackend& backend) {
    if (config.dataDir.empty()) config.dataDir = backend.DefaultDataDir();
    if (config.assetDir.empty()) config.assetDir = backend.DefaultAssetDir();
    if (config.language.empty()) config.language = backend.SystemLanguage();
    return config;
}

Engine::Engine(PlatformBackend& backend, EngineConfig config)
    : backend_(backend),
      config_(WithBackendDefaults(std::move(config), backend)),
      audio_(backend, log_),
      resources_(backend.Files(), config_.assetDir),
      posted_(std::make_unique<PostedTasks>()) {
    // The log is made current and given its listener before Prefs is built, so that lines written
    // from there on reach both. The log file has to wait for Prefs, which makes the folder it goes
    // in.
    Log::SetCurrent(&log_);
    log_.SetEchoToStderr(config_.logToStderr);
    if (config_.logListener) log_.AddListener(config_.logListener);
    prefs_ = std::make_unique<Prefs>(config_.dataDir, Files());  // makes the folder
    if (prefs_->HasFolder()) log_.OpenFile(Files(), config_.dataDir / "hexfill.log");
    random_.Seed(config_.seed ? config_.seed : SeedFromClock());
    language_ = config_.language;
    TakeScreenArea();
    SetGuiPasses(config_.guiPasses);
    audio_.Expect(SoundRegistry::Global());
}

Engine::~Engine() {
    // The scene goes first, while the log, input and audio that its behaviours can reach through
    // the engine still exist.
    scene_.reset();
    // Another engine may have made its own log current since; that one is left in place.
    if (Log::Current() == &log_) Log::SetCurrent(nullptr);
}

void Engine::Boot() {
    LoadScene(config_.bootScene);
    SwitchSceneIfRequested();
}

void Engine::Frame(float dt) {
    if (suspension_.Away()) return;  // in the background: clocks stand still
    dt = suspension_.FrameTime(dt);
    RunPostedTasks();
    TakeScreenArea();
    backend_.PollEvents(input_);
    suspension_.AfterEvents();
    input_.Sample();
    // An overlay's step can end the pause. Taking the state before it as well keeps that frame
    // paused, so the touch that closed the overlay does not also press a button in the game.
    bool pausedBefore = Paused();
    for (Overlay* overlay : overlays_) overlay->Step(dt, input_);
    if (pausedBefore || Paused()) {
        // A full-screen ad: the game sees no input and, once its scene has made its
        // first step, no step and no time, so the scene it shows is the one it returns to.
        if (!sceneStepped_) StepScene(dt, false);
        Render();
        audio_.MakeWaitingSound();
        // Leaving here also skips the flush and the scene switch, so both wait for the first frame
        // that is not paused.
        return;
    }
    StepScene(dt, true);
    Render();
    audio_.MakeWaitingSound();
    scene_->FlushDestroyed();
    SwitchSceneIfRequested();
}

void Engine::StepScene(float dt, bool withInput) {
    dt_ = dt;
    time_ += dt;
    ++frameCount_;
    LayoutCanvases();
    if (withInput) DispatchButtons();
    RunBehaviourSteps();
    if (withInput) RunGuiPasses();
    sceneStepped_ = true;
}

void Engine::Quit() {
    if (backend_.CanQuit())
        quit_ = true;
    else
        log_.Write(std::string(backend_.Name()) +
                   ": quit ignored: the program cannot end itself here");
}

// A second request in the same frame replaces the first, and an empty name counts as no request.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::AddSceneListener(std::function<void(const std::string&)> l) {
    sceneListeners_.push_back(std::move(l));
}

void Engine::SwitchSceneIfRequested() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // Cleared before the new scene is built, so that a LoadScene() call from a Created() hook is
    // kept for the next switch instead of being wiped.
    pendingScene_.clear();
    const SceneDesc& desc = resources_.LoadScene(name);
    std::unique_ptr<Scene> old = std::move(scene_);
    scene_ = std::make_unique<Scene>(*this, name);
    // Detaching a root shortens the list, so i moves on only past a root that stays: with A, B, C
    // and A kept, B is next at index 0. At boot there is no old scene and the loop does nothing.
    for (int i = 0; old && i < old->RootCount();) {
        Object* root = old->Root(i);
        if (root->KeptAcrossScenes() && !root->IsDestroyed())
            scene_->AdoptRoot(old->DetachRoot(root));
        else
            ++i;
    }
    old.reset();
    // The pointer may lead into the scene just deleted.
    pressedButton_ = nullptr;
    sceneStepped_ = false;
    for (const auto& l : sceneListeners_) l(name);
    SceneBuilder builder(*scene_, desc.file);
    for (const ObjectDesc& root : desc.roots) builder.Build(root, nullptr);
    LayoutCanvases();  // the new scene's UI has its screen positions from the start
    builder.BindAndCreate();
}

void Engine::RunPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(posted_->mutex);
        // The swap keeps the lock short and lets the tasks run without it. A task may therefore
        // post another without deadlock; that one lands in the emptied list and runs next frame.
        tasks.swap(posted_->tasks);
    }
    for (auto& task : tasks) task();
}

void Engine::PostToMainThread(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(posted_->mutex);
        posted_->tasks.push_back(std::move(task));
    }
    backend_.WakeLoop();
}

static bool StillRuns(const Behaviour* b) {
    return !b->GetObject().IsDestroyed() && b->GetObject().ActiveInHierarchy();
}

void Engine::RunBehaviourSteps() {
    // Both loops walk this one list, so a behaviour added during them waits for the next frame.
    // StillRuns() is asked again before each call, since an earlier hook may have destroyed or
    // deactivated the object.
    scene_->CollectBehaviours(behaviourScratch_);
    for (size_t i = 0; i < behaviourScratch_.size(); ++i) {
        Behaviour* b = behaviourScratch_[i];
        if (b->started_ || !StillRuns(b)) continue;
        b->started_ = true;
        b->Start();
    }
    for (size_t i = 0; i < behaviourScratch_.size(); ++i)
        if (StillRuns(behaviourScratch_[i])) behaviourScratch_[i]->Update();
}

void Engine::RunGuiPasses() {
    for (int pass = 0; pass < config_.guiPasses; ++pass) {
        // Collected afresh for each pass, which can bring in behaviours created during Update();
        // the started_ test keeps those out until their Start() has run.
        scene_->CollectBehaviours(behaviourScratch_);
        for (size_t i = 0; i < behaviourScratch_.size(); ++i) {
            Behaviour* b = behaviourScratch_[i];
            if (b->started_ && StillRuns(b)) b->OnGui();
        }
    }
}

void Engine::Render() {
    drawBuilder_.Build(*scene_, screen_, drawList_, HeldButton());
    drawList_.originX = screenOriginX_;
    drawList_.originY = screenOriginY_;
    drawList_.bleed = screenBleed_;
    for (Overlay* overlay : overlays_) overlay->Draw(drawList_);
    // The comparison is with the last list presented, not the last one built, so shown_ changes
    // only after a Present().
    presented_ = presentNext_ || suspension_.FirstFrameBack() || backend_.RedrawRequested() ||
                 !drawList_.SameDrawing(shown_);
    if (!presented_) return;
    backend_.Present(drawList_);
    shown_.CopyFrom(drawList_);
    presentNext_ = false;
}

// The drawable less the device's covered edges, then, where that is wider than the game's
// shape, a centred part of it; the covered edges are the area's bleed.
void Engine::TakeScreenArea() {
    const ScreenSize drawable = backend_.GetScreenSize();
    const ScreenInsets insets = backend_.SafeInsets();
    const int safeWidth = std::max(0, drawable.width - insets.left - insets.right);
    const int safeHeight = std::max(0, drawable.height - insets.top - insets.bottom);
    screen_ = {safeWidth, safeHeight};
    // For example, a 1200 by 850 drawable covered by 30 at the top and 20 at the bottom leaves
    // 1200 by 800. The width is cut to 800 * 0.75 = 600, the pillar is 300 and the origin (300,
    // 20).
    if (safeHeight > 0 && safeWidth > safeHeight * kWidestAspect)
        screen_.width = static_cast<int>(std::lround(safeHeight * kWidestAspect));
    const int pillar = (safeWidth - screen_.width) / 2;
    screenOriginX_ = insets.left + pillar;
    screenOriginY_ = insets.bottom;
    // With pillars the area no longer touches the covered side edges, so it has nothing to bleed
    // into there.
    screenBleed_ = {pillar > 0 ? 0 : insets.left, pillar > 0 ? 0 : insets.right, insets.top,
                    insets.bottom};
    input_.SetOrigin({static_cast<float>(screenOriginX_), static_cast<float>(screenOriginY_)});
}

// Screen-space canvases: centred on the screen, scaled from reference pixels.
void Engine::LayoutCanvases() {
    scene_->CollectActive(objectScratch_);
    for (Object* o : objectScratch_) {
        Canvas* c = o->GetCanvas();
        // A screen without area would give a scale of 0, by which layoutSize is divided below.
        if (!c || screen_.width <= 0 || screen_.height <= 0) continue;
        float sw = screen_.width / c->referenceSize.x, sh = screen_.height / c->referenceSize.y;
        // A weighted geometric mean: matchHeight 0 follows the width, 1 the height. With a 150 by
        // 800 reference on a 600 by 800 screen, sw is 4 and sh is 1; at 0.5 the scale is 2 and
        // layoutSize 300 by 400.
        float scale = std::pow(sw, 1 - c->matchHeight) * std::pow(sh, c->matchHeight);
        o->SetLocalPosition({screen_.width * 0.5f, screen_.height * 0.5f, 0});
        o->SetLocalRotation({});
        o->SetLocalScale({scale, scale, 1});
        c->layoutSize = {screen_.width / scale, screen_.height / scale};
    }
}

// A finger's reach on each side of a small button: twice the reach across at least.
float Engine::ShortestTouchSide() const { return 2 * config_.fingerReachPixels; }

// Follows the first touch only. A press is remembered when it begins and acts on release, provided
// the finger is then over the same button; a cancelled touch drops it.
void Engine::DispatchButtons() {
    if (input_.TouchCount() == 0) return;
    const Touch& touch = input_.GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        pressedButton_ = drawBuilder_.ButtonAt(*scene_, touch.position, ShortestTouchSide());
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        Object* pressed = pressedButton_;
        pressedButton_ = nullptr;
        if (!pressed || touch.phase == TouchPhase::Cancelled || pressed->IsDestroyed()) return;
        if (drawBuilder_.ButtonAt(*scene_, touch.position, ShortestTouchSide()) != pressed) return;
        PressButton(*pressed->GetButton());
    }
}

void Engine::PressButton(const UiButton& button) {
    if (!button.boundHandler || button.boundObject->IsDestroyed()) return;
    // A handler that returns false refused the press, so no sound is played.
    const bool acted = (*button.boundHandler)(button.argument);
    if (acted && audio_.Has(kButtonSound)) audio_.Play(kButtonSound);
}

// The button a press began on, while that finger is still down over it.
const Object* Engine::HeldButton() {
    if (!pressedButton_ || pressedButton_->IsDestroyed() || input_.TouchCount() == 0)
        return nullptr;
    const Touch& touch = input_.GetTouch(0);
    // Sliding off the button gives nullptr but leaves pressedButton_ set, so sliding back shows it
    // held again.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) return nullptr;
    return drawBuilder_.ButtonAt(*scene_, touch.position, ShortestTouchSide()) == pressedButton_
               ? pressedButton_
               : nullptr;
}

// Searches depth first and skips an inactive object with its whole subtree. The first camera met
// that is not main is kept in anyCamera, which MainCamera() falls back on when no main one is
// found.
static Object* FindMainCamera(Object* o, Object*& anyCamera) {
    if (!o->ActiveSelf()) return nullptr;
    if (Camera* c = o->GetCamera()) {
        if (c->isMain) return o;
        if (!anyCamera) anyCamera = o;
    }
    for (int i = 0; i < o->ChildCount(); ++i)
        if (Object* found = FindMainCamera(o->Child(i), anyCamera)) return found;
    return nullptr;
}

Object* Engine::MainCamera() const {
    Object* anyCamera = nullptr;
    for (int i = 0; i < scene_->RootCount(); ++i)
        if (Object* found = FindMainCamera(scene_->Root(i), anyCamera)) return found;
    return anyCamera;
}

bool Engine::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, unsigned mask) const {
    return hf::Raycast(*scene_, ray, maxDistance, hit, mask);
}

double Engine::SecondsUntilChange() {
    if (presented_ || !pendingScene_.empty() || input_.TouchCount() > 0) return 0;
    {
        std::lock_guard<std::mutex> lock(posted_->mutex);
        if (!posted_->tasks.empty()) return 0;
    }
    double quiet = Behaviour::kNoChange;
    for (const Overlay* overlay : overlays_) quiet = std::min(quiet, overlay->SecondsUntilChange());
    scene_->CollectBehaviours(behaviourScratch_);
    // A behaviour still waiting for its Start() counts as 0, since that call may change anything.
    // Otherwise the smallest answer wins: 2.5 from a behaviour and 0.8 from an overlay give 0.8.
    for (const Behaviour* b : behaviourScratch_)
        if (StillRuns(b)) quiet = std::min(quiet, b->started_ ? b->SecondsUntilChange() : 0);
    return std::max(quiet, 0.0);
}

void Engine::RemoveOverlay(Overlay* overlay) { std::erase(overlays_, overlay); }

bool Engine::Paused() const {
    for (const Overlay* overlay : overlays_)
        if (overlay->PausesGame()) return true;
    return false;
}

}  // namespace hf
