// Start-up by screen shape and difficulty, and the frame loop's step machine
// from the opening wait to the end of the completion sequence.
#include "PlayFixture.h"
#include "game/level/LevelTables.h"

namespace game::test {
namespace {

struct LayoutCase {
    hf::ScreenSize screen;
    int diff;
    float orthographicSize, scrOffsetY, scrExtOffsetY, panelFov;
};

class PlayScreenLayout : public PlayFixture, public ::testing::WithParamInterface<LayoutCase> {};

// 51 x 100 is a ratio of exactly 0.51 (wide); 74 x 100 leaves the panel's camera alone.
// (The cells here are stand-in images too small to leave any screen: PlayLayoutTest
// holds the camera against the drawn cells.)
TEST_P(PlayScreenLayout, CameraAndOffsetsFollowTheScreenAndDifficulty) {
    const LayoutCase& c = GetParam();
    StartLevel(c.diff, 0, c.screen);
    EXPECT_FLOAT_EQ(engine_->MainCamera()->GetCamera()->orthographicSize, c.orthographicSize);
    EXPECT_FLOAT_EQ(At("FinalPanel/ViewCamera").GetCamera()->fieldOfView, c.panelFov);
    // The first board cell (lowest row, leftmost) and piece 0's first tray outline cell.
    BoardModel level;
    ParseDefinition(level, LevelDefinition(c.diff, 0));
    IndexPieces(level);
    const Cell first = Board(level).FreeCells().front();
    const hf::Vec3 cell = At("FrameGroup").Child(0)->WorldPosition();
    EXPECT_NEAR(cell.x, 0.7f * first.col - 6.25f, 1e-5f);
    EXPECT_NEAR(cell.y, 1.2f * first.row + c.scrOffsetY, 1e-5f);
    const int tx = level.trayCol[0], ty = level.trayRow[0];
    const hf::Vec3 outline = At("FrameExtGroup/FrameExt0").Child(0)->WorldPosition();
    EXPECT_NEAR(outline.x, 0.6f * 0.7f * (tx - ty % 2) - 6.0f, 1e-5f);
    EXPECT_NEAR(outline.y, -1.2f * ty * 0.6f + c.scrExtOffsetY, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayScreenLayout,
                         ::testing::Values(LayoutCase{{1080, 2340}, 0, 13.5f, -3.0f, -0.9f, 60},
                                           LayoutCase{{1080, 2340}, 1, 14, -2.5f, -0.9f, 60},
                                           LayoutCase{{1080, 2520}, 1, 14, -2.5f, -0.9f, 60},
                                           LayoutCase{{50, 100}, 0, 13.5f, -3.0f, -0.9f, 60},
                                           LayoutCase{{50, 100}, 1, 14, -2.5f, -0.9f, 60},
                                           LayoutCase{{51, 100}, 0, 12, -3.0f, -1.5f, 60},
                                           LayoutCase{{51, 100}, 1, 14, -2.75f, -0.6f, 60},
                                           LayoutCase{{74, 100}, 0, 12, -3.0f, -1.5f, 60},
                                           LayoutCase{{75, 100}, 1, 14, -2.75f, -0.6f, 48}));

TEST_F(PlayFixture, HintsGrantedByDifficultyAndLevel) {
    struct Case {
        int diff, rel, hints;
    };
    for (Case c : {Case{0, 4, 3}, {0, 5, 2}, {1, 4, 2}, {1, 5, 1}}) {
        StartLevel(c.diff, c.rel);
        EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/PbHint/Text").GetText()->text,
                  std::to_string(c.hints))
            << c.diff << " " << c.rel;
        engine_.reset();
    }
}

TEST_F(PlayFixture, StartUpTakesTheNavigationStateAndClosesTheBanner) {
    StartLevel(1, 17);
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/LevelText").GetText()->text, "H:18");
    EXPECT_TRUE(StartScript::BannerViewCloseFlag);
    EXPECT_FALSE(engine_->GetInput().MultiTouchEnabled());
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_[0], "RateWH 0.46153846 1");
    EXPECT_EQ(log_[1], "InitMenuPanel ");
}

// Frame times of 1/16 s are exact, so the 0.2 s opening wait ends on the fourth step.
TEST_F(PlayFixture, ClockStartsAfterTheOpeningWaitAndOneFrame) {
    dt_ = 0.0625f;
    StartLevel(0, 0);
    Run(4);
    EXPECT_EQ(LogCount("Start"), 0);
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/TimeText").GetText()->text, "00:00");
    Run(1);
    EXPECT_EQ(LogCount("Start"), 1);
    Run(33);
    EXPECT_EQ(At("UiPanel/MenuPanel/Canvas/TimeText").GetText()->text, "00:02");
}

// A full board before the clock runs is registered in the frame after it starts,
// and its records are written one frame later. The board is filled by hand: no
// drop can fill it within the 0.2 s before the clock starts.
TEST_F(PlayFixture, CompletionWaitsForTheClock) {
    dt_ = 0.0625f;
    PlayScript& play = StartLevel(0, 0);
    play.completion.boardFull = true;
    Run(4);
    EXPECT_EQ(LogCount("Start"), 0);
    Run(1);
    EXPECT_EQ(LogCount("Start"), 1);
    Run(1);
    EXPECT_EQ(LogCount("Final 10000  0 0"), 0) << "registered in this frame";
    Run(1);
    EXPECT_EQ(LogCount("Final 10000  0 0"), 1);
}

// Registration, records one frame later, effects 0.5 s and the panel 1.25 s after the records.
TEST_F(PlayFixture, CompletionSequenceTiming) {
    dt_ = 0.0625f;
    StartRested(0, 0);
    PlayScript& play = Play();
    PlaceAllBut(3, 2);
    const hf::Vec3 finger =
        PickAndHoldAt(2, CellCentre(SolutionAnchor(2).first, SolutionAnchor(2).second));
    Touch(hf::InputEvent::Kind::FingerUp, finger);
    Run(1);
    // Read because the countdowns have no sign on screen in the frames that matter.
    const float coolDown = play.drag.touchLock;
    const float waited = play.clock.sinceStartUp;
    Run(1);
    EXPECT_EQ(play.drag.touchLock, coolDown) << "the registering frame runs no countdown";
    EXPECT_EQ(play.clock.sinceStartUp, waited);
    EXPECT_EQ(LogCount("Final 10000  0 0"), 0);
    Run(1);
    EXPECT_EQ(LogCount("Final 10000  0 0"), 1);
    EXPECT_TRUE(StartScript::BannerViewReloadFlag);
    EXPECT_EQ(engine_->GetPrefs().GetInt("RecordCount_0_0"), 1);
    Run(7);
    EXPECT_EQ(LogCount("SetFinalSpecialEffects 2"), 0);
    Run(1);
    EXPECT_EQ(LogCount("SetFinalSpecialEffects 2"), 1);
    Run(11);
    EXPECT_FALSE(At("FinalPanel").ActiveSelf());
    Run(1);
    EXPECT_TRUE(At("FinalPanel").ActiveSelf());
    Run(100);
    EXPECT_EQ(LogCount("Final 10000  0 0"), 1);
    EXPECT_EQ(engine_->GetPrefs().GetInt("RecordCount_0_0"), 1);
    EXPECT_EQ(engine_->GetPrefs().GetInt("RecordAllCount"), 1);
}

// Read and written because the time since start-up has no sign on screen after
// the first 3 s; the cap keeps a long play's float from growing for ever.
TEST_F(PlayFixture, StartWaitTimeStopsGrowingAtAThousand) {
    PlayScript& play = StartLevel(0, 0);
    play.clock.sinceStartUp = 999.99f;
    Run(1);
    const float stopped = play.clock.sinceStartUp;
    EXPECT_GE(stopped, 1000);
    Run(3);
    EXPECT_EQ(play.clock.sinceStartUp, stopped);
}

// The scene and templates as shipped, with the shipped images: every resource they name exists.
TEST_F(PlayFixture, TheShippedSceneLoadsWithItsImages) {
    hf::EngineConfig config;
    config.bootScene = "MainGame";
    config.assetDir = hf::PosixAssetDir();
    config.dataDir = root_ / "data";
    config.logToStderr = false;
    MenuScript::SelDiff = 1;
    MenuScript::SelLevel = 139;
    hf::Engine engine(backend_, config);
    engine.Boot();
    for (int i = 0; i < 3; ++i) engine.Frame(dt_);
    EXPECT_EQ(engine.CurrentScene().Find("UiPanel/MenuPanel/Canvas/LevelText")->GetText()->text,
              "H:140");
    for (int k = 1; k <= PlayScript::kColours; ++k)
        EXPECT_NO_THROW(
            engine.GetResources().LoadSprite("SpriteCubes/Hex/cube_" + std::to_string(k)));
    EXPECT_NO_THROW(engine.GetResources().LoadSprite("SpriteCubes/Hex/cube_light"));
}

}  // namespace
}  // namespace game::test
