// The preferences store file reader on arbitrary bytes: it never crashes, says
// why it refuses a file, and a file it accepts reads back the same once written
// again. Each input is tried as a whole file, and as the part before the
// checksum line with the right checksum added, so that entries get explored.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/store/PrefsFile.h"

namespace {

bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameValues(const hf::PrefsValues& a, const hf::PrefsValues& b) {
    if (a.ints != b.ints || a.floats.size() != b.floats.size()) return false;
    for (auto i = a.floats.begin(), j = b.floats.begin(); i != a.floats.end(); ++i, ++j)
        if (i->first != j->first || !SameFloat(i->second, j->second)) return false;
    return true;
}

void CheckFile(std::string_view text) {
    std::string why;
    auto values = hf::DecodePrefs(text, why);
    if (!values) {
        if (why.empty()) std::abort();
        return;
    }
    auto again = hf::DecodePrefs(hf::EncodePrefs(*values), why);
    if (!again || !SameValues(*values, *again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckFile(text);
    char checksum[24];
    std::snprintf(checksum, sizeof checksum, "crc32 %08x\n",
                  static_cast<unsigned>(hf::Crc32(text)));
    CheckFile(text + checksum);
    return 0;
}
