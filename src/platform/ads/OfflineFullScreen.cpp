// The offline network's full-screen ads: showing, closing, and the card's pause.
#include "platform/ads/OfflineNetwork.h"
#include "platform/input/Input.h"

namespace hf::ads {

void OfflineNetwork::Show(AdId ad) {
    auto it = ads_.find(ad);
    if (it == ads_.end() || it->second.format == Format::Banner) return;
    if (!it->second.loaded) {
        sink_->Raise(ad, Event::ShowFailed, "the ad has not loaded");
        return;
    }
    if (showing_ != 0) {
        sink_->Raise(ad, Event::ShowFailed, "another ad is showing");
        return;
    }
    Open(ad, it->second);
}

// A shown ad is spent: it needs a new load before it can show again.
void OfflineNetwork::Open(AdId ad, AdState& state) {
    state.loaded = false;
    showing_ = ad;
    showingFormat_ = state.format;
    showTime_ = kFullScreenTime;
    tapBegan_ = false;
    sink_->Raise(ad, Event::Opened, "");
    if (!placeholders_) Close(true);
}

void OfflineNetwork::Close(bool ranFullTime) {
    AdId ad = showing_;
    showing_ = 0;
    if (ranFullTime && showingFormat_ == Format::Rewarded)
        sink_->Raise(ad, Event::RewardEarned, "");
    sink_->Raise(ad, Event::Closed, "");
}

// A tap closes the card only when its finger went down on the card; back
// (Escape) closes it too, as a phone's back closes a full-screen ad.
void OfflineNetwork::StepFullScreen(float dt, const Input& input) {
    if (showing_ == 0) return;
    if (input.EscapeDown()) {
        Close(false);
        return;
    }
    if (input.TouchCount() > 0) {
        TouchPhase phase = input.GetTouch(0).phase;
        if (phase == TouchPhase::Began) tapBegan_ = true;
        if (phase == TouchPhase::Ended && tapBegan_) {
            Close(false);
            return;
        }
    }
    showTime_ -= dt;
    if (showTime_ <= 0) Close(true);
}

}  // namespace hf::ads
