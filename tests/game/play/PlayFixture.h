// The play scene as shipped, over stand-in images: a test stages the real
// "MainGame" scene and cell templates into its asset folder, with a
// placeholder for every image they and the controller name, starts a level and
// plays it with touches at the screen points of the pieces' cells.
#pragma once

#include <string>

#include "../GameFixture.h"
#include "../level/FixtureBoard.h"
#include "game/level/LevelTables.h"
#include "game/play/PlayScript.h"
#include "platform/math/CameraMath.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/store/Prefs.h"
#include "support/ExpectNear.h"

namespace game::test {

// The play HUD's canvas, under which its labels and buttons live.
inline const std::string kHudCanvas = "UiPanel/MenuPanel/Canvas";

using hf::test::Near;

// A board of the test's own: it plays `Definition` instead of a built-in level.
class FixturePlayScript : public PlayScript {
public:
    inline static std::string Definition;

protected:
    std::string_view DefinitionOf(int) const override { return Definition; }
};

// The board of a definition, every cell free: where its pieces lie in the solution.
inline Board BoardOf(std::string_view definition) {
    BoardModel level;
    ParseDefinition(level, definition);
    IndexPieces(level);
    return Board(level);
}

// Stages the play scene and its cell templates; `controller` replaces the scene's behaviour.
inline void StagePlayAssets(const std::filesystem::path& assets,
                            const std::string& controller = "PlayScript") {
    StageShippedFile(assets, "scenes/MainGame.scene", [&](std::string s) {
        return std::regex_replace(s, std::regex("behaviour PlayScript"), "behaviour " + controller);
    });
    for (const char* file : {"SpriteCubes/Hex/HexFrame.tpl", "SpriteCubes/Hex/cube_0.tpl",
                             "SpriteCubes/Hex/HexExtFrame.tpl"})
        StageShippedFile(assets, file);
    for (int i = 1; i <= PlayScript::kColours; ++i)
        WritePlaceholder(assets, "SpriteCubes/Hex/cube_" + std::to_string(i));
    WritePlaceholder(assets, "SpriteCubes/Hex/cube_light");
    WritePlaceholder(assets, "SpriteCubes/Hex/cube_halo");
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes/Level.scene") << "object LevelRoot\n";
}

// The layout the play scene takes for the engine's screen and the chosen difficulty.
inline PlayLayout LayoutShown(const hf::Engine& engine) {
    const hf::ScreenSize s = engine.Screen();
    return LayoutFor(static_cast<float>(s.width) / static_cast<float>(s.height),
                     MenuScript::SelDiff);
}

// The piece whose cell the scene shows at board size on a board cell, or -1:
// the number ending the name of its group under "MastCubesGroup".
inline int ShownPieceOn(hf::Engine& engine, Cell cell) {
    const Lattice lattice = LayoutShown(engine).lattice;
    const hf::Object& pieces = *engine.CurrentScene().FindByName("MastCubesGroup");
    for (int k = 0; k < pieces.ChildCount(); ++k) {
        const hf::Object& group = *pieces.Child(k);
        if (group.LocalScale().x != 1) continue;
        for (int i = 0; i < group.ChildCount(); ++i) {
            const hf::Vec3 w = group.Child(i)->WorldPosition();
            if (lattice.CellAt({w.x, w.y}) == cell) return std::stoi(group.Name().substr(8));
        }
    }
    return -1;
}

// The level in play as its definition gives it, every cell free: the one the
// navigation state chose, or the fixture's own board.
inline Board SolutionInPlay(hf::Engine& engine) {
    const hf::Object& control = *engine.CurrentScene().Find("PlayControl");
    if (control.GetBehaviour<FixturePlayScript>()) return BoardOf(FixturePlayScript::Definition);
    return BoardOf(LevelDefinition(MenuScript::SelDiff, MenuScript::SelLevel));
}

// Where piece k's anchor lies in the solution, as (row, column).
inline std::pair<int, int> SolutionAnchorOf(hf::Engine& engine, int k) {
    const Cell anchor = SolutionInPlay(engine).SolutionOf(k).front();
    return {anchor.row, anchor.col};
}

// Piece k's group, "MastCube" + k under "MastCubesGroup".
inline hf::Object& PieceGroup(hf::Engine& engine, int k) {
    return *engine.CurrentScene().Find("MastCubesGroup/MastCube" + std::to_string(k));
}

class PlayFixture : public GameFixture {
protected:
    static constexpr int kRiseFrames = 100;   // the start effect has put every piece in place
    static constexpr int kReleaseFrames = 6;  // the release cool-down has run out

    float dt_ = 1.0f / 60;  // the frame time of Run

    void Run(int frames) { Frames(frames, dt_); }
    // Stores values before the game starts, as an earlier run left them.
    void Seed(std::initializer_list<std::pair<const char*, float>> floats,
              std::initializer_list<std::pair<const char*, int>> ints = {}) {
        hf::Prefs prefs(root_ / "data", hf::PosixFiles());
        for (auto& [key, value] : floats) prefs.SetFloat(key, value);
        for (auto& [key, value] : ints) prefs.SetInt(key, value);
    }

    void SetUp() override {
        GameFixture::SetUp();
        hf::BehaviourRegistry::Global().Register<FixturePlayScript>("FixturePlayScript");
    }

    // Starts level `rel` of difficulty `diff` and runs its first frame.
    PlayScript& StartLevel(int diff, int rel, hf::ScreenSize screen = {1080, 2340},
                           int guiPasses = 2, const std::string& controller = "PlayScript") {
        StagePlayAssets(root_ / "assets", controller);
        backend_.SetScreenSize(screen);
        MenuScript::SelDiff = diff;
        MenuScript::SelLevel = rel;
        Start("MainGame", guiPasses);
        Run(1);
        return Play();
    }
    PlayScript& StartFixtureBoard(int guiPasses = 2) {
        FixturePlayScript::Definition = kFixtureBoard;
        return StartLevel(0, 7, {1080, 2340}, guiPasses, "FixturePlayScript");
    }
    PlayScript& StartFixtureRested(int guiPasses = 2) {
        StartFixtureBoard(guiPasses);
        Run(kRiseFrames);
        return Play();
    }
    // A level played through its opening: the clock runs and the pieces rest in the tray.
    PlayScript& StartRested(int diff, int rel, int guiPasses = 2) {
        StartLevel(diff, rel, {1080, 2340}, guiPasses);
        Run(kRiseFrames);
        return Play();
    }

    PlayScript& Play() {
        return *engine_->CurrentScene().Find("PlayControl")->GetBehaviour<PlayScript>();
    }
    hf::Object& Group(int k) { return PieceGroup(*engine_, k); }
    // The board cell the scene shows at (row, col), or nullptr.
    hf::Object* BoardCellAt(int row, int col) {
        const Lattice lattice = LayoutShown(*engine_).lattice;
        hf::Object& cells = At("FrameGroup");
        for (int i = 0; i < cells.ChildCount(); ++i) {
            const hf::Vec3 p = cells.Child(i)->LocalPosition();
            if (lattice.CellAt({p.x, p.y}) == Cell{row, col}) return cells.Child(i);
        }
        return nullptr;
    }
    // The piece cell that belongs on solution cell (row, col): its piece's
    // cells come in the order of the solution's.
    hf::Object& SolutionCell(int row, int col) {
        const Board solution = Solution();
        for (int k = 0; k < solution.PieceCount(); ++k) {
            const Cells& cells = solution.SolutionOf(k);
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == Cell{row, col}) return *Group(k).Child(static_cast<int>(i));
        }
        throw std::runtime_error("no piece cell at " + std::to_string(row) + "," +
                                 std::to_string(col));
    }
    hf::Object& Outline(int k) { return At("FrameExtGroup/FrameExt" + std::to_string(k)); }
    // The level in play as its definition gives it, every cell free.
    Board Solution() { return SolutionInPlay(*engine_); }
    hf::Vec3 Anchor(int k) { return Group(k).Child(0)->WorldPosition(); }

    hf::Vec2 ScreenOf(hf::Vec3 world) {
        hf::Vec3 s = hf::WorldToScreenPoint(*engine_->MainCamera(), engine_->Screen(), world);
        return {s.x, s.y};
    }
    void Touch(hf::InputEvent::Kind kind, hf::Vec3 world, int finger = 0) {
        hf::Vec2 s = ScreenOf(world);
        Push(kind, s.x, s.y, finger);
    }

    // The board position of a cell's centre.
    hf::Vec3 CellCentre(int row, int col) {
        const hf::Vec2 c = LayoutShown(*engine_).lattice.CentreOf({row, col});
        return {c.x, c.y, 0};
    }
    // Where the finger goes so that piece k, dragged at board size, has its anchor cell at `at`.
    hf::Vec3 FingerFor(int k, hf::Vec3 at) {
        hf::Vec3 local = Group(k).Child(0)->LocalPosition();
        return {at.x - local.x, at.y - local.y - LayoutShown(*engine_).dragLift, 0};
    }
    std::pair<int, int> SolutionAnchor(int k) { return SolutionAnchorOf(*engine_, k); }

    // Picks piece k at its anchor cell and drags it until its anchor is over
    // `at`, keeping the finger down; returns where the finger is.
    hf::Vec3 PickAndHoldAt(int k, hf::Vec3 at) {
        Touch(hf::InputEvent::Kind::FingerDown, Anchor(k));
        Run(1);
        hf::Vec3 finger = FingerFor(k, at);
        for (int i = 0; i < 3; ++i) {
            Touch(hf::InputEvent::Kind::FingerMove, finger);
            Run(1);
        }
        return finger;
    }
    // Lets go, then waits out the release cool-down.
    void ReleaseAt(hf::Vec3 finger) {
        Touch(hf::InputEvent::Kind::FingerUp, finger);
        Run(1 + kReleaseFrames);
    }
    void DragAnchorTo(int k, hf::Vec3 at) { ReleaseAt(PickAndHoldAt(k, at)); }
    void DragToCell(int k, int row, int col) { DragAnchorTo(k, CellCentre(row, col)); }
    void DragToSolution(int k) {
        auto [row, col] = SolutionAnchor(k);
        DragToCell(k, row, col);
    }
    // Every piece but `except` onto its solution place.
    void PlaceAllBut(int pieces, int except) {
        for (int k = 0; k < pieces; ++k)
            if (k != except) DragToSolution(k);
    }
    int ShownPieceAt(int row, int col) { return ShownPieceOn(*engine_, {row, col}); }
    // The board cells marked as covered by piece k. The marks are seen only
    // through later drops; a stale one shows as a drop refused much later.
    int Marks(int k) {
        int n = 0;
        for (int row = 0; row < BoardModel::kGrid; ++row)
            for (int col = 0; col < BoardModel::kGrid; ++col)
                n += Play().board.CoveredBy({row, col}) == k;
        return n;
    }
    int PieceCount() {
        int n = 0;
        while (n < PlayScript::kSlots && Group(n).ChildCount() > 0) ++n;
        return n;
    }
    int LogCount(const std::string& line) const {
        return static_cast<int>(std::count(log_.begin(), log_.end(), line));
    }
};

}  // namespace game::test
