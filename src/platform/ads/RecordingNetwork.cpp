#include "platform/ads/RecordingNetwork.h"

namespace hf::ads {

void RecordingNetwork::CompleteInitialisation() {
    std::vector<InitHandler> due;
    due.swap(pendingInit_);
    for (auto& done : due) done(InitStatus{true});
}

void RecordingNetwork::FinishLoad(AdId ad) {
    loaded_.insert(ad);
    RaiseEvent(ad, Event::Loaded);
}

void RecordingNetwork::RaiseEvent(AdId ad, Event event, const std::string& detail) {
    sink_->Raise(ad, event, detail);
}

std::vector<std::string> RecordingNetwork::TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
}

}  // namespace hf::ads
