// The browser's files away from a browser: the in-memory file system's POSIX
// answers, and the data folder kept in a stand-in for the page's store (the
// WebStore.h calls are defined here), driven by the real preferences store.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "../store/PrefsTestSupport.h"
#include "game/records/RecordMergeRules.h"
#include "platform/store/Prefs.h"
#include "platform/web/BrowserStorageFileSystem.h"
#include "platform/web/MemoryFileSystem.h"
#include "platform/web/WebStore.h"

namespace {

// The page's store, as the game sees it: what the page holds, written at once.
// `problem` is the reason it cannot be read, while it is set.
struct FakeStore {
    std::map<std::string, std::string> files;
    std::string problem;
    int writes = 0;
} store;

char* Copy(const std::string& bytes) {
    char* out = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = '\0';
    return out;
}

}  // namespace

extern "C" {

char* hfStoreNames(char** why) {
    if (!store.problem.empty()) {
        *why = Copy(store.problem);
        return nullptr;
    }
    std::string names;
    for (const auto& [name, bytes] : store.files) names += name + "\n";
    return Copy(names);
}

char* hfStoreRead(const char* name, int* size) {
    auto file = store.files.find(name);
    if (file == store.files.end()) return nullptr;
    *size = static_cast<int>(file->second.size());
    return Copy(file->second);
}

void hfStoreWrite(const char* name, const char* data, int size) {
    store.files[name].assign(data, static_cast<size_t>(size));
    ++store.writes;
}

void hfStoreRemove(const char* name) { store.files.erase(name); }
}

namespace hf {
namespace {

using testing::LogCatcher;

constexpr const char* kData = "/data";

TEST(MemoryFileSystemTest, AnswersAsPosixDoes) {
    MemoryFileSystem fs;
    fs.Add("/data/store", "abc");
    fs.MakeFolders("/data/sub");
    std::string read;
    struct Case {
        const char* what;
        std::function<long()> call;
        int error;
    };
    const Case cases[] = {
        {"create in a missing folder", [&] { return fs.CreateFile("/nowhere/f"); }, ENOENT},
        {"create under a file", [&] { return fs.CreateFile("/data/store/f"); }, ENOTDIR},
        {"create over a folder", [&] { return fs.CreateFile("/data/sub"); }, EISDIR},
        {"read a missing file", [&] { return fs.ReadFile("/data/none", read, 100); }, ENOENT},
        {"read a folder", [&] { return fs.ReadFile("/data/sub", read, 100); }, kNotARegularFile},
        {"read past the limit", [&] { return fs.ReadFile("/data/store", read, 2); }, EFBIG},
        {"rename a missing file", [&] { return fs.Rename("/data/none", "/data/x"); }, ENOENT},
        {"rename over a folder", [&] { return fs.Rename("/data/store", "/data/sub"); }, EISDIR},
        {"link over a file", [&] { return fs.Link("/data/store", "/data/store"); }, EEXIST},
        {"unlink a folder", [&] { return fs.Unlink("/data/sub"); }, EISDIR},
        {"open a file as a folder", [&] { return fs.OpenFolder("/data/store"); }, ENOTDIR},
        {"write to no descriptor", [&] { return fs.Write(99, "x", 1); }, EBADF},
        {"fsync no descriptor", [&] { return fs.Fsync(99); }, EBADF},
        {"size of no descriptor", [&] { return fs.SizeOf(99); }, EBADF},
        {"lock a folder", [&] { return fs.Lock("/data/sub"); }, EISDIR},
        {"make folders through a file", [&] { return fs.MakeFolders("/data/store/deeper"); },
         ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errno = 0;
        EXPECT_EQ(c.call(), -1);
        EXPECT_EQ(errno, c.error) << std::strerror(errno);
    }
}

TEST(MemoryFileSystemTest, NamesShareBytesAsInodesDo) {
    MemoryFileSystem fs;
    fs.MakeFolders("/data");
    int fd = fs.CreateFile("/data/a");
    ASSERT_GE(fd, 0);
    fs.WriteAll(fd, "one");
    ASSERT_EQ(fs.Link("/data/a", "/data/b"), 0);
    ASSERT_EQ(fs.Rename("/data/a", "/data/c"), 0);
    fs.WriteAll(fd, " two");  // the descriptor follows its file, whatever its names
    fs.Close(fd);
    ASSERT_EQ(fs.Unlink("/data/c"), 0);
    std::string read;
    ASSERT_EQ(fs.ReadFile("/data/b", read, 100), 0);
    EXPECT_EQ(read, "one two");
    EXPECT_EQ(fs.ReadFile("/data/a", read, 100), -1);

    fs.MakeFolders("/data/sub/deep");
    std::vector<std::string> names;
    ASSERT_EQ(fs.ListFolder("/data/", names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "sub"}));
}

TEST(MemoryFileSystemTest, LockIsHeldUntilItsDescriptorCloses) {
    MemoryFileSystem fs;
    fs.MakeFolders("/data");
    int held = fs.Lock("/data/lock");
    ASSERT_GE(held, 0);
    EXPECT_EQ(fs.Lock("/data/lock"), -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
    fs.Close(held);
    int again = fs.Lock("/data/lock");
    EXPECT_GE(again, 0);
    EXPECT_EQ(fs.SizeOf(again), 0);
}

class BrowserStorageTest : public ::testing::Test {
protected:
    void SetUp() override { store = {}; }

    // A fresh page: memory empty, the data folder brought back from the store,
    // other tabs' saves merged by the records' rules, as the web backend does.
    struct Page {
        Page() {
            game::records::SetRecordMergeRules(prefs);
            files.OnStoredChange([this](const std::string&, const std::string& before) {
                prefs.MergeStoredChange(before);
            });
        }
        // Another tab's commit of `text` as prefs.txt over `before`, heard by this page.
        void Hear(const std::string& text, const std::string& before) {
            files.TakeStoredChange("prefs.txt", text, true, before);
        }
        MemoryFileSystem memory;
        BrowserStorageFileSystem files{memory, kData};
        bool restored = [this] {
            std::string why;
            return files.Restore(why);
        }();
        Prefs prefs{kData, files};
    };
};

TEST_F(BrowserStorageTest, StoreAndBackupOutliveThePage) {
    {
        Page page;
        page.prefs.SetInt("level", 1);
        page.prefs.SetInt("level", 2);
        int log = page.files.OpenForAppend("/data/hexfill.log");
        page.files.WriteAll(log, "a line\n");
        page.files.Close(log);
    }
    EXPECT_EQ(store.files.count("hexfill.log"), 0u) << "the log lives in memory only";
    EXPECT_EQ(store.files.count("prefs.txt.tmp"), 0u);
    EXPECT_EQ(Page().prefs.GetInt("level"), 2);
    store.files.erase("prefs.txt");  // the store lost: the backup holds the save before
    EXPECT_EQ(Page().prefs.GetInt("level"), 1);
}

TEST_F(BrowserStorageTest, UnreadableStoreIsNeverWrittenAndThePageSaysNothingMore) {
    { Page().prefs.SetInt("level", 4); }
    const auto before = store.files;
    store.problem = "the stored progress cannot be read (NotReadableError)";
    LogCatcher log;
    Page page;
    EXPECT_FALSE(page.restored);
    EXPECT_EQ(page.prefs.GetInt("level"), 0);
    page.prefs.SetInt("level", 5);
    EXPECT_EQ(page.prefs.GetInt("level"), 5) << "play goes on in memory";
    EXPECT_EQ(store.files, before);
    EXPECT_EQ(log.All(), "") << "the web backend says it, once";
}

TEST_F(BrowserStorageTest, UnchangedFilesAreNotWrittenAgain) {
    Page page;
    page.prefs.SetInt("level", 1);
    int before = store.writes;
    int folder = page.files.OpenFolder(kData);
    page.files.Fsync(folder);
    page.files.Close(folder);
    EXPECT_EQ(store.writes, before);
}

// Tabs A and B start from one store and each wins a level before hearing of the
// other; the store takes B's save first and refuses A's, which was based on the
// store before B's.
TEST_F(BrowserStorageTest, TwoTabsWinningAtOnceKeepEveryWinOfBoth) {
    {
        Page seed;
        seed.prefs.SetInt("RecordAllCount", 5);
        seed.prefs.SetInt("RecordCount_0_3", 2);
        seed.prefs.SetInt("RunMaxLevel_0", 6);
        seed.prefs.SetFloat("RecordTime_0_3", 50);
    }
    const std::string start = store.files["prefs.txt"];
    Page a, b;
    a.prefs.SetInt("RecordAllCount", 6);
    a.prefs.SetInt("RecordCount_0_3", 3);
    a.prefs.SetFloat("RecordTime_0_3", 40);
    a.prefs.SetInt("RunMaxLevel_0", 7);
    b.prefs.SetInt("RecordAllCount", 6);
    b.prefs.SetInt("RecordCount_0_3", 3);
    b.prefs.SetFloat("RecordTime_0_3", 45);
    b.prefs.SetInt("Settings.SoundOff", 1);
    const std::string bSaved = store.files["prefs.txt"];  // the last write: B's
    int revision = a.prefs.Revision();

    a.Hear(bSaved, start);  // A's save refused: B's is the store's now
    EXPECT_GT(a.prefs.Revision(), revision) << "level selection reads again";
    b.Hear(store.files["prefs.txt"], bSaved);  // A's merge committed over B's

    for (Prefs* prefs : {&a.prefs, &b.prefs}) {
        EXPECT_EQ(prefs->GetInt("RecordAllCount"), 7);
        EXPECT_EQ(prefs->GetInt("RecordCount_0_3"), 4);
        EXPECT_EQ(prefs->GetFloat("RecordTime_0_3"), 40.0f);
        EXPECT_EQ(prefs->GetInt("RunMaxLevel_0"), 7);
        EXPECT_EQ(prefs->GetInt("Settings.SoundOff"), 1);
    }
    EXPECT_EQ(Page().prefs.GetInt("RecordAllCount"), 7) << "and the store holds it";
}

}  // namespace
}  // namespace hf
