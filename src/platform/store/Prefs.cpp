// The preferences store file, prefs.txt in the data folder: printable ASCII
// text, one entry a line, "\n" line ends, sorted by key, ints before floats:
//
//     hexfill-prefs 1
//     int RecordAllCount 3
//     int RunMaxLevel_0 6
//     float RecordTime_0_5 42.3
//     crc32 02d76268
//
// The first line names the format and its version. An entry is "int KEY VALUE"
// or "float KEY VALUE"; an int and a float may share a key. In KEY, a backslash
// is written "\\" and every byte that is not printable ASCII, or is a space, as
// "\xHH". An int is decimal; a float is the shortest decimal that reads back
// as the same float ("inf", "-inf" and "nan" included). The last line holds the
// CRC-32 (as in zip and PNG), 8 lowercase hex digits, of every byte before it.
//
// Next to it: prefs.txt.bak, the previous generation (a hard link kept at each
// save), loaded when prefs.txt is missing or damaged; prefs.txt.tmp and
// prefs.txt.bak.tmp, half-made files of a save, removed at start; and
// NAME.damaged-YYYYMMDD-HHMMSS-N, a damaged file moved aside, never read again.
#include "platform/store/Prefs.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/core/Error.h"
#include "platform/store/FileWrite.h"

namespace hf {

namespace {

// Far above any real store (a full game's records take about 20 KB).
constexpr std::size_t kLargestStore = 16 << 20;

// "step: reason" for the call that just failed.
std::string Failed(const std::string& step) { return step + ": " + std::strerror(errno); }

std::string FileName(const std::filesystem::path& path) { return path.filename().string(); }

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // strftime's "%Y%m%d-%H%M%S", spelt out: strftime brings the locale machinery with it.
    auto two = [](int v) { return std::string{char('0' + v / 10 % 10), char('0' + v % 10)}; };
    return std::to_string(utc.tm_year + 1900) + two(utc.tm_mon + 1) + two(utc.tm_mday) + "-" +
           two(utc.tm_hour) + two(utc.tm_min) + two(utc.tm_sec);
}

}  // namespace

Prefs::Prefs(std::filesystem::path dir, FileSystem& fs)
    : dir_(std::move(dir)),
      storePath_(dir_ / "prefs.txt"),
      backupPath_(dir_ / "prefs.txt.bak"),
      tempPath_(dir_ / "prefs.txt.tmp"),
      backupTempPath_(dir_ / "prefs.txt.bak.tmp"),
      fs_(fs) {
    if (fs_.MakeFolders(dir_) != 0) {
        HF_WARN("prefs", "cannot use the data folder " + dir_.string() + " (" +
                             FileErrorText(errno) +
                             "): nothing will be saved, preferences are kept in memory only");
        hasFolder_ = saveAllowed_ = false;
        return;
    }
    if (TakeLock()) RemoveStaleTemporaryFiles();
    Load();
}

Prefs::~Prefs() {
    if (lock_ >= 0) fs_.Close(lock_);
}

// Another copy's half-made files are its own, so only the holder removes them.
// Without the lock nothing tells this copy that it is alone, so it saves nothing.
bool Prefs::TakeLock() {
    const std::filesystem::path lockPath = dir_ / "prefs.lock";
    lock_ = fs_.Lock(lockPath);
    if (lock_ >= 0) return true;
    saveAllowed_ = false;
    if (errno == EWOULDBLOCK)
        HF_WARN("prefs",
                dir_.string() + " is in use by another copy of the game: this one saves nothing");
    else
        HF_WARN("prefs", "cannot take the lock " + lockPath.string() + " (" + FileErrorText(errno) +
                             "): this copy saves nothing");
    return false;
}

int Prefs::GetInt(const std::string& key) const {
    auto found = values_.ints.find(key);
    return found == values_.ints.end() ? 0 : found->second;
}

float Prefs::GetFloat(const std::string& key) const {
    auto found = values_.floats.find(key);
    return found == values_.floats.end() ? 0.0f : found->second;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_.ints[key] = value;
    Save();
}

void Prefs::SetFloat(const std::string& key, float value) {
    values_.floats[key] = value;
    Save();
}

void Prefs::MergeStoredChange(std::string_view before) {
    StoreFile stored = ReadStoreFile(storePath_);
    if (stored.state == FileState::kMissing) return Save();  // set aside elsewhere: ours stands
    if (stored.state != FileState::kGood) return;  // a damaged store is set aside at the next start
    std::string ignored;
    PrefsValues base = DecodePrefs(before, ignored).value_or(PrefsValues{});
    PrefsValues merged = MergePrefs(base, values_, stored.values, rules_);
    std::string text = EncodePrefs(merged);  // compared as text: a NaN equals itself
    if (text != EncodePrefs(values_)) ++revision_;
    values_ = std::move(merged);
    if (text != EncodePrefs(stored.values)) Save();
}

// Left behind only by a save that was cut off; the store itself is whole.
void Prefs::RemoveStaleTemporaryFiles() {
    fs_.Unlink(tempPath_);
    fs_.Unlink(backupTempPath_);
}

void Prefs::Load() {
    StoreFile store = ReadStoreFile(storePath_);
    if (store.state == FileState::kGood) {
        values_ = std::move(store.values);
        return;
    }
    StoreFile backup = ReadStoreFile(backupPath_);
    if (store.state == FileState::kMissing && backup.state == FileState::kMissing) return;
    HF_WARN("prefs", store.state == FileState::kUnreadable ? KeepInPlace(store, backup)
                                                           : Recover(store, backup));
}

// Nothing of an intact store may be lost: it stays as it is and is never saved over.
std::string Prefs::KeepInPlace(const StoreFile& store, StoreFile& backup) {
    saveAllowed_ = false;
    std::string report = storePath_.string() + " cannot be read (" + store.why +
                         "); it is left as it is and nothing will be saved";
    if (backup.state != FileState::kGood) return report + "; starting with empty preferences";
    values_ = std::move(backup.values);
    return report + "; carrying on from the backup " + FileName(backupPath_);
}

// Sets damaged files aside and carries on from the backup when it is good; says what was done.
std::string Prefs::Recover(const StoreFile& store, StoreFile& backup) {
    std::vector<std::string> names;
    fs_.ListFolder(dir_, names);  // only to pick unused names for damaged files
    std::set<std::string> taken(names.begin(), names.end());
    std::string report = storePath_.string();
    if (store.state == FileState::kDamaged)
        report += SetAside(storePath_, store.why, taken);
    else
        report += " is missing";
    if (backup.state == FileState::kGood) {
        values_ = std::move(backup.values);
        return report + "; carrying on from the backup " + FileName(backupPath_);
    }
    if (backup.state == FileState::kDamaged)
        report +=
            "; the backup " + FileName(backupPath_) + SetAside(backupPath_, backup.why, taken);
    return report + "; starting with empty preferences";
}

Prefs::StoreFile Prefs::ReadStoreFile(const std::filesystem::path& path) {
    StoreFile file;
    std::string text;
    if (fs_.ReadFile(path, text, kLargestStore) != 0) {
        if (errno == ENOENT) return file;
        // Only a store too large to be ours is damage; any other failure says nothing of it.
        file.state = errno == EFBIG ? FileState::kDamaged : FileState::kUnreadable;
        file.why = (errno == EFBIG ? "unreadable: " : "") + FileErrorText(errno);
        return file;
    }
    std::optional<PrefsValues> values = DecodePrefs(text, file.why);
    file.state = values ? FileState::kGood : FileState::kDamaged;
    if (values) file.values = std::move(*values);
    return file;
}

// Moves a damaged file out of the way so that no save replaces it; says what was done.
std::string Prefs::SetAside(const std::filesystem::path& path, const std::string& why,
                            std::set<std::string>& taken) {
    std::string said = " is damaged (" + why + ")";
    std::filesystem::path aside = DamagedName(path, taken);
    if (fs_.Rename(path, aside) == 0) return said + ", moved aside to " + FileName(aside);
    saveAllowed_ = false;
    return said + " and cannot be moved aside (" + std::strerror(errno) +
           "), so nothing will be saved";
}

std::filesystem::path Prefs::DamagedName(const std::filesystem::path& path,
                                         std::set<std::string>& taken) {
    std::string stem = FileName(path) + ".damaged-" + TimeStamp() + "-";
    int n = 0;
    while (taken.count(stem + std::to_string(n))) ++n;
    std::string name = stem + std::to_string(n);
    taken.insert(name);
    return dir_ / name;
}

void Prefs::Save() {
    if (!saveAllowed_) return;
    std::string failure = WriteStore(EncodePrefs(values_));
    if (failure.empty()) {
        saveReported_ = false;
        return;
    }
    if (!saveReported_)
        HF_WARN("prefs", "cannot save " + storePath_.string() + " (" + failure +
                             "); preferences are kept in memory only");
    saveReported_ = true;
}

// Empty when the new store is on disk; otherwise the step that failed. Before
// the rename the old store is untouched; after it the new one is whole.
std::string Prefs::WriteStore(const std::string& text) {
    std::string failure = WriteSyncedFile(fs_, tempPath_, text);
    if (failure.empty()) {
        KeepBackup();
        if (fs_.Rename(tempPath_, storePath_) == 0) return SyncFolder(fs_, dir_);
        failure = Failed("rename over " + FileName(storePath_));
    }
    fs_.Unlink(tempPath_);  // the temp name is the store's own: whatever stands there goes
    return failure;
}

// The store about to be replaced becomes the backup: a second name for the same
// file, so nothing is copied. A failure here costs the backup, not the save.
void Prefs::KeepBackup() {
    fs_.Unlink(backupTempPath_);
    std::string failure;
    if (fs_.Link(storePath_, backupTempPath_) != 0) {
        if (errno == ENOENT) return;  // no store yet, or it was set aside: keep the old backup
        failure = Failed("link");
    } else if (fs_.Rename(backupTempPath_, backupPath_) != 0) {
        failure = Failed("rename");
        fs_.Unlink(backupTempPath_);
    }
    if (failure.empty() || backupReported_) return;
    HF_WARN("prefs", "cannot keep the backup " + backupPath_.string() + " (" + failure + ")");
    backupReported_ = true;
}

}  // namespace hf
