// The boot controller over the recording network: language, boot countdown,
// advertising set-up, and the step machine that turns the scenes' request
// flags into ad calls.
#include <ctime>
#include <thread>

#include "../../platform/EngineFixture.h"
#include "game/GameBehaviours.h"
#include "game/frontend/StartScript.h"
#include "platform/ads/RecordingNetwork.h"
#include "platform/ads/Sdk.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// "%d" stands for the ad's number, filled in by For(). The recording network numbers ads across
// all kinds in the order they are created, so a banner requested after an interstitial is #2.
const std::string kBanner = "CreateBanner #%d unit=\"" +
                            std::string(hf::ads::Settings::kPlaceholderBannerUnit) +
                            "\" size=adaptive:full:portrait position=bottom";
const std::string kInterstitial = "CreateInterstitial #%d unit=\"" +
                                  std::string(hf::ads::Settings::kPlaceholderInterstitialUnit) +
                                  "\"";
const std::string kLoad =
    "Load #%d testDevices=[\"SIMULATOR\",\"\"] keywords=[\"\"] childDirected=0";

// The call `pattern` for ad `id`.
std::string For(const std::string& pattern, int id) {
    // The pattern must hold "%d": without it find() gives npos and replace() throws
    // std::out_of_range. Only the first occurrence is replaced, so For(kLoad, 2) starts with "Load
    // #2".
    std::string out = pattern;
    out.replace(out.find("%d"), 2, std::to_string(id));
    return out;
}

// Drives a real engine frame by frame and compares the calls the network recorded. The request
// flags are static members of StartScript, so tests raise them through the class; they do so after
// the set-up frame, when the step machine is ready to take them up.
class StartScriptTest : public hf::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGameBehaviours();
        WriteScene("Boot", "object StartObject\n  behaviour StartScript\n");
        WriteScene("Menu", "object MenuRoot\n");
        navigationState.Reset();
    }
    void TearDown() override {
        // The SDK is a single shared instance that was attached to this test's engine, so it is
        // detached before the base fixture tears down.
        hf::ads::Sdk::Instance().Detach();
        EngineFixture::TearDown();
    }

    // Boots with the SDK on a recording network; the first frame runs the set-up.
    void Boot(const std::string& language = "English") {
        hf::EngineConfig config;
        config.bootScene = "Boot";
        config.assetDir = root_ / "assets";
        config.dataDir = root_ / "data";
        config.language = language;
        config.logToStderr = false;
        engine_ = std::make_unique<hf::Engine>(backend_, config);
        // Both listeners are added before Boot(), otherwise the first scene would be missing from
        // scenes_, which the countdown test expects to begin with "Boot".
        engine_->GetLog().AddListener([this](const std::string& l) { log_.push_back(l); });
        engine_->AddSceneListener([this](const std::string& name) { scenes_.push_back(name); });
        auto network = std::make_unique<hf::ads::RecordingNetwork>();
        // Ownership of the network moves into the SDK two lines below. net_ is kept as a plain
        // pointer for inspection and must not be used after Detach().
        net_ = network.get();
        hf::ads::Sdk::Instance().Attach(*engine_, std::move(network));
        engine_->Boot();
        script_ = engine_->CurrentScene().Find("StartObject")->GetBehaviour<StartScript>();
    }
    // Boots and runs the set-up frame, leaving no call recorded.
    void BootAndSetUp() {
        // The first frame records the settings calls and Initialise. Taking them here lets a test
        // compare just the calls it causes itself. Initialisation is not completed, so no banner
        // is requested until a test raises a flag or completes it.
        Boot();
        Frames(1, kDt);
        net_->TakeCalls();
    }
    Calls Step(float dt = kDt) {
        Frames(1, dt);
        return net_->TakeCalls();
    }
    // Holds a loaded interstitial as ad `id` and a banner after it, by the menu's two reloads.
    void HoldMenuAds() {
        StartScript::InterstitialReloadFlag = StartScript::BannerViewReloadFlag = true;
        // Frames 1 to 3 start the interstitial reload, wait and create #1; frames 4 to 6 do the
        // same for banner #2, and two frames are spare. Load has been issued for #1 but has not
        // finished, so a test that wants it shown must call FinishLoad(1) first.
        Frames(8, kDt);
        net_->TakeCalls();
    }

    static constexpr float kDt = 0.05f;  // 0.1 s is exactly two such frames
    hf::ads::RecordingNetwork* net_ = nullptr;
    StartScript* script_ = nullptr;
    std::vector<std::string> scenes_;
};

TEST(StartScriptLanguage, BothChineseBecomeChineseAndEveryOtherNameStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"ChineseSimplified", "Chinese"}, {"ChineseTraditional", "Chinese"},
        {"Chinese", "Chinese"},           {"Japanese", "Japanese"},
        {"English", "English"},           {"Unknown", "Unknown"},
    };
    for (auto [system, display] : cases)
        EXPECT_EQ(StartScript::DisplayLanguage(system), display) << system;
}

TEST_F(StartScriptTest, CreationSettlesTheLanguageAndKeepsTheControllerAcrossScenes) {
    Boot("ChineseTraditional");
    EXPECT_EQ(StartScript::Langauge, "Chinese");
    // One frame of 1 s is longer than the whole boot delay, so the scene changes at once. Finding
    // the same pointer in Menu proves that the object was carried over and not created anew.
    Frames(1, 1.0f);
    ASSERT_EQ(engine_->CurrentScene().Name(), "Menu");
    EXPECT_EQ(engine_->CurrentScene().Find("StartObject")->GetBehaviour<StartScript>(), script_);
}

TEST_F(StartScriptTest, BootCountdownSwitchesToMenuOnceWhenTheSummedFrameTimeReachesItsDelay) {
    // Each pair is a frame time and the frame on which Menu must appear. At 0.25 s, two frames
    // (0.5 s) are too short and the third (0.75 s) switches; at 0.1 s, seven frames are still too
    // short and the eighth switches.
    const std::pair<float, int> cases[] = {{0.3f, 3}, {0.25f, 3}, {1.0f, 1}, {0.1f, 8}};
    for (auto [dt, switchFrame] : cases) {
        scenes_.clear();
        Boot();
        // Running on to frame 12 goes past the switch in each case, so a second load of Menu would
        // show up as an extra entry in scenes_.
        for (int frame = 1; frame <= 12; ++frame) {
            Frames(1, dt);
            bool switched = engine_->CurrentScene().Name() == "Menu";
            EXPECT_EQ(switched, frame >= switchFrame) << "dt " << dt << " frame " << frame;
        }
        EXPECT_EQ(scenes_, (std::vector<std::string>{"Boot", "Menu"})) << "dt " << dt;
        // The next Boot() replaces engine_ and destroys the old one, so the SDK must let go of it
        // first.
        hf::ads::Sdk::Instance().Detach();
    }
}

TEST_F(StartScriptTest, FirstFrameLogsTheYearAndSetsUpTheSdkThenInitialisationRequestsABanner) {
    Boot();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Frames(1, kDt);
    // The whole log is compared, so any further line written during boot or set-up fails here.
    // tm_year counts from 1900.
    EXPECT_EQ(log_, std::vector<std::string>{"Start  " + std::to_string(local.tm_year + 1900)});
    EXPECT_EQ(net_->TakeCalls(),
              (Calls{"SetIosPauseDuringFullScreen 1",
                     "SetGlobalSettings childDirected=-1 testDevices=[\"SIMULATOR\",\"TEST_ID\"]",
                     "Initialise"}));
    // Completes on another thread, as an SDK callback may. The join makes it safe to read the
    // recorded calls afterwards, and the banner request must wait for the next frame on the main
    // thread.
    std::thread([this] { net_->CompleteInitialisation(); }).join();
    EXPECT_TRUE(net_->calls.empty()) << "the completion only hands a task to the main thread";
    EXPECT_EQ(Step(), (Calls{For(kBanner, 1), For(kLoad, 1)}));
}

TEST_F(StartScriptTest, RequestsUseTheTestDeviceSettingWhileTheGlobalSettingsUseTheLiteral) {
    std::filesystem::create_directories(root_ / "data");
    // The file has to exist before the engine boots with this data directory. The three frames
    // below are the reload's start, its 0.05 s of waiting and the request.
    std::ofstream(root_ / "data/ads.conf") << "TEST_ID=device-7\nAD_INTER_ID=inter-unit\n";
    BootAndSetUp();
    StartScript::InterstitialReloadFlag = true;
    Frames(3, kDt);
    EXPECT_EQ(
        net_->TakeCalls(),
        (Calls{
            "CreateInterstitial #1 unit=\"inter-unit\"",
            "Load #1 testDevices=[\"SIMULATOR\",\"device-7\"] keywords=[\"\"] childDirected=0"}));
}

TEST_F(StartScriptTest, FlagsAreTakenUpOneAFrameShowFirstThenReloadsThenClose) {
    BootAndSetUp();
    StartScript::InterstitialShowFlag = StartScript::InterstitialReloadFlag = true;
    StartScript::BannerViewReloadFlag = StartScript::BannerViewCloseFlag = true;
    EXPECT_EQ(Step(), Calls{}) << "show with no interstitial held does nothing";
    EXPECT_FALSE(StartScript::InterstitialShowFlag);
    EXPECT_TRUE(StartScript::InterstitialReloadFlag);
    EXPECT_EQ(Step(), Calls{}) << "reload starts: nothing to destroy yet";
    EXPECT_EQ(log_.back(), "Reload  Interstitial ");
    EXPECT_EQ(Step(), Calls{}) << "0.05 s of the 0.1 s wait";
    EXPECT_TRUE(StartScript::BannerViewReloadFlag) << "a busy machine leaves the flags raised";
    EXPECT_EQ(Step(), (Calls{For(kInterstitial, 1), For(kLoad, 1)}));
    // The banner reload is taken up on this frame and waits on the next. No Destroy is recorded
    // because no banner is held yet. The close flag, raised since the start, is served only after
    // banner #2 exists.
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(Step(), (Calls{For(kBanner, 2), For(kLoad, 2)}));
    EXPECT_EQ(Step(), Calls{"Destroy #2"});
    EXPECT_FALSE(StartScript::BannerViewCloseFlag);
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(script_->StepCount, StartScript::kStepIdle);
}

TEST_F(StartScriptTest, WaitsLastUntilTheFrameTimesAfterTheStepReachATenthOfASecond) {
    // Each pair is a frame time and the number of frames needed after the one that starts the
    // reload. That starting frame does not count, so even 0.3 s needs one more; 0.04 s needs
    // three, since two give 0.08 s and three give 0.12 s.
    const std::pair<float, int> cases[] = {
        {0.05f, 2}, {0.04f, 3}, {0.1f, 1}, {0.3f, 1}, {0.099f, 2}};
    for (auto [dt, waitFrames] : cases) {
        BootAndSetUp();
        StartScript::BannerViewReloadFlag = true;
        Step(dt);
        for (int frame = 1; frame < waitFrames; ++frame)
            EXPECT_EQ(Step(dt), Calls{}) << "dt " << dt;
        // Two calls are the creation and its Load.
        EXPECT_EQ(Step(dt).size(), 2u) << "dt " << dt << ": the banner is requested";
        hf::ads::Sdk::Instance().Detach();
    }
}

TEST_F(StartScriptTest, InterstitialReloadDestroysTheHeldAdAndDestroysItAgainBeforeReplacingIt) {
    BootAndSetUp();
    HoldMenuAds();
    StartScript::InterstitialReloadFlag = true;
    EXPECT_EQ(Step(), Calls{"Destroy #1"});
    EXPECT_EQ(log_.back(), "Reload  Interstitial ");
    ASSERT_NE(script_->interstitialAd, nullptr) << "destroying keeps the handle";
    Step();
    // The handle survived the first Destroy, so the request step finds it and destroys #1 once
    // more. The new ad is #3 because the banner from HoldMenuAds() took #2.
    EXPECT_EQ(Step(), (Calls{"Destroy #1", For(kInterstitial, 3), For(kLoad, 3)}));
}

TEST_F(StartScriptTest, ShowIsServedBeforeTheMenuReloadsAndOnlyWhenLoaded) {
    BootAndSetUp();
    HoldMenuAds();
    StartScript::InterstitialShowFlag = true;
    EXPECT_EQ(Step(), Calls{"IsLoaded #1"}) << "not loaded yet: dropped, no retry";
    net_->FinishLoad(1);
    // With all three flags raised, the show must win: a reload taken first would destroy #1 before
    // it could be shown. The reload follows a frame later, as its Destroy shows.
    StartScript::InterstitialReloadFlag = StartScript::BannerViewReloadFlag = true;
    StartScript::InterstitialShowFlag = true;
    EXPECT_EQ(Step(), (Calls{"IsLoaded #1", "Show #1"}));
    EXPECT_EQ(Step(), Calls{"Destroy #1"});
}

TEST_F(StartScriptTest, InitialisationAfterTheMenuRequestsReplacesTheirBanner) {
    BootAndSetUp();
    HoldMenuAds();
    net_->CompleteInitialisation();
    // Completion requests the banner directly, so Destroy, creation and Load fall in one frame,
    // without the wait that a flagged reload goes through.
    EXPECT_EQ(Step(), (Calls{"Destroy #2", For(kBanner, 3), For(kLoad, 3)}));
}

TEST_F(StartScriptTest, CloseRaisedWhileABannerReloadWaitsDestroysTheNewBannerOnTheNextIdleFrame) {
    BootAndSetUp();
    StartScript::BannerViewReloadFlag = true;
    Step();
    StartScript::BannerViewCloseFlag = true;
    // The machine is waiting, so the close stays pending and is not lost. It then applies to the
    // banner created in the meantime, not to the state at the moment it was raised.
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(Step(), (Calls{For(kBanner, 1), For(kLoad, 1)}));
    EXPECT_EQ(Step(), Calls{"Destroy #1"});
}

TEST_F(StartScriptTest, RewardedAdPassesTheEmptyUnitAndIsDroppedWithoutADestroy) {
    BootAndSetUp();
    script_->RequestAndLoadRewardedAd();
    script_->RequestAndLoadRewardedAd();
    // Unlike the interstitial, the rewarded ad is shown without an IsLoaded query, and the show
    // goes to the newer ad, #2.
    script_->ShowRewardedAd();
    EXPECT_EQ(net_->TakeCalls(), (Calls{"CreateRewarded #1 unit=\"\"", For(kLoad, 1),
                                        "CreateRewarded #2 unit=\"\"", For(kLoad, 2), "Show #2"}));
}

TEST_F(StartScriptTest, AdEventsReachEveryListenerOfTheirGameEvent) {
    BootAndSetUp();
    std::vector<std::string> heard;
    auto listen = [&heard](StartScript::AdEvent& event, const char* name) {
        // The callback refers to the local `heard`, so no event may be raised once the test body
        // has returned.
        event.push_back([&heard, name] { heard.push_back(name); });
    };
    listen(script_->OnAdLoadedEvent, "loaded");
    listen(script_->OnAdLoadedEvent, "loaded again");
    listen(script_->OnAdFailedToLoadEvent, "failed to load");
    listen(script_->OnAdOpeningEvent, "opening");
    listen(script_->OnAdFailedToShowEvent, "failed to show");
    listen(script_->OnUserEarnedRewardEvent, "reward");
    listen(script_->OnAdClosedEvent, "closed");
    listen(script_->OnAdLeavingApplicationEvent, "leaving");
    script_->RequestBannerAd();
    script_->RequestAndLoadRewardedAd();
    using hf::ads::Event;
    // Ad 1 is the banner and ad 2 the rewarded ad. The banner passes on no failed show or reward,
    // and the rewarded ad no leaving event; raising those has no effect. Listeners run inside
    // RaiseEvent, so no frame is needed, and those of one event run in the order they were added.
    for (int ad : {1, 2})
        for (Event e : {Event::Loaded, Event::LoadFailed, Event::Opened, Event::ShowFailed,
                        Event::RewardEarned, Event::Closed, Event::LeftApplication})
            net_->RaiseEvent(ad, e, "detail");
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "loaded again", "failed to load",
                                               "opening", "closed", "leaving", "loaded",
                                               "loaded again", "failed to load", "opening",
                                               "failed to show", "reward", "closed"}));
}

}  // namespace
}  // namespace game
