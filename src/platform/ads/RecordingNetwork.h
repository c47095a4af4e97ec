// A network for tests: records every call it receives, in order, as
// "CALL ARGS", and serves nothing by itself. The test decides when
// initialisation completes, which loads finish and what the ads raise.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ads/Network.h"

namespace hf::ads {

class RecordingNetwork final : public Network {
public:
    std::vector<std::string> calls;

    void Bind(Engine&, EventSink& sink) override { sink_ = &sink; }
    void Observe(const std::string& call) override { calls.push_back(call); }
    void Initialise(InitHandler done) override { pendingInit_.push_back(std::move(done)); }
    void SetIosPauseDuringFullScreen(bool) override {}
    void SetGlobalSettings(const GlobalSettings&) override {}
    void CreateBanner(AdId, const std::string&, BannerSize, BannerPosition) override {}
    void CreateFullScreen(AdId, Format, const std::string&) override {}
    void Load(AdId ad, const LoadRequest&) override { loaded_.erase(ad); }
    bool IsLoaded(AdId ad) override { return loaded_.count(ad) != 0; }
    void Show(AdId) override {}
    void Destroy(AdId ad) override { loaded_.erase(ad); }

    // Runs the pending initialisation completions on the calling thread.
    void CompleteInitialisation();
    // Marks `ad` loaded and raises its Loaded event.
    void FinishLoad(AdId ad);
    void RaiseEvent(AdId ad, Event event, const std::string& detail = "");
    // The calls recorded since the last take.
    std::vector<std::string> TakeCalls();

private:
    EventSink* sink_ = nullptr;
    std::vector<InitHandler> pendingInit_;
    std::set<AdId> loaded_;
};

}  // namespace hf::ads
