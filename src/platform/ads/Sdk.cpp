#include "platform/ads/Sdk.h"

#include "platform/ads/CallText.h"
#include "platform/core/Error.h"

namespace hf::ads {

Sdk& Sdk::Instance() {
    static Sdk sdk;
    return sdk;
}

void Sdk::Attach(Engine& engine, std::unique_ptr<Network> network) {
    if (Attached()) Detach();
    settings_ = LoadSettings(engine.Files(), engine.Config().dataDir);
    network_ = network ? std::move(network) : CreateNetwork(settings_);
    network_->Bind(engine, *this);
    ++generation_;
    nextId_ = 1;
    {
        std::lock_guard lock(engineMutex_);
        engine_ = &engine;
    }
    engine.AddOverlay(this);
}

void Sdk::Detach() {
    if (engine_) engine_->RemoveOverlay(this);
    {
        std::lock_guard lock(engineMutex_);
        engine_ = nullptr;
    }
    network_.reset();
    ads_.clear();
    ++generation_;
    listener_ = nullptr;
}

void Sdk::Initialise(InitHandler done) {
    if (!Ready("Initialise")) return;
    Observe("Initialise");
    network_->Initialise(std::move(done));
}

void Sdk::RunOnMainThread(std::function<void()> task) {
    std::lock_guard lock(engineMutex_);
    if (engine_) engine_->PostToMainThread(std::move(task));
}

void Sdk::SetIosPauseDuringFullScreen(bool on) {
    std::string call = text::SetIosPause(on);
    if (!Ready(call)) return;
    Observe(call);
    network_->SetIosPauseDuringFullScreen(on);
}

void Sdk::SetGlobalSettings(const GlobalSettings& settings) {
    std::string call = text::SetGlobal(settings);
    if (!Ready(call)) return;
    Observe(call);
    network_->SetGlobalSettings(settings);
}

Orientation Sdk::ScreenOrientation() const {
    if (!engine_ || engine_->ScreenWidth() <= engine_->ScreenHeight()) return Orientation::Portrait;
    return Orientation::Landscape;
}

void Sdk::Step(float dt, const Input& input) { network_->Step(dt, input); }
void Sdk::Draw(DrawList& list) { network_->Draw(list); }
bool Sdk::PausesGame() const { return network_->PausesGame(); }
double Sdk::SecondsUntilChange() const { return network_->SecondsUntilChange(); }

bool Sdk::Ready(const std::string& call) {
    if (Attached()) return true;
    HF_WARN("ads", "the SDK is not attached; dropped " + call);
    return false;
}

void Sdk::Observe(const std::string& call) {
    if (listener_) listener_(call);
    network_->Observe(call);
}

void Sdk::Raise(AdId ad, Event event, const std::string& detail) {
    auto it = ads_.find(ad);
    if (it != ads_.end()) it->second->Deliver(event, detail);
}

}  // namespace hf::ads
