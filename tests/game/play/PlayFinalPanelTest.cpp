// The completion panel: what it shows, its three buttons picked through the
// panel's camera, their cool-down, and leaving the play scene with Escape or
// the HUD's back button.
#include "PlayFixture.h"
#include "game/records/RecordKeys.h"

namespace game::test {
namespace {

using Kind = hf::InputEvent::Kind;

const std::string kHud = "UiPanel/MenuPanel/Canvas";
constexpr int kPanelFrames = 90;  // from the winning drop until the panel shows

class PlayFinalPanel : public PlayFixture {
protected:
    void CompleteFixtureBoard(int guiPasses = 2) {
        StartFixtureRested(guiPasses);
        PlaceAllBut(5, -1);
        Run(kPanelFrames);
    }
    hf::Vec3 OnPanelScreen(const std::string& button) {
        return hf::WorldToScreenPoint(At("FinalPanel/ViewCamera"), engine_->Screen(),
                                      At(button).WorldPosition());
    }
    void Press(const std::string& button) {
        const hf::Vec3 s = OnPanelScreen(button);
        Push(Kind::FingerDown, s.x, s.y);
        Run(1);
        Push(Kind::FingerUp, s.x, s.y);
        Run(1);
    }
    std::string SceneName() const { return engine_->CurrentScene().Name(); }
    // A press and release on a HUD element (its world position is its screen centre).
    void TapHud(const std::string& element) {
        const hf::Vec3 p = At(kHud + "/" + element).WorldPosition();
        Push(Kind::FingerDown, p.x, p.y);
        Run(1);
        Push(Kind::FingerUp, p.x, p.y);
        Run(1);
    }
};

TEST_F(PlayFinalPanel, ShowsTheFrozenClockAndTheNewBest) {
    CompleteFixtureBoard();
    ASSERT_TRUE(At("FinalPanel").ActiveSelf());
    const std::string clock = At(kHud + "/TimeText").GetText()->text;
    const float played = engine_->GetPrefs().GetFloat("RecordTime_0_7");
    EXPECT_GT(played, 1);
    EXPECT_EQ(clock, PlayScript::FormatClock(played));
    EXPECT_EQ(At("FinalPanel/TimeText").GetText3D()->text, clock);
    EXPECT_EQ(At("FinalPanel/BestText").GetText3D()->text, clock);
    EXPECT_FALSE(At("FinalPanel/NewBest").ActiveSelf()) << "a first win sets no new best";
    EXPECT_TRUE(At("FinalPanel/FinalGroup").ActiveSelf());
    EXPECT_FALSE(At("FinalPanel/FinalGroup0").ActiveSelf());
    Run(200);
    EXPECT_EQ(At(kHud + "/TimeText").GetText()->text, clock);
}

// The fixture board takes a few seconds to fill: a best of 500 s falls, one of 1 s stands.
TEST_F(PlayFinalPanel, MarksABeatenBestTime) {
    for (auto [record, beaten] : {std::pair{500.0f, true}, {1.0f, false}}) {
        SCOPED_TRACE(record);
        engine_.reset();
        Seed({{"RecordTime_0_7", record}});
        StartFixtureRested();
        PlaceAllBut(5, -1);
        Run(kPanelFrames);
        ASSERT_TRUE(At("FinalPanel").ActiveSelf());
        EXPECT_EQ(At("FinalPanel/NewBest").ActiveSelf(), beaten);
    }
}

// Another copy of the game won while this one played (a second browser tab, merged
// into the store): the completion counts on top of the store as it is then.
TEST_F(PlayFinalPanel, CountsOnTopOfTheStoreAsItIsAtCompletion) {
    StartFixtureRested();
    hf::Prefs& prefs = engine_->GetPrefs();
    const int diff = MenuScript::SelDiff, level = MenuScript::SelLevel;
    prefs.SetInt(records::kRecordAllCountKey, 9);
    prefs.SetInt(records::RecordCountKey(diff, level), 4);
    prefs.SetFloat(records::RecordTimeKey(diff, level), 1.0f);
    PlaceAllBut(5, -1);
    Run(kPanelFrames);
    // Read because the clock's label shows whole seconds: the stored 1 s must be the better time.
    ASSERT_GT(Play().clock.elapsed, 1);
    EXPECT_EQ(prefs.GetInt(records::kRecordAllCountKey), 10);
    EXPECT_EQ(prefs.GetInt(records::RecordCountKey(diff, level)), 5);
    EXPECT_EQ(prefs.GetFloat(records::RecordTimeKey(diff, level)), 1.0f)
        << "the better time stands";
    EXPECT_FALSE(At("FinalPanel/NewBest").ActiveSelf());
}

// Three GUI passes see the same began phase; the button's cool-down lets one act.
TEST_F(PlayFinalPanel, NextPlaysTheFollowingLevelOnce) {
    CompleteFixtureBoard(3);
    Press("FinalPanel/FinalGroup/done_next");
    EXPECT_EQ(LogCount("PhysicsView done_next"), 3);
    EXPECT_EQ(TimesHeard(hf::kButtonSound), 1);
    EXPECT_EQ(MenuScript::SelLevel, 8);
    EXPECT_EQ(SceneName(), "MainGame");
    EXPECT_EQ(At(kHud + "/LevelText").GetText()->text, "E:9");
}

TEST_F(PlayFinalPanel, AgainReplaysAndHomeLeaves) {
    CompleteFixtureBoard();
    Press("FinalPanel/FinalGroup/done_again");
    EXPECT_EQ(SceneName(), "MainGame");
    EXPECT_FALSE(At("FinalPanel").ActiveSelf()) << "a fresh play";
    EXPECT_EQ(At(kHud + "/LevelText").GetText()->text, "E:8");
    EXPECT_EQ(MenuScript::SelLevel, 7);
    engine_.reset();
    CompleteFixtureBoard();
    Press("FinalPanel/FinalGroup/done_home");
    EXPECT_EQ(SceneName(), "Level");
    EXPECT_EQ(MenuScript::SelLevel, 7);
}

TEST_F(PlayFixture, NextAdvancesThroughTheDifficulty) {
    struct Case {
        int rel, next;
        const char* scene;
    };
    for (Case c : {Case{49, 50, "MainGame"}, {138, 139, "MainGame"}, {139, 0, "Level"}}) {
        PlayScript& play = StartLevel(0, c.rel);
        Run(30);  // the buttons' lock at start-up runs out
        play.OnButtonNext();
        Run(1);
        EXPECT_EQ(MenuScript::SelLevel, c.next) << c.rel;
        EXPECT_EQ(engine_->CurrentScene().Name(), c.scene) << c.rel;
        EXPECT_EQ(LogCount("GUI Run to menu"), c.rel == 139 ? 1 : 0);
        engine_.reset();
        log_.clear();
    }
}

TEST_F(PlayFixture, TheLastLevelKeepsOnlyHomeAndAgain) {
    StartLevel(1, 139);
    EXPECT_FALSE(At("FinalPanel/FinalGroup").ActiveSelf());
    EXPECT_TRUE(At("FinalPanel/FinalGroup0").ActiveSelf());
    EXPECT_FALSE(At("FinalPanel").ActiveSelf());
}

// A hint blocks the buttons for 3.75 s, even once the panel is up.
TEST_F(PlayFinalPanel, AHintJustBeforeTheEndBlocksTheButtons) {
    PlayScript& play = StartFixtureRested();
    PlaceAllBut(5, 4);
    Run(100);
    ASSERT_TRUE(play.OnButtonHint());
    DragToSolution(4);
    Run(kPanelFrames);
    ASSERT_TRUE(At("FinalPanel").ActiveSelf());
    Press("FinalPanel/FinalGroup/done_home");
    EXPECT_EQ(SceneName(), "MainGame");
    Run(150);
    Press("FinalPanel/FinalGroup/done_home");
    EXPECT_EQ(SceneName(), "Level");
}

// Only a touch that begins counts; the panel is hidden until it shows.
TEST_F(PlayFinalPanel, ATouchAlreadyDownPressesNothing) {
    StartFixtureRested();
    PlaceAllBut(5, -1);
    const hf::Vec3 s = OnPanelScreen("FinalPanel/FinalGroup/done_again");
    Push(Kind::FingerDown, s.x, s.y);
    Run(kPanelFrames);
    ASSERT_TRUE(At("FinalPanel").ActiveSelf());
    Push(Kind::FingerMove, s.x + 1, s.y);
    Run(1);
    Push(Kind::FingerUp, s.x + 1, s.y);
    Run(1);
    EXPECT_EQ(LogCount("PhysicsView done_again"), 0);
    EXPECT_EQ(SceneName(), "MainGame");
    Press("FinalPanel/FinalGroup/done_again");
    EXPECT_EQ(LogCount("PhysicsView done_again"), 2);
}

// One piece short of the win, Escape and the back button leave the same way.
TEST_F(PlayFinalPanel, EscapeAndTheBackButtonLeaveWithoutARecord) {
    for (bool button : {false, true}) {
        SCOPED_TRACE(button ? "back button" : "Escape");
        engine_.reset();
        StartFixtureRested();
        PlaceAllBut(5, 4);
        const size_t before = log_.size();
        if (button) {
            TapHud("PbBack");
        } else {
            Push(Kind::EscapeDown, 0, 0);
            Run(1);
        }
        EXPECT_EQ(SceneName(), "Level");
        for (size_t i = before; i < log_.size(); ++i)
            EXPECT_NE(log_[i].rfind("Physics", 0), 0u) << "the tap picked " << log_[i];
        EXPECT_EQ(engine_->GetPrefs().GetInt("RecordCount_0_7"), 0);
        EXPECT_EQ(engine_->GetPrefs().GetInt("RecordAllCount"), 0);
        EXPECT_EQ(engine_->GetPrefs().GetInt("RunMaxLevel_0"), 0);
    }
}

TEST_F(PlayFinalPanel, TheBackButtonLeavesTheCompletionPanelToo) {
    CompleteFixtureBoard();
    ASSERT_TRUE(At("FinalPanel").ActiveSelf());
    TapHud("PbBack");
    EXPECT_EQ(SceneName(), "Level");
    EXPECT_EQ(engine_->GetPrefs().GetInt("RecordCount_0_7"), 1);
}

}  // namespace
}  // namespace game::test
