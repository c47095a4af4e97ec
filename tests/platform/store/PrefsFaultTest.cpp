// Each file-system call of a save fails in turn; whichever it is, the store on
// disk stays whole and holds the old value or the new one, never a torn file.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "PrefsTestSupport.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsFile.h"

namespace hf {
namespace {

using testing::FaultyFileSystem;
using testing::LogCatcher;
using testing::ReadWhole;
using testing::ScratchFolder;

constexpr std::size_t kShortWrite = 7;  // forces a save through many partial writes

std::optional<PrefsValues> DecodeFile(const std::filesystem::path& path) {
    std::string why;
    return DecodePrefs(ReadWhole(path), why);
}

// A store with a backup, "level" 1 on disk, and a handle on it through `fs`.
struct SavedStore {
    explicit SavedStore(FaultyFileSystem& fs) {
        Prefs(dir.Path(), PosixFiles()).SetInt("level", 0);
        Prefs(dir.Path(), PosixFiles()).SetInt("level", 1);
        prefs.emplace(dir.Path(), fs);
    }
    ScratchFolder dir;
    std::optional<Prefs> prefs;
};

int CallsOfOneSave() {
    FaultyFileSystem fs;
    fs.SetWriteChunk(kShortWrite);
    SavedStore store(fs);
    fs.Arm(0);
    store.prefs->SetInt("level", 2);
    return static_cast<int>(fs.Calls().size());
}

class PrefsFaultTest : public ::testing::TestWithParam<int> {};

TEST_P(PrefsFaultTest, StoreStaysWholeWhicheverCallFails) {
    const int calls = CallsOfOneSave();
    ASSERT_GT(calls, 10);
    for (int failing = 1; failing <= calls; ++failing) {
        FaultyFileSystem fs;
        fs.SetWriteChunk(kShortWrite);
        SavedStore store(fs);
        LogCatcher log;
        fs.Arm(failing, GetParam());
        store.prefs->SetInt("level", 2);
        SCOPED_TRACE("failing call " + std::to_string(failing) + ": " + fs.Calls()[failing - 1]);

        EXPECT_EQ(store.prefs->GetInt("level"), 2);
        std::optional<PrefsValues> onDisk = DecodeFile(store.prefs->StorePath());
        ASSERT_TRUE(onDisk);
        int saved = onDisk->ints["level"];
        EXPECT_TRUE(saved == 1 || saved == 2) << saved;
        if (log.Lines().empty()) {
            EXPECT_EQ(saved, 2) << "a failure that was not logged lost the value";
        }
        const std::string& call = fs.Calls()[failing - 1];
        bool harmless = call == "unlink" || failing == calls ||  // no leftover; closing the folder
                        (call == "write" && GetParam() == EINTR);  // retried
        if (!harmless) {
            EXPECT_FALSE(log.Lines().empty()) << "the failure was not logged";
        }
        EXPECT_TRUE(DecodeFile(store.prefs->BackupPath()));
        EXPECT_EQ(store.dir.Names(),
                  (std::vector<std::string>{"prefs.lock", "prefs.txt", "prefs.txt.bak"}));

        fs.Arm(0);
        store.prefs->SetInt("level", 3);
        EXPECT_EQ(DecodeFile(store.prefs->StorePath())->ints["level"], 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, PrefsFaultTest, ::testing::Values(EIO, EINTR),
                         [](const auto& info) { return std::string(strerrorname_np(info.param)); });

}  // namespace
}  // namespace hf
