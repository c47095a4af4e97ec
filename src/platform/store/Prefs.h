// The preferences store: ints and floats by key, where the player's progress
// lives. An absent key reads 0. Every write is on disk before Set* returns
// (temporary file, fsync, rename, fsync of the folder); a write that fails
// logs one line and keeps the value in memory. A damaged store is moved aside,
// logged, and the last good copy (or nothing) is loaded. A store that cannot
// be read for another reason (permission, a link, not a regular file) is left
// where it is and never written over: the game plays on from memory. One copy
// of the game at a time saves into a folder (prefs.lock); another, or one that
// cannot take the lock for any other reason, says so and saves nothing. The
// file format is described in the README. Where copies of the game share one
// store that takes every save (browser tabs), the store tells each copy of the
// others' saves, and the copies merge (PrefsMerge.h).
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/FileSystem.h"
#include "platform/store/PrefsFile.h"
#include "platform/store/PrefsMerge.h"

namespace hf {

class Prefs {
public:
    // Opens (or starts) the store in folder `dir`, created when missing.
    Prefs(std::filesystem::path dir, FileSystem& fs);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // False when the folder cannot hold files: nothing is written there at all.
    bool HasFolder() const { return hasFolder_; }

    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    // How values of keys starting with `keyPrefix` merge with another copy's.
    void SetMergeRule(std::string keyPrefix, MergeRule rule) {
        rules_.Add(std::move(keyPrefix), rule);
    }
    // The store file now holds what another copy of the game saved; `before`
    // is the file's text as this copy last knew it, the base of the merge. The
    // other's changes are taken, this copy's own kept by their keys' rules, and
    // the merge is saved when the file lacks any of it.
    void MergeStoredChange(std::string_view before);
    // Grows at each merge that changed a value: a reader holding copies reads again.
    int Revision() const { return revision_; }

    const std::filesystem::path& StorePath() const { return storePath_; }
    // The previous generation of the store, loaded when the store is damaged or missing.
    const std::filesystem::path& BackupPath() const { return backupPath_; }

private:
    enum class FileState { kMissing, kGood, kDamaged, kUnreadable };
    struct StoreFile {
        FileState state = FileState::kMissing;
        PrefsValues values;
        std::string why;
    };

    bool TakeLock();
    void RemoveStaleTemporaryFiles();
    void Load();
    std::string Recover(const StoreFile& store, StoreFile& backup);
    std::string KeepInPlace(const StoreFile& store, StoreFile& backup);
    StoreFile ReadStoreFile(const std::filesystem::path& path);
    std::string SetAside(const std::filesystem::path& path, const std::string& why,
                         std::set<std::string>& taken);
    std::filesystem::path DamagedName(const std::filesystem::path& path,
                                      std::set<std::string>& taken);

    void Save();
    std::string WriteStore(const std::string& text);
    void KeepBackup();

    std::filesystem::path dir_, storePath_, backupPath_, tempPath_, backupTempPath_;
    FileSystem& fs_;
    PrefsValues values_;
    MergeRules rules_;
    int revision_ = 0;
    bool hasFolder_ = true;
    int lock_ = -1;
    bool saveAllowed_ = true;    // false without a folder or lock, or while a store stays in place
    bool saveReported_ = false;  // a failed save was logged; quiet until one succeeds
    bool backupReported_ = false;
};

}  // namespace hf
