// The engine: owns the scene, input, clocks, random stream, log, store and
// resources, and runs one frame at a time for whichever loop drives it (the
// desktop's while loop, the browser's main-loop callback, the headless runner).
//
// Frame(dt), which never blocks, in this order:
//   1. sample input (events from the backend), then UI buttons (a released
//      button's handler, then its sound: Audio.h)
//   2. Start() of behaviours not yet started, then Update() of every active behaviour
//   3. the GUI pass, guiPasses times
//   4. build the draw list, and present it unless it draws the same as the
//      last one presented (Backend.h's Present says when it must be anyway)
//   5. flush destroys, then a requested scene switch
// A switch builds the new scene from its file and runs Created() of its
// behaviours at once; Start() comes before their first Update(), next frame.
// While paused (a full-screen ad) or suspended (app in the background: what
// follows is Suspension.h's) a frame runs no step, no GUI pass and no input, and
// engine time stands still;
// only a scene switched to as the pause began still gets its first step (2,
// without input), so that what shows behind the ad is what the player returns to.
// The engine makes every sound of the SoundRegistry as it starts.
//
// The game's screen is the backend's drawable less the edges the device covers
// (Backend.h's SafeInsets), except where that is wider than kWidestAspect
// (width over height): then a centred area of that shape, the game made for
// portrait; input and the draw list are moved into it, and the draw list
// bleeds into the covered edges (DrawList.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Suspension.h"
#include "platform/input/Input.h"
#include "platform/math/Physics.h"
#include "platform/math/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"

namespace hf {

struct EngineConfig {
    std::string bootScene;
    std::filesystem::path dataDir;   // store and log; empty: the backend's default
    std::filesystem::path assetDir;  // empty: the backend's default
    std::string language;            // system language override; empty: the backend's
    uint64_t seed = 0;               // 0: seeded from the clock
    int guiPasses = 2;
    bool logToStderr = true;
    // How far, in screen pixels, a touch may land beside a small target and still
    // take it: a fingertip's slack where fingers play (the browser); 0 where only a
    // touch on a target takes it. A button's touch area is then at least twice as
    // wide and tall.
    float fingerReachPixels = 0;
    // The first screens, where the platform's own back (a phone's, a browser's)
    // leaves the app; in every other scene it is the game's Escape.
    std::set<std::string> rootScenes{};
    Log::Listener logListener;  // hears every log line, the engine's first included
};

// Draws on top of everything (the ad layer), and may claim input while it shows.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void Step(float dt, const Input& input) = 0;  // every frame, paused or not
    virtual void Draw(DrawList& list) = 0;
    virtual bool PausesGame() const = 0;
    // As Behaviour::SecondsUntilChange, for its steps and drawing.
    virtual double SecondsUntilChange() const { return 0; }
};

class Engine {
public:
    static constexpr float kWidestAspect = 0.75f;

    Engine(PlatformBackend& backend, EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Loads the boot scene. Call once before the first Frame().
    void Boot();
    void Frame(float dt);

    // Scenes. LoadScene takes effect at the end of the frame.
    Scene& CurrentScene() const { return *scene_; }
    void LoadScene(const std::string& name);
    void AddSceneListener(std::function<void(const std::string&)> l);

    // Time: frame time of this frame, engine time (seconds since start, the same all frame).
    float DeltaTime() const { return dt_; }
    double Time() const { return time_; }
    uint64_t FrameCount() const { return frameCount_; }

    Input& GetInput() { return input_; }
    Random& Rng() { return random_; }
    Log& GetLog() { return log_; }
    Prefs& GetPrefs() { return *prefs_; }
    Resources& GetResources() { return resources_; }
    Audio& GetAudio() { return audio_; }
    // The backend's file system, through which every file is read and written.
    FileSystem& Files() { return backend_.Files(); }
    // With dataDir and assetDir resolved.
    const EngineConfig& Config() const { return config_; }
    void SetGuiPasses(int n) { config_.guiPasses = n < 1 ? 1 : n; }

    ScreenSize Screen() const { return screen_; }
    int ScreenWidth() const { return screen_.width; }
    int ScreenHeight() const { return screen_.height; }
    // The system language as an enumeration name ("English", "ChineseSimplified", ...).
    const std::string& SystemLanguage() const { return language_; }

    // The current scene's main camera object, or nullptr.
    Object* MainCamera() const;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, unsigned mask = ~0u) const;

    // Ends the game after this frame. Where the platform cannot end the program
    // (PlatformBackend::CanQuit, a page) the request is logged and the game plays on.
    void Quit();
    bool QuitRequested() const { return quit_; }
    // One line for the player to paste or send (Backend.h's ShareText).
    void ShareText(const std::string& text) { backend_.ShareText(text); }

    void AddOverlay(Overlay* overlay) { overlays_.push_back(overlay); }
    void RemoveOverlay(Overlay* overlay);
    bool Paused() const;

    // Runs `task` on the main thread at the start of a later frame; callable from any thread.
    void PostToMainThread(std::function<void()> task);

    // The list the last frame built, presented or not.
    const DrawList& LastDrawList() const { return drawList_; }
    // Whether the last frame was handed to the backend's Present.
    bool LastFramePresented() const { return presented_; }
    // How long after the last frame the game, given no input, shows nothing
    // new and asks nothing of the platform: 0 after a frame that presented
    // something, with a finger down, a task posted or a scene switch due;
    // else the least any behaviour or overlay expects (kNoChange: none). A
    // loop may then wait that long, or until input, before its next frame,
    // and must then run the frames it skipped, at its steady frame time, so
    // that engine time and every step come out as a steady loop's.
    double SecondsUntilChange();

private:
    void RunPostedTasks();
    void DispatchButtons();
    float ShortestTouchSide() const;
    void PressButton(const UiButton& button);
    const Object* HeldButton();
    // One frame of the scene's steps: its behaviours' and, `withInput`, buttons and GUI passes.
    void StepScene(float dt, bool withInput);
    void RunBehaviourSteps();
    void RunGuiPasses();
    void Render();
    void SwitchSceneIfRequested();
    void LayoutCanvases();
    void TakeScreenArea();

    PlatformBackend& backend_;
    EngineConfig config_;
    Log log_;
    Audio audio_;
    Resources resources_;
    std::unique_ptr<Prefs> prefs_;
    Input input_;
    Suspension suspension_{backend_, input_, audio_};
    Random random_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::vector<std::function<void(const std::string&)>> sceneListeners_;
    std::vector<Overlay*> overlays_;
    ScreenSize screen_;
    int screenOriginX_ = 0, screenOriginY_ = 0;  // the area's corner in the drawable
    ScreenInsets screenBleed_;
    std::string language_;
    float dt_ = 0;
    double time_ = 0;
    uint64_t frameCount_ = 0;
    bool quit_ = false;
    bool sceneStepped_ = false;  // the current scene has run its first step
    DrawList drawList_;
    DrawList shown_;  // the last list presented
    bool presented_ = false;
    bool presentNext_ = true;  // the first frame
    DrawListBuilder drawBuilder_;
    std::vector<Behaviour*> behaviourScratch_;
    std::vector<Object*> objectScratch_;
    Object* pressedButton_ = nullptr;
    struct PostedTasks;
    std::unique_ptr<PostedTasks> posted_;
};

}  // namespace hf
