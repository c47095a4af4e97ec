// The preferences store: ints and floats by key, where the player's progress
// lives. An absent key reads 0. Every write is on disk before Set* returns
// (temporary file, fsync, rename, fsync of the folder); a write that fails
// logs one line and keeps the value in memory. A damaged store is moved aside,
// logged, and the last good copy (or nothing) is loaded. The file format is
// described in the README.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/FileSystem.h"

namespace hf {

class Prefs {
public:
    // Opens (or starts) the store in folder `dir`, created when missing.
    explicit Prefs(std::filesystem::path dir, FileSystem& fs = FileSystem::Real());

    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    const std::filesystem::path& StorePath() const { return storePath_; }

private:
    std::filesystem::path dir_, storePath_;
    FileSystem& fs_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
};

}  // namespace hf
