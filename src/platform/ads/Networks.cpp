// The one place that picks the network a run serves its ads from.
#include "platform/ads/Network.h"
#include "platform/ads/OfflineNetwork.h"

namespace hf::ads {

std::unique_ptr<Network> CreateNetwork(const Settings& settings) {
    return std::make_unique<OfflineNetwork>(settings);
}

}  // namespace hf::ads
