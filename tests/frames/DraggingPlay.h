// The shipped play scene on its first level, played on a given backend, with
// piece 0 picked up and carried about by the finger (or the mouse), and
// frames run one at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/GameBehaviours.h"
#include "game/frontend/NavigationState.h"
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/math/CameraMath.h"
#include "platform/scene/Object.h"
#include "support/ScratchFolder.h"

namespace hf::test {

class DraggingPlay {
public:
    // Moves the finger to `at` (screen pixels, y up) before the next frame.
    using Move = std::function<void(Engine&, InputEvent::Kind, Vec2 at)>;

    // `folder` names the data folder (a new one, removed afterwards).
    DraggingPlay(PlatformBackend& backend, const std::string& folder, Move move)
        : folder_(folder), engine_(backend, Config(folder_.Path())), move_(std::move(move)) {
        game::RegisterGameBehaviours();
        game::navigationState.Reset();
        engine_.Boot();
        Frames(100);
        Vec3 anchor =
            engine_.CurrentScene().Find("MastCubesGroup/MastCube0")->Child(0)->WorldPosition();
        Vec3 s = WorldToScreenPoint(*engine_.MainCamera(), engine_.Screen(), anchor);
        start_ = {s.x, s.y};
        move_(engine_, InputEvent::Kind::FingerDown, start_);
        engine_.Frame(kNominalFrameTime);
    }
    // Piece 0 is still held: it stands at the dragged pieces' depth.
    bool Dragging() {
        return engine_.CurrentScene().Find("MastCubesGroup/MastCube0")->WorldPosition().z == -1;
    }
    std::string ClockText() {
        return engine_.CurrentScene().Find("UiPanel/MenuPanel/Canvas/TimeText")->GetText()->text;
    }
    Engine& GetEngine() { return engine_; }
    void Frames(int n, float dt = kNominalFrameTime) {
        for (int i = 0; i < n; ++i) engine_.Frame(dt);
    }
    // Frames with the piece carried along a zigzag of kZigzag steps, one step a frame.
    void DragFrames(int n, float dt = kNominalFrameTime) {
        for (int i = 0; i < n; ++i, ++step_) {
            float phase = static_cast<float>(step_ % kZigzag) / kZigzag;
            float up = (phase < 0.5f ? phase : 1 - phase) * engine_.ScreenHeight() * 0.4f;
            move_(engine_, InputEvent::Kind::FingerMove, {start_.x + up * 0.3f, start_.y + up});
            engine_.Frame(dt);
        }
    }
    static constexpr int kZigzag = 40;

private:
    static EngineConfig Config(const std::filesystem::path& dataDir) {
        EngineConfig config;
        config.bootScene = "MainGame";
        config.dataDir = dataDir;
        config.logToStderr = false;
        config.seed = 1;
        return config;
    }

    ScratchFolder folder_;
    Engine engine_;
    Move move_;
    Vec2 start_;
    int step_ = 0;
};

}  // namespace hf::test
