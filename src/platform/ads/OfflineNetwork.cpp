#include "platform/ads/OfflineNetwork.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace hf::ads {

OfflineNetwork::OfflineNetwork(const Settings& settings)
    : placeholders_(settings.placeholders), failLoads_(settings.failLoads) {}

void OfflineNetwork::Bind(Engine& engine, EventSink& sink) {
    engine_ = &engine;
    sink_ = &sink;
}

void OfflineNetwork::Initialise(InitHandler done) {
    pendingInit_.push_back(std::move(done));
    if (initTime_ < 0) initTime_ = kInitDelay;
}

void OfflineNetwork::CreateBanner(AdId ad, const std::string&, BannerSize size,
                                  BannerPosition position) {
    AdState state;
    state.size = size;
    state.position = position;
    ads_[ad] = state;
}

void OfflineNetwork::CreateFullScreen(AdId ad, Format format, const std::string&) {
    AdState state;
    state.format = format;
    ads_[ad] = state;
}

void OfflineNetwork::Load(AdId ad, const LoadRequest&) {
    auto it = ads_.find(ad);
    if (it == ads_.end()) return;
    it->second.loaded = false;
    it->second.loadTime = kLoadDelay;
}

bool OfflineNetwork::IsLoaded(AdId ad) {
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.loaded;
}

void OfflineNetwork::Destroy(AdId ad) {
    if (ad == showing_) Close(false);
    ads_.erase(ad);
}

double OfflineNetwork::SecondsUntilChange() const {
    if (showing_ != 0) return 0;
    double next = initTime_ >= 0 ? initTime_ : Behaviour::kNoChange;
    for (const auto& [ad, state] : ads_)
        if (state.loadTime >= 0) next = std::min<double>(next, state.loadTime);
    return next;
}

void OfflineNetwork::Step(float dt, const Input& input) {
    StepInitialisation(dt);
    StepLoads(dt);
    StepFullScreen(dt, input);
}

// A real network completes off the main thread; this one completes through the
// main-thread queue on a later frame, so the handlers never run inside a step.
void OfflineNetwork::StepInitialisation(float dt) {
    if (initTime_ < 0) return;
    initTime_ -= dt;
    if (initTime_ > 0) return;
    initTime_ = -1;
    engine_->PostToMainThread([due = std::move(pendingInit_)] {
        for (const auto& done : due) done(InitStatus{true});
    });
    pendingInit_.clear();
}

// Due loads finish after the scan: a handler may create or destroy ads.
void OfflineNetwork::StepLoads(float dt) {
    dueScratch_.clear();
    for (auto& [ad, state] : ads_) {
        if (state.loadTime < 0) continue;
        state.loadTime -= dt;
        if (state.loadTime <= 0) dueScratch_.push_back(ad);
    }
    for (AdId ad : dueScratch_) FinishLoad(ad);
}

void OfflineNetwork::FinishLoad(AdId ad) {
    auto it = ads_.find(ad);
    if (it == ads_.end()) return;
    it->second.loadTime = -1;
    it->second.loaded = !failLoads_;
    if (failLoads_)
        sink_->Raise(ad, Event::LoadFailed, "loads fail by setting (ADS_FAIL_LOADS)");
    else
        sink_->Raise(ad, Event::Loaded, "");
}

}  // namespace hf::ads
