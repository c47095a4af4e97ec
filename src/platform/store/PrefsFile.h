// The text format of the preferences store file: reading and writing it,
// without any file access (the format itself is described in Prefs.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hf {

// Ints and floats live in separate maps: the same key may hold one of each.
struct PrefsValues {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
};

std::string EncodePrefs(const PrefsValues& values);
// The values of a whole, undamaged store file; otherwise nullopt, and `why` says what is wrong.
std::optional<PrefsValues> DecodePrefs(std::string_view text, std::string& why);

// CRC-32 (the reflected 0xEDB88320 polynomial) of `bytes`.
uint32_t Crc32(std::string_view bytes);

}  // namespace hf
