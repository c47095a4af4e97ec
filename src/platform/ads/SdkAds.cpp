// The SDK's side of the ad handles: numbering, and the calls they make.
#include "platform/ads/CallText.h"
#include "platform/ads/Sdk.h"

namespace hf::ads {

void Sdk::Register(Ad& ad) {
    if (!Attached()) return;
    ad.id_ = nextId_++;
    ad.generation_ = generation_;
    ads_[ad.id_] = &ad;
}

void Sdk::Unregister(const Ad& ad) {
    if (Serves(ad)) ads_.erase(ad.id_);
}

bool Sdk::Serves(const Ad& ad) const { return Attached() && ad.generation_ == generation_; }

void Sdk::CreateBanner(const Ad& ad, const std::string& unit, BannerSize size,
                       BannerPosition position) {
    if (!Ready("CreateBanner")) return;
    Observe(text::CreateBanner(ad.id_, unit, size, position));
    network_->CreateBanner(ad.id_, unit, size, position);
}

void Sdk::CreateFullScreen(const Ad& ad, const std::string& unit) {
    if (!Ready("Create")) return;
    Observe(text::CreateFullScreen(ad.id_, ad.format_, unit));
    network_->CreateFullScreen(ad.id_, ad.format_, unit);
}

void Sdk::Load(const Ad& ad, const LoadRequest& request) {
    if (!Serves(ad)) return;
    Observe(text::Load(ad.id_, request));
    network_->Load(ad.id_, request);
}

bool Sdk::IsLoaded(const Ad& ad) {
    if (!Serves(ad)) return false;
    Observe(text::OnAd("IsLoaded", ad.id_));
    return network_->IsLoaded(ad.id_);
}

void Sdk::Show(const Ad& ad) {
    if (!Serves(ad)) return;
    Observe(text::OnAd("Show", ad.id_));
    network_->Show(ad.id_);
}

void Sdk::Destroy(const Ad& ad) {
    if (!Serves(ad)) return;
    Observe(text::OnAd("Destroy", ad.id_));
    network_->Destroy(ad.id_);
}

}  // namespace hf::ads
