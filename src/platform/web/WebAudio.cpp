#include "platform/web/WebAudio.h"

namespace hf {

void WebAudio::Add(const std::string&, std::span<const float> samples) {
    hfAudioAdd(samples.data(), static_cast<int>(samples.size()), kSoundRate);
}

}  // namespace hf
