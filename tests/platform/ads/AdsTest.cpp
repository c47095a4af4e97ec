// The advertising SDK over the offline network: initialisation through the
// main-thread executor, loads in frame time, the placeholders, the pause of a
// full-screen ad, failing loads, repeated destroys, and the settings.
#include <cstdlib>

#include "../EngineFixture.h"
#include "platform/ads/OfflineNetwork.h"
#include "platform/ads/Sdk.h"

namespace hf::test {
namespace {

using ads::Event;
using ads::OfflineNetwork;

// Counts the game's steps and every touch and Escape the game's passes get to see.
class AdsProbe : public Behaviour {
public:
    // The scene names the probe and the engine creates it, so a test has no pointer to it and
    // reads these statics instead. They outlive a test, which is why SetUp zeroes them.
    static inline int updates = 0;
    static inline int touchesSeen = 0;
    static inline int escapesSeen = 0;
    void Update() override {
        ++updates;
        touchesSeen += GetEngine().GetInput().TouchCount();
    }
    void OnGui() override {
        // A touch visible in both Update and OnGui is counted in each, so touchesSeen is no count
        // of taps. The tests only compare it with zero.
        touchesSeen += GetEngine().GetInput().TouchCount();
        escapesSeen += GetEngine().GetInput().EscapeDown();
    }
};

class AdsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before the engine boots the scene below, which asks for the behaviour by this
        // name.
        BehaviourRegistry::Global().Register<AdsProbe>("AdsProbe");
        AdsProbe::updates = AdsProbe::touchesSeen = AdsProbe::escapesSeen = 0;
        WritePng(root_ / "assets/Ads/banner.png", 640, 100);
        WritePng(root_ / "assets/Ads/interstitial.png", 540, 960);
        WriteScene("Game", "object Probe\n  behaviour AdsProbe\n");
    }
    void TearDown() override {
        // The SDK is one instance for the whole process and is attached to this test's engine, so
        // it is detached before the base class destroys that engine.
        ads::Sdk::Instance().Detach();
        // Environment variables belong to the process and would otherwise carry over into the
        // settings of the next test.
        for (const char* key : {"AD_BANNER_ID", "TEST_ID", "ADS_FAIL_LOADS"}) ::unsetenv(key);
        EngineFixture::TearDown();
    }

    // Starts the game with `conf` as the data folder's ads.conf, the SDK on the offline network.
    ads::Sdk& StartAds(const std::string& conf = "") {
        std::filesystem::create_directories(root_ / "data");
        // The file is written before the engine starts and the SDK attaches, so the settings are
        // there to be read. Warnings about them arrive in log_, whose listener Start installs.
        std::ofstream(root_ / "data/ads.conf") << conf;
        Start("Game");
        ads::Sdk::Instance().Attach(*engine_);
        // Set after Attach, so calls_ begins with the first call the test itself makes.
        ads::Sdk::Instance().SetCallListener([this](const std::string& c) { calls_.push_back(c); });
        return ads::Sdk::Instance();
    }

    // Records the events of `ad` as "Loaded", "LoadFailed: detail" and so on.
    void Watch(ads::Ad& ad) {
        // Indexed by the number of the event, so the names must stay in the order of the Event
        // values and there must be one for each of kEventCount.
        static const char* kNames[] = {"Loaded",       "LoadFailed", "Opened",         "ShowFailed",
                                       "RewardEarned", "Closed",     "LeftApplication"};
        for (int e = 0; e < ads::kEventCount; ++e)
            ad.On(static_cast<Event>(e), [this, e](const std::string& detail) {
                // The index is captured by value because each handler outlives its turn of the
                // loop.
                events_.push_back(kNames[e] + (detail.empty() ? "" : ": " + detail));
            });
    }

    std::unique_ptr<ads::Interstitial> LoadedInterstitial() {
        auto ad = std::make_unique<ads::Interstitial>("unit-i");
        Watch(*ad);
        ad->Load({});
        // One frame as long as the whole delay completes the load.
        Frames(1, OfflineNetwork::kLoadDelay);
        // Drops the "Loaded" event, so a test's expected list begins with what it does to the ad
        // itself.
        events_.clear();
        return ad;
    }

    // Looks only at the list drawn by the last frame, so a test has to run a frame after a change
    // before counting. Sprite paths are relative to the asset folder and carry no extension.
    int CountDrawn(const std::string& spritePath) const {
        int n = 0;
        for (const DrawItem& item : engine_->LastDrawList())
            if (item.kind == DrawItem::Kind::Quad && item.sprite &&
                item.sprite->Path() == spritePath)
                ++n;
        return n;
    }
    std::vector<std::string> calls_, events_;
};

// Completion comes through the main-thread queue at the start of the frame
// after the delay ran out, never inside a step; the game's own task, posted
// from it, runs at the start of the frame after that.
TEST_F(AdsTest, InitialisationCompletesThroughTheMainThreadQueueAFrameAfterItsDelay) {
    ads::Sdk& sdk = StartAds();
    std::vector<std::string> calls;
    // The callback captures locals by reference, which works because the frames that run it are
    // all inside this test.
    sdk.Initialise([&](const ads::InitStatus& status) {
        calls.push_back("completed " + std::to_string(status.ready) + " in frame " +
                        std::to_string(engine_->FrameCount()));
        sdk.RunOnMainThread(
            [&] { calls.push_back("task in frame " + std::to_string(engine_->FrameCount())); });
    });
    // A second request made while the first is still waiting gets its own completion, in the same
    // frame as the first and after it.
    sdk.Initialise([&](const ads::InitStatus&) { calls.push_back("second completed"); });
    const float half = OfflineNetwork::kInitDelay / 2;
    Frames(2, half);
    EXPECT_TRUE(calls.empty()) << "the frame whose step ends the delay completes nothing";
    Frames(2, half);
    // Frames count from 0. Frames 0 and 1 use up the delay in two halves, the completions run at
    // the start of frame 2, and the task posted from the first one waits for frame 3 instead of
    // running in the same pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"completed 1 in frame 2", "second completed",
                                               "task in frame 3"}));
}

TEST_F(AdsTest, BannerLoadsAfterTheDelayInFrameTimeAndShowsItsStripUntilDestroyed) {
    StartAds();
    ads::Banner banner("unit-b",
                       ads::BannerSize::Adaptive(ads::BannerSize::kFullWidth,
                                                 ads::Sdk::Instance().ScreenOrientation()),
                       ads::BannerPosition::Bottom);
    Watch(banner);
    banner.Load({});
    // Half the delay is not enough, and the second half completes it. Only the dt passed to the
    // frames counts, so the test does not wait in real time.
    Frames(1, OfflineNetwork::kLoadDelay / 2);
    EXPECT_FALSE(banner.IsLoaded());
    EXPECT_EQ(CountDrawn("Ads/banner"), 0);
    Frames(1, OfflineNetwork::kLoadDelay / 2);
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_EQ(events_, std::vector<std::string>{"Loaded"});
    ASSERT_EQ(CountDrawn("Ads/banner"), 1);
    // The probe draws nothing, so the banner is the only sprite to check. Corner 0 is the bottom
    // left, 1 the bottom right and 2 the top right, with y growing upwards. The height limit is
    // 2340 * 0.2 = 468 pixels.
    for (const DrawItem& item : engine_->LastDrawList()) {
        if (item.kind != DrawItem::Kind::Quad || !item.sprite) continue;
        EXPECT_EQ(item.corners[0].x, 0);
        EXPECT_EQ(item.corners[0].y, 0) << "anchored at the bottom";
        EXPECT_EQ(item.corners[1].x, 1080) << "full width";
        EXPECT_GT(item.corners[2].y, 0);
        EXPECT_LT(item.corners[2].y, 2340 * 0.2f) << "a strip, not a card";
    }
    banner.Destroy();
    // The draw list belongs to a finished frame, so the strip's absence shows only after another
    // one.
    Frames(1);
    EXPECT_EQ(CountDrawn("Ads/banner"), 0);
    EXPECT_FALSE(banner.IsLoaded());
}

TEST_F(AdsTest, InterstitialPausesTheGameAndATapOnTheCardClosesItWithoutReachingTheGame) {
    StartAds();
    auto ad = LoadedInterstitial();
    ad->Show();
    // Show raises "Opened" at once, before any frame has run.
    EXPECT_EQ(events_, std::vector<std::string>{"Opened"});
    // Both are read after Show, so every frame the card covers can be compared with them.
    const int updates = AdsProbe::updates;
    const double time = engine_->Time();
    Push(InputEvent::Kind::FingerDown, 500, 900);
    Frames(1);
    EXPECT_TRUE(engine_->Paused());
    EXPECT_EQ(CountDrawn("Ads/interstitial"), 1);
    // The finger goes down in one frame and up in the next, so the game would have had two chances
    // to see the touch.
    Push(InputEvent::Kind::FingerUp, 500, 900);
    Frames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"Opened", "Closed"}));
    EXPECT_EQ(AdsProbe::updates, updates) << "no step while the card shows";
    EXPECT_EQ(engine_->Time(), time) << "engine time stands still";
    // Two frames after the closing one give exactly two steps, so the game resumes in the very
    // next frame and does not make up for the steps it missed.
    Frames(2);
    EXPECT_FALSE(engine_->Paused());
    EXPECT_EQ(AdsProbe::updates, updates + 2);
    EXPECT_EQ(AdsProbe::touchesSeen, 0) << "the closing tap never reaches the game";
    EXPECT_EQ(CountDrawn("Ads/interstitial"), 0);
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is spent";
}

// Back (Escape) closes a full-screen ad as a phone's back does, and goes no further.
TEST_F(AdsTest, EscapeClosesTheCardWithoutReachingTheGame) {
    StartAds();
    auto ad = LoadedInterstitial();
    ad->Show();
    Frames(1);
    engine_->GetInput().Push({InputEvent::Kind::EscapeDown, 0, {}});
    Frames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"Opened", "Closed"}));
    // One more frame with the game running again, so that an Escape left over from the card would
    // show up in the probe's count.
    Frames(1);
    EXPECT_FALSE(engine_->Paused());
    EXPECT_EQ(AdsProbe::escapesSeen, 0);
}

// The card (540 x 960 here) keeps its shape, centred, and shades the rest of the screen.
TEST_F(AdsTest, OnAWideScreenTheCardKeepsItsShapeCentredOverAShade) {
    // The size is set before the engine starts. At 1500 x 2000 the screen is wider in proportion
    // than the card, so height is what limits the card.
    backend_.SetScreenSize({1500, 2000});
    StartAds();
    auto ad = LoadedInterstitial();
    ad->Show();
    Frames(1);
    const DrawItem* card = nullptr;
    float shaded = 0;
    for (const DrawItem& item : engine_->LastDrawList()) {
        if (item.kind == DrawItem::Kind::Quad && item.sprite &&
            item.sprite->Path() == "Ads/interstitial")
            card = &item;
        // Sums the area of nearly opaque plain rectangles, so the check does not depend on how
        // many of them make up the shade.
        if (item.kind == DrawItem::Kind::Rect && item.color.a > 0.9f)
            shaded += item.rect.w * item.rect.h;
    }
    ASSERT_NE(card, nullptr);
    // Filling the height of 2000 gives a width of 2000 * 540 / 960 = 1125. That leaves 375 pixels,
    // 187.5 on each side, so the card runs from x = 187.5 to 1312.5.
    EXPECT_FLOAT_EQ(card->corners[0].x, (1500 - 1125) / 2.0f);
    EXPECT_FLOAT_EQ(card->corners[0].y, 0);
    EXPECT_FLOAT_EQ(card->corners[2].x, (1500 + 1125) / 2.0f);
    EXPECT_FLOAT_EQ(card->corners[2].y, 2000);
    EXPECT_FLOAT_EQ(shaded, (1500 - 1125) * 2000.0f) << "the bands beside the card";
}

TEST_F(AdsTest, InterstitialClosesAfterFiveSecondsOfFrameTimeAndIgnoresAFingerAlreadyDown) {
    StartAds();
    auto ad = LoadedInterstitial();
    Push(InputEvent::Kind::FingerDown, 500, 900);
    // This frame lets the engine take in the finger before the card exists. Without it, the press
    // and the release would both arrive with the card already showing.
    Frames(1);
    ad->Show();
    Push(InputEvent::Kind::FingerUp, 500, 900);
    // Four frames of one second leave the card one second short of its time, and the release is
    // handled in the first of them. The fifth frame below closes it.
    Frames(4, 1.0f);
    EXPECT_TRUE(engine_->Paused()) << "a finger that went down before the card does not close it";
    EXPECT_EQ(events_, std::vector<std::string>{"Opened"});
    Frames(1, 1.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"Opened", "Closed"}));
    Frames(1);
    EXPECT_FALSE(engine_->Paused());
}

TEST_F(AdsTest, RewardedAdEarnsOnlyWhenItRunsItsFullTime) {
    StartAds();
    // The same ad life is run twice, once cut short by a tap and once left to its end. Only the
    // second may contain "RewardEarned".
    for (bool tap : {true, false}) {
        events_.clear();
        ads::Rewarded ad("unit-r");
        Watch(ad);
        // Shown before it is loaded: this raises "ShowFailed" with a reason, and the ad can still
        // be loaded and shown afterwards.
        ad.Show();
        ad.Load({});
        Frames(1, OfflineNetwork::kLoadDelay);
        ad.Show();
        if (tap) {
            // The tap lands near the corner of the screen and still closes the ad. Its two short
            // frames stay far below the full running time.
            Push(InputEvent::Kind::FingerDown, 10, 10);
            Frames(1);
            Push(InputEvent::Kind::FingerUp, 10, 10);
            Frames(1);
        } else {
            // A single frame as long as the full time brings the ad to its end.
            Frames(1, OfflineNetwork::kFullScreenTime);
        }
        std::vector<std::string> expected{"ShowFailed: the ad has not loaded", "Loaded", "Opened"};
        // The reward comes before "Closed", so a handler for the closing can already know whether
        // it was earned.
        if (!tap) expected.push_back("RewardEarned");
        expected.push_back("Closed");
        EXPECT_EQ(events_, expected) << (tap ? "closed by a tap" : "ran its full time");
    }
}

TEST_F(AdsTest, FailingLoadsSettingRaisesLoadFailedAndShowsNothing) {
    StartAds("ADS_FAIL_LOADS=1\n");
    ads::Banner banner("unit-b", {}, ads::BannerPosition::Bottom);
    Watch(banner);
    banner.Load({});
    // The same wait that completes a load elsewhere ends here in the failure event, with the
    // setting named in its detail.
    Frames(1, OfflineNetwork::kLoadDelay);
    EXPECT_EQ(events_,
              std::vector<std::string>{"LoadFailed: loads fail by setting (ADS_FAIL_LOADS)"});
    EXPECT_FALSE(banner.IsLoaded());
    EXPECT_EQ(CountDrawn("Ads/banner"), 0);
}

TEST_F(AdsTest, PlaceholdersOffDrawNothingAndNeverPause) {
    StartAds("ADS_PLACEHOLDERS=0\n");
    ads::Banner banner("unit-b", {}, ads::BannerPosition::Bottom);
    banner.Load({});
    // The frame that loads the interstitial also uses up the banner's delay, so both are loaded
    // after it. The banner is not watched, so events_ holds the interstitial's events alone.
    auto ad = LoadedInterstitial();
    ad->Show();
    // With nothing to draw, Show opens and closes the ad before it returns, so game code that
    // waits for "Closed" still goes on.
    EXPECT_EQ(events_, (std::vector<std::string>{"Opened", "Closed"}));
    Frames(1);
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_FALSE(engine_->Paused());
    EXPECT_EQ(CountDrawn("Ads/banner") + CountDrawn("Ads/interstitial"), 0);
}

TEST_F(AdsTest, DestroyingTwiceIsAcceptedAndDestroyingTheShownCardClosesIt) {
    StartAds();
    auto ad = LoadedInterstitial();
    ad->Show();
    Frames(1);
    ad->Destroy();
    // The second call adds no second "Closed" to the list below.
    ad->Destroy();
    EXPECT_EQ(events_, (std::vector<std::string>{"Opened", "Closed"}));
    Frames(1);
    EXPECT_FALSE(engine_->Paused());
    EXPECT_FALSE(ad->IsLoaded());
    // Loading does not bring the ad back, even after the full delay has passed.
    ad->Load({});
    Frames(1, OfflineNetwork::kLoadDelay);
    EXPECT_FALSE(ad->IsLoaded()) << "a destroyed ad stays destroyed";
}

TEST_F(AdsTest, EveryCallReachesTheListenerAsCallAndArguments) {
    ads::Sdk& sdk = StartAds();
    sdk.SetIosPauseDuringFullScreen(true);
    // An unspecified child setting is written as -1, while the plain false passed to Load further
    // down is written as 0.
    sdk.SetGlobalSettings({ads::ChildDirected::Unspecified, {"SIMULATOR", "TEST_ID"}});
    sdk.Initialise([](const ads::InitStatus&) {});
    ads::Banner banner(
        "unit-b", ads::BannerSize::Adaptive(ads::BannerSize::kFullWidth, sdk.ScreenOrientation()),
        ads::BannerPosition::Bottom);
    // Empty entries are kept and appear as a pair of quotes, so the text shows how many values
    // were passed.
    banner.Load({{"SIMULATOR", ""}, {""}, false});
    ads::Rewarded rewarded("");
    // Queries are recorded like any other call, and so is a Show on an ad that never loaded.
    rewarded.IsLoaded();
    rewarded.Show();
    banner.Destroy();
    // The repeated call has no further effect on the ad but is still listed, because the listener
    // reports what was called and not what came of it.
    banner.Destroy();
    // Banners and rewarded ads share one numbering, so the second ad is #2 although it is the
    // first of its kind.
    EXPECT_EQ(calls_,
              (std::vector<std::string>{
                  "SetIosPauseDuringFullScreen 1",
                  "SetGlobalSettings childDirected=-1 testDevices=[\"SIMULATOR\",\"TEST_ID\"]",
                  "Initialise",
                  "CreateBanner #1 unit=\"unit-b\" size=adaptive:full:portrait position=bottom",
                  "Load #1 testDevices=[\"SIMULATOR\",\"\"] keywords=[\"\"] childDirected=0",
                  "CreateRewarded #2 unit=\"\"",
                  "IsLoaded #2",
                  "Show #2",
                  "Destroy #1",
                  "Destroy #1",
              }));
}

TEST_F(AdsTest, HandlesFromAnEarlierAttachAnswerNothing) {
    ads::Sdk& sdk = StartAds();
    ads::Banner old("unit-b", {}, ads::BannerPosition::Bottom);
    // Attaching again, even to the same engine, cuts off the handles made before. The listener is
    // set again for the new attachment.
    sdk.Attach(*engine_);
    sdk.SetCallListener([this](const std::string& c) { calls_.push_back(c); });
    // Removes the old banner's creation, so the final list shows that neither its Load nor its
    // Destroy was reported.
    calls_.clear();
    old.Load({});
    old.Destroy();
    EXPECT_FALSE(old.IsLoaded());
    ads::Banner fresh("unit-b", {}, ads::BannerPosition::Bottom);
    // The old banner was number 1 as well, so an id identifies an ad only within one attachment.
    EXPECT_EQ(fresh.Id(), 1) << "numbering starts again";
    EXPECT_EQ(calls_, std::vector<std::string>{
                          "CreateBanner #1 unit=\"unit-b\" size=full position=bottom"});
}

TEST_F(AdsTest, SettingsComeFromTheDataFolderWithTheEnvironmentWinning) {
    ::setenv("AD_BANNER_ID", "env-banner", 1);
    ::setenv("ADS_FAIL_LOADS", "maybe", 1);
    ads::Sdk& sdk = StartAds(
        "# deployment\n"
        "AD_BANNER_ID = file-banner\n"
        "TEST_ID=file-device\n"
        "no equals sign\n"
        "AD_COLOUR=red\n"
        "ADS_PLACEHOLDERS=0\n");
    const ads::Settings& s = sdk.GetSettings();
    EXPECT_EQ(s.AD_BANNER_ID, "env-banner");
    EXPECT_EQ(s.TEST_ID, "file-device");
    // Neither the file nor the environment gives this one, so the built-in placeholder stands.
    EXPECT_EQ(s.AD_INTER_ID, ads::Settings::kPlaceholderInterstitialUnit);
    EXPECT_EQ(s.AD_INTER_ID.size(), 38u);
    EXPECT_EQ(std::string(ads::Settings::kPlaceholderBannerUnit).size(), 38u);
    EXPECT_EQ(s.AD_REWARD_ID, "");
    EXPECT_FALSE(s.placeholders);
    EXPECT_FALSE(s.failLoads) << "a bad value keeps the default";
    // Warnings from the file come first, in line order, and the environment's follow. The latter
    // name the variable and have no line number.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "[ads] ads.conf:4: expected KEY=VALUE, skipped",
                        "[ads] ads.conf:5: unknown setting \"AD_COLOUR\", skipped",
                        "[ads] ADS_FAIL_LOADS: expected 0 or 1, got \"maybe\"; keeping 0",
                    }));
}

// Whatever bytes a unit or keyword holds, its call stays one line of plain text.
TEST_F(AdsTest, CallTextsQuoteAndEscapeEveryValue) {
    struct Case {
        std::string value, shown;
    };
    // Quotes and backslashes get a backslash. Control bytes, 0x7f and every byte of a non-ASCII
    // character become \x and two hex digits, so an accented letter in UTF-8 shows as two escapes.
    // The string with a zero byte is given its length of 8, since a plain literal would end at
    // that byte.
    const Case cases[] = {
        {"unit-1/2 x", R"("unit-1/2 x")"},
        {"a\rb", R"("a\x0db")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {std::string("nul\0byte", 8), R"("nul\x00byte")"},
        {"tab\there\x1b", R"("tab\x09here\x1b")"},
        {"caf\xc3\xa9\x7f", R"("caf\xc3\xa9\x7f")"},
    };
    StartAds();
    for (const Case& c : cases) {
        calls_.clear();
        ads::Banner banner(c.value, {}, ads::BannerPosition::Bottom);
        // The same value goes through the unit, the test devices and the keywords, so one case
        // checks all three places.
        banner.Load({{c.value}, {c.value}, false});
        // The id is read from the banner because numbering runs on from case to case within one
        // attachment.
        EXPECT_EQ(calls_, (std::vector<std::string>{
                              "CreateBanner #" + std::to_string(banner.Id()) + " unit=" + c.shown +
                                  " size=full position=bottom",
                              "Load #" + std::to_string(banner.Id()) + " testDevices=[" + c.shown +
                                  "] keywords=[" + c.shown + "] childDirected=0"}));
    }
}

TEST_F(AdsTest, SettingsWarningsQuoteAndEscapeWhatTheyShow) {
    // The length of 9 counts the final zero byte, which would otherwise be lost: four letters, the
    // carriage return, two quotes around the 7, and the zero.
    const std::string unit("unit\r\"7\"\0", 9);
    // Only the newline ends a settings line. The carriage returns and the zero byte stay inside
    // their values, which is why the two bad lines are still numbered 2 and 3.
    ads::Sdk& sdk = StartAds("AD_BANNER_ID=" + unit + "\n" +
                             "ADS_PLACEHOLDERS=\"o\rn\\\x01\"\n"
                             "AD_\xc3\xa9\x1b=1\n");
    EXPECT_EQ(sdk.GetSettings().AD_BANNER_ID, unit) << "the value itself is kept as written";
    // Quotes that belong to the value are escaped within the quotes the message adds. "Keeping 1"
    // is the default for placeholders, which a bad value leaves in place.
    EXPECT_EQ(
        log_,
        (std::vector<std::string>{
            R"([ads] ads.conf:2: ADS_PLACEHOLDERS: expected 0 or 1, got "\"o\x0dn\\\x01\""; keeping 1)",
            R"([ads] ads.conf:3: unknown setting "AD_\xc3\xa9\x1b", skipped)",
        }));
    ads::Banner banner(sdk.GetSettings().AD_BANNER_ID, {}, ads::BannerPosition::Bottom);
    EXPECT_EQ(calls_.back(),
              R"(CreateBanner #1 unit="unit\x0d\"7\"\x00" size=full position=bottom)");
}

// The lines after the bad ones still count; the log holds five of them and a sum.
TEST_F(AdsTest, AFloodOfBadSettingsLinesLogsAFewAndCountsTheRest) {
    std::string conf;
    for (int i = 0; i < 1000; ++i) conf += i % 2 ? "no equals sign\n" : "ADS_FAIL_LOADS=2\n";
    ads::Sdk& sdk = StartAds(conf + "TEST_ID=device-after\n");
    EXPECT_EQ(sdk.GetSettings().TEST_ID, "device-after");
    // Both kinds of bad line share one limit: five are logged in full, and the other 1000 - 5 =
    // 995 become a single closing line.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        R"([ads] ads.conf:1: ADS_FAIL_LOADS: expected 0 or 1, got "2"; keeping 0)",
                        "[ads] ads.conf:2: expected KEY=VALUE, skipped",
                        R"([ads] ads.conf:3: ADS_FAIL_LOADS: expected 0 or 1, got "2"; keeping 0)",
                        "[ads] ads.conf:4: expected KEY=VALUE, skipped",
                        R"([ads] ads.conf:5: ADS_FAIL_LOADS: expected 0 or 1, got "2"; keeping 0)",
                        "[ads] ads.conf: 995 more bad lines skipped",
                    }));
}

TEST_F(AdsTest, DefaultsWithoutASettingsFile) {
    // Start is called directly because StartAds writes an ads.conf even when its text is empty,
    // and this test needs the file to be absent.
    Start("Game");
    ads::Sdk::Instance().Attach(*engine_);
    const ads::Settings& s = ads::Sdk::Instance().GetSettings();
    EXPECT_EQ(s.AD_BANNER_ID, ads::Settings::kPlaceholderBannerUnit);
    EXPECT_EQ(s.TEST_ID, "");
    EXPECT_TRUE(s.placeholders);
    EXPECT_FALSE(s.failLoads);
    // A missing settings file is a normal case and logs nothing.
    EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace hf::test
