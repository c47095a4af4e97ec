// The frame loop: hook order, GUI passes, deferred destroys, suspended
// frames, scene switches, objects kept across switches and UI buttons.
#include <algorithm>

#include "../EngineFixture.h"

namespace hf::test {
namespace {

// One log shared by the recording behaviours here, so the order of its entries across objects is
// the order in which the engine called their hooks. Being global, it outlives a test, and the
// fixture has to empty it before each one.
std::vector<std::string> g_events;

// Records its hooks as "name:Hook" and acts on a few commands set by the test.
class Recorder : public Behaviour {
public:
    void Created() override { Note("Created"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (spawnOnUpdate) {
            // Cleared before the child is made, so setting the flag once gives one child rather
            // than one a frame.
            spawnOnUpdate = false;
            GetEngine().CurrentScene().Instantiate("Templates/Child", &GetObject());
        }
    }
    void OnGui() override { Note("Gui"); }
    void RegisterHandlers(HandlerTable& h) override {
        // The comma expression notes the press first and then yields true, which tells the caller
        // that the press was acted on. The button's argument ends up in the entry: arg=7 is noted
        // as "Press7".
        h.Add("OnPress", [this](int arg) { return Note("Press" + std::to_string(arg)), true; });
    }
    void Note(const std::string& what) { g_events.push_back(GetObject().Name() + ":" + what); }
    bool spawnOnUpdate = false;
};

// Notes touch 0's phase and the frame's key-downs in every GUI pass.
class InputWatcher : public Behaviour {
public:
    // Adds one string per pass: the phase number of touch 0, or "-" without a touch, then "P" and
    // "E" for the key-downs. A finger and the escape key going down in the same frame give "0PE".
    // GetTouch(0) is asked for only when there is a touch.
    void OnGui() override {
        const Input& in = GetEngine().GetInput();
        std::string seen =
            in.TouchCount() ? std::to_string(static_cast<int>(in.GetTouch(0).phase)) : "-";
        if (in.PrimaryButtonDown()) seen += "P";
        if (in.EscapeDown()) seen += "E";
        g_events.push_back(seen);
    }
};

class Keeper : public Behaviour {
public:
    // Created runs while the scene is being built, before its first frame, so the object is
    // already marked by the time a scene switch can happen.
    void Created() override { GetObject().KeepAcrossScenes(); }
    void Update() override { g_events.push_back("keeper:Update"); }
};

// Gives each test an empty log and the registered behaviours, but starts no scene: a test writes
// its own scenes and then calls Start. The behaviours have to be registered by then, as scene
// files refer to them by name.
class FrameLoopTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events.clear();
        BehaviourRegistry::Global().Register<Recorder>("Recorder");
        BehaviourRegistry::Global().Register<Keeper>("Keeper");
        BehaviourRegistry::Global().Register<InputWatcher>("InputWatcher");
        // The template that spawnOnUpdate instantiates. Its object's name is the "Spawned" prefix
        // seen in the log.
        WriteAsset("Templates/Child.tpl", "object Spawned\n  behaviour Recorder\n");
    }
    // Hands over the log and leaves it empty, so each expectation covers only what happened since
    // the last take. Tests also call it bare, to drop the entries of starting up.
    std::vector<std::string> TakeEvents() { return std::exchange(g_events, {}); }
};

TEST_F(FrameLoopTest, HooksRunInOrderWithSeveralGuiPasses) {
    WriteScene("A", "object a\n  behaviour Recorder\nobject b\n  behaviour Recorder\n");
    // The second argument is the number of GUI passes in a frame, hence three rounds of Gui below.
    Start("A", 3);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a:Created", "b:Created"}));
    Frames(1);
    // Every Start comes before the first Update, and a GUI pass visits both objects before the
    // next pass begins.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:Gui",
                                        "b:Gui", "a:Gui", "b:Gui", "a:Gui", "b:Gui"}));
    Frames(1);
    // No second Start: it runs once, ahead of the object's first Update.
    EXPECT_EQ(TakeEvents().front(), "a:Update");
}

TEST_F(FrameLoopTest, EveryGuiPassOfAFrameSeesTheSameInput) {
    WriteScene("A", "object w\n  behaviour InputWatcher\n");
    Start("A", 3);
    Frames(1);
    TakeEvents();
    Push(InputEvent::Kind::FingerDown, 10, 10);
    Push(InputEvent::Kind::EscapeDown, 0, 0);
    Frames(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"0PE", "0PE", "0PE"}));  // began
    Frames(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"2", "2", "2"}));  // stationary
    Push(InputEvent::Kind::FingerUp, 10, 10);
    // A lifted touch is still reported for one frame, in its last phase, and is gone in the next:
    // three passes of "3", then three of "-".
    Frames(2);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"3", "3", "3", "-", "-", "-"}));
}

TEST_F(FrameLoopTest, InstantiatedBehaviourIsCreatedAtOnceAndStartsNextFrame) {
    WriteScene("A", "object a\n  behaviour Recorder\n");
    Start("A", 1);
    Frames(1);
    TakeEvents();
    engine_->CurrentScene().Find("a")->GetBehaviour<Recorder>()->spawnOnUpdate = true;
    Frames(1);
    // Created runs inside a's Update, so it falls between a:Update and a:Gui. The child gets no
    // Gui in this frame, as it has not started yet.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a:Update", "Spawned:Created", "a:Gui"}));
    Frames(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Spawned:Start", "a:Update", "Spawned:Update",
                                                      "a:Gui", "Spawned:Gui"}));
}

TEST_F(FrameLoopTest, InactiveObjectsGetNoHooksUntilActivated) {
    WriteScene("A", "object a active=0\n  behaviour Recorder\n");
    Start("A", 1);
    Frames(2);
    // Created does not wait for the object to be active; Start, Update and Gui do.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a:Created"}));
    engine_->CurrentScene().Find("a")->SetActive(true);
    Frames(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a:Start", "a:Update", "a:Gui"}));
}

TEST_F(FrameLoopTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    WriteScene("A", "object group\n  object x\n  object y\n");
    Start("A");
    Scene& scene = engine_->CurrentScene();
    Object* x = scene.Find("group/x");
    scene.Destroy(x);
    scene.Destroy(x);  // twice is harmless
    // Destroy only marks the object for the end of the frame, so until then it can still be found
    // and used.
    EXPECT_EQ(scene.Find("group/x"), x);
    EXPECT_FALSE(x->IsDestroyed());
    Frames(1);
    EXPECT_TRUE(x->IsDestroyed());  // the pointer stays valid for the scene's life
    EXPECT_EQ(scene.Find("group/x"), nullptr);
    ASSERT_EQ(scene.Find("group")->ChildCount(), 1);
    // The remaining sibling moves down to index 0.
    EXPECT_EQ(scene.Find("group")->Child(0)->Name(), "y");
}

TEST_F(FrameLoopTest, DestroyingAParentTakesItsWholeSubtree) {
    WriteScene("A",
               "object group\n  object x\n    object leaf\n      behaviour Recorder\n"
               "object other\n");
    Start("A", 1);
    Frames(1);
    TakeEvents();
    Scene& scene = engine_->CurrentScene();
    Object* x = scene.Find("group/x");
    Object* leaf = scene.Find("group/x/leaf");
    scene.Destroy(scene.Find("group"));
    Frames(1);
    // The leaf still gets its Update and Gui in the frame that removes it, because the removal
    // comes after both.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"leaf:Update", "leaf:Gui"}));
    EXPECT_TRUE(x->IsDestroyed());
    EXPECT_TRUE(leaf->IsDestroyed());
    ASSERT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(scene.Root(0)->Name(), "other");
    Frames(1);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FrameLoopTest, DestroyingAChildAlongWithItsParentIsHarmless) {
    WriteScene("A", "object group\n  object x\n");
    Start("A");
    Object* x = engine_->CurrentScene().Find("group/x");
    engine_->CurrentScene().Destroy(engine_->CurrentScene().Find("group"));
    // Asked for after the parent that already takes it along, so the end of the frame has to cope
    // with an object named both by itself and through its parent.
    engine_->CurrentScene().Destroy(x);
    Frames(1);
    EXPECT_TRUE(x->IsDestroyed());
    EXPECT_EQ(engine_->CurrentScene().RootCount(), 0);
}

// In the background the frame does nothing at all, and the clocks stand still; the
// first frame back is a nominal one (Suspension.h).
TEST_F(FrameLoopTest, SuspendedFramesRunNoHookPresentNothingAndStopTheClocks) {
    WriteScene("A", "object a\n  behaviour Recorder\n");
    Start("A", 1);
    // Two frames of half a second put the clock at 1.0 and the frame count at 2, the values that
    // must still hold after the suspended frames.
    Frames(2, 0.5f);
    TakeEvents();
    const long presented = backend_.FramesPresented();
    bool taskRan = false;
    // Posted before the app leaves, so the task has to wait through the suspended frames and run
    // in the first one back, not be lost.
    engine_->PostToMainThread([&] { taskRan = true; });
    backend_.SetSuspended(true);
    Frames(3, 0.5f);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(taskRan);
    EXPECT_EQ(backend_.FramesPresented(), presented);
    EXPECT_EQ(engine_->FrameCount(), 2u);
    EXPECT_DOUBLE_EQ(engine_->Time(), 1.0);
    backend_.SetSuspended(false);
    Frames(1, 0.5f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a:Update", "a:Gui"}));
    EXPECT_TRUE(taskRan);
    EXPECT_EQ(backend_.FramesPresented(), presented + 1);
    // The half second passed to Frames is not used here: the clock goes to 1.0 plus the nominal
    // step, not to 1.5.
    EXPECT_DOUBLE_EQ(engine_->Time(), 1.0 + kNominalFrameTime);
}

TEST_F(FrameLoopTest, SceneSwitchRebuildsAndKeepsSurvivors) {
    WriteScene("A", "object boot\n  behaviour Keeper\nobject a\n  behaviour Recorder\n");
    WriteScene("B", "object b\n  behaviour Recorder\n");
    std::vector<std::string> switches;
    Start("A", 1);
    // Added after Start, so the list holds only the switch to B and not the loading of A.
    engine_->AddSceneListener([&](const std::string& n) { switches.push_back(n); });
    Frames(1);
    TakeEvents();
    engine_->LoadScene("B");
    EXPECT_EQ(engine_->CurrentScene().Name(), "A");  // not before the frame ends
    Frames(1);
    EXPECT_EQ(engine_->CurrentScene().Name(), "B");
    EXPECT_EQ(switches, std::vector<std::string>{"B"});
    // A's objects finish their whole frame, GUI included, before B is built, which puts b:Created
    // last.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"keeper:Update", "a:Update", "a:Gui", "b:Created"}));
    Frames(1);
    // The new scene's Start still comes before any Update, the survivor's included. The survivor
    // then updates ahead of the objects the scene brought.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"b:Start", "keeper:Update", "b:Update", "b:Gui"}));
    EXPECT_NE(engine_->CurrentScene().Find("boot"), nullptr);
    EXPECT_EQ(engine_->CurrentScene().Find("a"), nullptr);
}

// Pauses the game from the moment a behaviour asks, as a full-screen ad does.
class PausingOverlay : public Overlay {
public:
    // Static, so that AdShower can set it without knowing the overlay. It keeps its value after a
    // test, so a test using it has to set it to false before its first frame.
    static inline bool pausing = false;
    void Step(float, const Input&) override {}
    void Draw(DrawList&) override {}
    bool PausesGame() const override { return pausing; }
};

// Shows the full-screen ad and leaves for scene "B" in one step, as the menu's play button does.
class AdShower : public Behaviour {
public:
    void Update() override {
        // The pause is already on when B replaces A at the end of this frame, so B never gets an
        // unpaused frame of its own before the wait.
        PausingOverlay::pausing = true;
        GetEngine().LoadScene("B");
    }
};

// Behind a full-screen ad the scene it switched to makes its first step (no GUI pass, no
// input), so that it shows as it will be when the ad closes; then it waits.
TEST_F(FrameLoopTest, ASceneSwitchedToAsAPauseBeginsMakesItsFirstStepAndThenWaits) {
    BehaviourRegistry::Global().Register<AdShower>("AdShower");
    WriteScene("A", "object a\n  behaviour AdShower\n");
    WriteScene("B", "object b\n  behaviour Recorder\n");
    PausingOverlay overlay;
    PausingOverlay::pausing = false;
    Start("A", 1);
    engine_->AddOverlay(&overlay);
    Frames(1);
    EXPECT_EQ(engine_->CurrentScene().Name(), "B");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"b:Created"});
    const uint64_t frames = engine_->FrameCount();
    Frames(1);
    // Start and Update without Gui: the single step allowed behind the pause. It counts as a
    // frame.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"b:Start", "b:Update"}));
    EXPECT_EQ(engine_->FrameCount(), frames + 1);
    Frames(3);
    EXPECT_TRUE(TakeEvents().empty()) << "once it has stepped, the paused scene waits";
    PausingOverlay::pausing = false;
    Frames(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"b:Update", "b:Gui"}));
    // The engine was given the address of a local object, so it is taken out before that object
    // goes out of scope.
    engine_->RemoveOverlay(&overlay);
}

// Where the platform cannot end the program (a page) a quit is logged and the game plays on.
TEST_F(FrameLoopTest, AQuitWhereThePlatformCannotEndTheProgramIsLoggedAndIgnored) {
    WriteScene("A", "object a\n  behaviour Recorder\n");
    Start("A", 1);
    backend_.SetCanQuit(false);
    engine_->Quit();
    // The refused request must leave no trace, or the loop would end later on. The same call goes
    // through once quitting is possible.
    EXPECT_FALSE(engine_->QuitRequested());
    EXPECT_EQ(std::count(log_.begin(), log_.end(),
                         "headless: quit ignored: the program cannot end itself here"),
              1);
    backend_.SetCanQuit(true);
    engine_->Quit();
    EXPECT_TRUE(engine_->QuitRequested());
}

class ButtonTest : public FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        // Two buttons on a 1080 x 2340 canvas: "low" centred at (540, 585), "high" at (540, 1755).
        WriteScene("UI", R"(object ctl
  behaviour Recorder
object Canvas
  canvas ref=1080,2340 match=0
  object low
    rect anchor=0.5,0.25 size=400,200
    image path=Ui/white color=1,0.8,0.4,0.5
    button target=ctl handler=OnPress arg=7
  object high
    rect anchor=0.5,0.75 size=400,200
    button target=ctl handler=OnPress
)");
        Start("UI");
        Frames(1);
        TakeEvents();
    }
    // One event per frame, so a press and its release are seen in separate frames.
    void Touch(InputEvent::Kind kind, float x, float y) {
        Push(kind, x, y);
        Frames(1);
    }
    // Takes the whole log but returns only the presses, as the controller also notes its Update
    // and Gui in each frame. A second call without new touches returns nothing.
    std::vector<std::string> Presses() {
        std::vector<std::string> presses;
        for (const auto& e : TakeEvents())
            if (e.find("Press") != std::string::npos) presses.push_back(e);
        return presses;
    }
};

TEST_F(ButtonTest, ElementWorldPositionIsInScreenPixels) {
    Vec3 low = engine_->CurrentScene().Find("Canvas/low")->WorldPosition();
    EXPECT_FLOAT_EQ(low.x, 540);
    EXPECT_FLOAT_EQ(low.y, 585);
}

TEST_F(ButtonTest, PressAndReleaseOnTheButtonCallsItsHandlerOnce) {
    Touch(InputEvent::Kind::FingerDown, 540, 585);
    EXPECT_TRUE(Presses().empty());
    // Not the point that was pressed, but still on the button, which spans x 340 to 740 and y 485
    // to 685.
    Touch(InputEvent::Kind::FingerUp, 560, 600);
    EXPECT_EQ(Presses(), std::vector<std::string>{"ctl:Press7"});
    Touch(InputEvent::Kind::FingerDown, 540, 1755);
    Touch(InputEvent::Kind::FingerUp, 540, 1755);
    // The scene gives this button no arg, and its handler receives 0.
    EXPECT_EQ(Presses(), std::vector<std::string>{"ctl:Press0"});
}

TEST_F(ButtonTest, PressThatBeganElsewhereOrLeavesTheButtonDoesNothing) {
    Touch(InputEvent::Kind::FingerDown, 540, 1170);  // between the buttons
    Touch(InputEvent::Kind::FingerMove, 540, 585);
    Touch(InputEvent::Kind::FingerUp, 540, 585);
    // Now the press begins on "low" and is lifted on "high": the first has lost the finger and the
    // second never had the press, so neither handler is called.
    Touch(InputEvent::Kind::FingerDown, 540, 585);
    Touch(InputEvent::Kind::FingerMove, 540, 1755);
    Touch(InputEvent::Kind::FingerUp, 540, 1755);
    EXPECT_TRUE(Presses().empty());
}

// The red of the low button's image as last drawn, idle 1.
float LowButtonRed(const Engine& engine) {
    // "low" is the only element with an image, so the first quad is its own. Without a quad the
    // result is -1, which equals neither the idle nor the pressed red.
    for (const DrawItem& item : engine.LastDrawList())
        if (item.kind == DrawItem::Kind::Quad) return item.color.r;
    return -1;
}

TEST_F(ButtonTest, AButtonIsDrawnDarkerOnlyWhileThePressThatBeganOnItIsHeldOverIt) {
    struct Step {
        InputEvent::Kind kind;
        float y;
        float red;
    };
    const float held = DrawListBuilder::kPressedTint;
    // Sliding off to 1170 restores the colour and coming back to 600 darkens it again, since the
    // press still belongs to the button. The second press begins at 1170, off the button, so
    // passing over 585 changes nothing.
    const Step steps[] = {
        {InputEvent::Kind::FingerDown, 585, held}, {InputEvent::Kind::FingerMove, 1170, 1},
        {InputEvent::Kind::FingerMove, 600, held}, {InputEvent::Kind::FingerUp, 600, 1},
        {InputEvent::Kind::FingerDown, 1170, 1},   {InputEvent::Kind::FingerMove, 585, 1},
        {InputEvent::Kind::FingerUp, 585, 1},
    };
    for (const Step& step : steps) {
        Touch(step.kind, 540, step.y);
        EXPECT_FLOAT_EQ(LowButtonRed(*engine_), step.red) << "at y " << step.y;
    }
    for (const DrawItem& item : engine_->LastDrawList()) {
        if (item.kind == DrawItem::Kind::Quad) {
            // The pressed tint leaves alpha alone: it stays at the 0.5 of the scene file in every
            // state.
            EXPECT_FLOAT_EQ(item.color.a, 0.5f);
        }
    }
}

// Made for portrait: a landscape window shows the game in a centred area of
// the widest shape, and a touch there lands where the game drew.
TEST_F(ButtonTest, AWindowWiderThanTheGameShowsItCentredAndTakesTouchesThere) {
    backend_.SetScreenSize({2000, 1000});
    Frames(1);
    // The widest shape is three quarters of the height: 1000 gives 750. The remaining 1250 is
    // split evenly, which puts the origin at 625.
    EXPECT_EQ(engine_->ScreenWidth(), 750);
    EXPECT_EQ(engine_->ScreenHeight(), 1000);
    EXPECT_EQ(engine_->LastDrawList().width, 750);
    EXPECT_EQ(engine_->LastDrawList().originX, 625);
    Vec3 low = engine_->CurrentScene().Find("Canvas/low")->WorldPosition();
    // Touches arrive in window pixels while the element's position is measured inside the game's
    // area, so the area's origin is added.
    Touch(InputEvent::Kind::FingerDown, 625 + low.x, low.y);
    Touch(InputEvent::Kind::FingerUp, 625 + low.x, low.y);
    EXPECT_EQ(Presses(), std::vector<std::string>{"ctl:Press7"});
    backend_.SetScreenSize({900, 1950});
    Frames(1);
    // 900 by 1950 is narrower than the widest shape, so the area fills the window again and the
    // offset goes back to 0.
    EXPECT_EQ(engine_->ScreenWidth(), 900);
    EXPECT_EQ(engine_->LastDrawList().originX, 0);
}

// Under a notch and a home indicator the game's area keeps inside the safe area and
// takes touches there; the drawing bleeds into the covered edges, but not into a
// pillarbox's bands.
TEST_F(ButtonTest, TheAreaKeepsInsideTheSafeInsetsAndTheDrawingBleedsIntoThem) {
    backend_.SetSafeInsets({0, 0, 120, 90});
    Frames(1);
    EXPECT_EQ(engine_->ScreenWidth(), 1080);
    // The covered 120 and 90 both come off the height. The area begins 90 up, so the touches below
    // add 90 to y.
    EXPECT_EQ(engine_->ScreenHeight(), 2340 - 210);
    const DrawList& list = engine_->LastDrawList();
    EXPECT_EQ(list.originY, 90);
    EXPECT_EQ(list.bleed, (ScreenInsets{0, 0, 120, 90}));
    Vec3 low = engine_->CurrentScene().Find("Canvas/low")->WorldPosition();
    Touch(InputEvent::Kind::FingerDown, low.x, 90 + low.y);
    Touch(InputEvent::Kind::FingerUp, low.x, 90 + low.y);
    EXPECT_EQ(Presses(), std::vector<std::string>{"ctl:Press7"});

    backend_.SetScreenSize({2000, 1000});
    backend_.SetSafeInsets({60, 60, 0, 40});
    Frames(1);
    // The height is 1000 less 40, and the width follows from it as 960 * 0.75 = 720.
    EXPECT_EQ(engine_->ScreenHeight(), 960);
    EXPECT_EQ(engine_->ScreenWidth(), 720);
    // The side insets leave 1880 of the 2000, and the area is centred in that: 60 + 580 = 640.
    EXPECT_EQ(engine_->LastDrawList().originX, 60 + (1880 - 720) / 2);
    // Nothing bleeds sideways, because bands lie between the area and the side insets.
    EXPECT_EQ(engine_->LastDrawList().bleed, (ScreenInsets{0, 0, 0, 40}));
}

// Where fingers play, a button's touch area is at least twice the finger reach across.
class ReachButtonTest : public ButtonTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which starts the engine and runs a first frame.
        fingerReachPixels_ = 150;
        ButtonTest::SetUp();
    }
};

TEST_F(ReachButtonTest, AButtonLowerThanTwiceTheReachTakesTouchesJustBesideIt) {
    // "low" is 200 tall about y 585: its touch area is 300 tall, 400 wide as it is.
    for (float y : {585.0f + 140, 585.0f - 140}) {
        // 140 from the centre is outside the rectangle, which ends at 100, but inside the touch
        // area, which ends at 150.
        Touch(InputEvent::Kind::FingerDown, 540, y);
        Touch(InputEvent::Kind::FingerUp, 540, y);
    }
    EXPECT_EQ(Presses(), (std::vector<std::string>{"ctl:Press7", "ctl:Press7"}));
    // 160 is past the enlarged half height of 150. The next press, 210 to the side, is past the
    // half width of 200, which is not enlarged because 400 already exceeds 300.
    Touch(InputEvent::Kind::FingerDown, 540, 585 + 160);
    Touch(InputEvent::Kind::FingerUp, 540, 585 + 160);
    Touch(InputEvent::Kind::FingerDown, 540 + 210, 585);
    Touch(InputEvent::Kind::FingerUp, 540 + 210, 585);
    EXPECT_TRUE(Presses().empty());
}

TEST_F(ButtonTest, WithoutAReachOnlyTheButtonsRectangleTakesTouches) {
    // 120 from the centre would count with the reach of the tests above, but here the half height
    // stays 100.
    Touch(InputEvent::Kind::FingerDown, 540, 585 + 120);
    Touch(InputEvent::Kind::FingerUp, 540, 585 + 120);
    EXPECT_TRUE(Presses().empty());
}

TEST_F(ButtonTest, HiddenButtonCannotBePressed) {
    // The touches land exactly where the visible button would take them, so only its being
    // inactive can stop the press.
    engine_->CurrentScene().Find("Canvas/low")->SetActive(false);
    Touch(InputEvent::Kind::FingerDown, 540, 585);
    Touch(InputEvent::Kind::FingerUp, 540, 585);
    EXPECT_TRUE(Presses().empty());
}

}  // namespace
}  // namespace hf::test
