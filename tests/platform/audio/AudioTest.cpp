// The engine's audio over the headless backend's recorder: sounds made as the
// engine starts, played by name, silent while switched off or in the
// background, and a UI button heard after its handler.
#include "../EngineFixture.h"
#include "platform/audio/Audio.h"

namespace hf::test {
namespace {

// Its buttons press a plain handler, one that refuses every press, and the audio switch.
class AudioPanel : public Behaviour {
public:
    void RegisterHandlers(HandlerTable& h) override {
        h.Add("OnPress", [](int) { return true; });
        h.Add("OnRefuse", [](int) { return false; });
        h.Add("OnSwitch", [this](int) {
            Audio& audio = GetEngine().GetAudio();
            audio.SetEnabled(!audio.Enabled());
            return true;
        });
    }
};

class AudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BehaviourRegistry::Global().Register<AudioPanel>("AudioPanel");
        SoundRegistry& sounds = SoundRegistry::Global();
        sounds.Register("tick", [] { return std::vector<float>(10, 0.1f); });
        sounds.Register("chime", [] { return std::vector<float>(20, 0.2f); });
        sounds.Register(kButtonSound, [] { return std::vector<float>(5, 0.1f); });
        // "press" centred at (540, 585), "refuse" at (540, 1170), "switch" at (540, 1755),
        // on a 1080 x 2340 screen.
        WriteScene("Panel", R"(object panel
  behaviour AudioPanel
object Canvas
  canvas ref=1080,2340 match=0
  object press
    rect anchor=0.5,0.25 size=400,200
    button target=panel handler=OnPress
  object refuse
    rect anchor=0.5,0.5 size=400,200
    button target=panel handler=OnRefuse
  object switch
    rect anchor=0.5,0.75 size=400,200
    button target=panel handler=OnSwitch
)");
        Start("Panel");
        Frames(1);
    }
    Audio& GetAudio() { return engine_->GetAudio(); }
    const RecordingAudio& Recorder() { return backend_.Recorder(); }
    void Tap(float x, float y) {
        Push(InputEvent::Kind::FingerDown, x, y);
        Frames(1);
        Push(InputEvent::Kind::FingerUp, x, y);
        Frames(1);
    }
    using Names = std::vector<std::string>;
};

// The first frame waits for no sound: they are made one a frame after it, or
// at once when one is played before its turn.
TEST_F(AudioTest, RegisteredSoundsAreMadeOneAFrameOrWhenFirstPlayed) {
    EXPECT_EQ(Recorder().SampleCount(kButtonSound), 5u) << "the first frame made one";
    EXPECT_EQ(Recorder().SampleCount("tick"), 0u);
    EXPECT_TRUE(GetAudio().Has("tick"));
    EXPECT_FALSE(GetAudio().Has("nothing"));
    GetAudio().Play("tick");
    EXPECT_EQ(Recorder().SampleCount("tick"), 10u);
    EXPECT_EQ(Recorder().Played(), (Names{"tick"}));
    Frames(1);
    EXPECT_EQ(Recorder().SampleCount("chime"), 20u);
}

TEST_F(AudioTest, SoundsPlayByNameEachTimeTheyAreAskedFor) {
    GetAudio().Play("tick");
    GetAudio().Play("chime");
    GetAudio().Play("tick");
    GetAudio().Vibrate(12);
    EXPECT_EQ(Recorder().Played(), (Names{"tick", "chime", "tick"}));
    EXPECT_EQ(Recorder().Vibrations(), std::vector<int>{12});
}

TEST_F(AudioTest, ANameNeverMadeIsLoggedOnceAndPlaysNothing) {
    GetAudio().Play("missing");
    GetAudio().Play("missing");
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "audio: no sound named \"missing\""), 1);
}

TEST_F(AudioTest, SwitchedOffItStopsWhatSoundsAndStaysSilentUntilSwitchedOn) {
    GetAudio().SetEnabled(false);
    GetAudio().SetEnabled(false);
    EXPECT_EQ(Recorder().Stops(), 1);
    GetAudio().Play("tick");
    GetAudio().Vibrate(12);
    Tap(540, 585);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(Recorder().Vibrations().empty());
    GetAudio().SetEnabled(true);
    GetAudio().Play("chime");
    EXPECT_EQ(Recorder().Played(), Names{"chime"});
}

// From the frame that sees the app leave to the first one back.
TEST_F(AudioTest, InTheBackgroundNothingSoundsOrVibrates) {
    backend_.SetSuspended(true);
    Frames(1);
    GetAudio().Play("tick");
    GetAudio().Vibrate(12);
    Tap(540, 585);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(Recorder().Vibrations().empty());
    backend_.SetSuspended(false);
    Frames(1);
    GetAudio().Play("tick");
    EXPECT_EQ(Recorder().Played(), Names{"tick"});
}

// A press the handler refuses is silent; the switch turned off is not heard, turned on again it is.
TEST_F(AudioTest, AButtonIsHeardRightAfterItsHandlerOnlyWhenItActs) {
    Tap(540, 585);
    EXPECT_EQ(Recorder().Played(), Names{kButtonSound});
    Tap(540, 1170);
    EXPECT_EQ(Recorder().Played(), Names{kButtonSound});
    Tap(540, 1755);
    EXPECT_FALSE(GetAudio().Enabled());
    EXPECT_EQ(Recorder().Played(), Names{kButtonSound});
    Tap(540, 1755);
    EXPECT_TRUE(GetAudio().Enabled());
    EXPECT_EQ(Recorder().Played(), (Names{kButtonSound, kButtonSound}));
}

}  // namespace
}  // namespace hf::test
