// The browser's files away from a browser: the in-memory file system's POSIX
// answers, and the data folder kept in a stand-in for the page's local
// storage (the WebPage.h storage calls are defined here), driven by the real
// preferences store.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "../store/PrefsTestSupport.h"
#include "platform/store/Prefs.h"
#include "platform/web/LocalStorageFileSystem.h"
#include "platform/web/MemoryFileSystem.h"
#include "platform/web/WebPage.h"

namespace {

// The page's local storage; `refusal` is what every call answers while it is
// nonzero (1 full, 2 blocked).
struct FakeStorage {
    std::map<std::string, std::string> items;
    int refusal = 0;
    int writes = 0;
} storage;

char* Copy(const std::string& bytes) {
    char* out = static_cast<char*>(std::malloc(bytes.size() + 1));
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = '\0';
    return out;
}

}  // namespace

extern "C" {

int hfStorageWrite(const char* key, const char* data, int size) {
    if (storage.refusal) return storage.refusal;
    storage.items[key].assign(data, static_cast<size_t>(size));
    ++storage.writes;
    return 0;
}

int hfStorageRemove(const char* key) {
    if (storage.refusal) return storage.refusal;
    storage.items.erase(key);
    return 0;
}

char* hfStorageNames(const char* prefix, int* error) {
    if (storage.refusal) {
        *error = storage.refusal;
        return nullptr;
    }
    std::string names;
    for (const auto& [key, bytes] : storage.items)
        if (key.starts_with(prefix)) names += key.substr(std::strlen(prefix)) + "\n";
    return Copy(names);
}

char* hfStorageRead(const char* key, int* size) {
    auto item = storage.items.find(key);
    if (storage.refusal || item == storage.items.end()) return nullptr;
    *size = static_cast<int>(item->second.size());
    return Copy(item->second);
}
}

namespace hf {
namespace {

using testing::LogCatcher;

constexpr const char* kData = "/data";
constexpr const char* kPrefix = "hexfill/";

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

class LocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override { storage = {}; }

    // A fresh page: memory empty, the data folder brought back from storage.
    struct Page {
        Page() { files.Restore(); }
        MemoryFileSystem memory;
        LocalStorageFileSystem files{memory, kData, kPrefix};
    };
};

TEST_F(LocalStorageTest, StoreAndBackupOutliveThePage) {
    {
        Page page;
        Prefs prefs(kData, page.files);
        prefs.SetInt("level", 1);
        prefs.SetInt("level", 2);
        int log = page.files.OpenForAppend("/data/hexfill.log");
        page.files.WriteAll(log, "a line\n");
        page.files.Close(log);
    }
    EXPECT_EQ(storage.items.count("hexfill/hexfill.log"), 0u) << "the log lives in memory only";
    EXPECT_EQ(storage.items.count("hexfill/prefs.txt.tmp"), 0u);
    Page next;
    EXPECT_EQ(Prefs(kData, next.files).GetInt("level"), 2);
    next.files.Unlink("/data/prefs.txt");  // the store lost: the backup holds the save before
    Page third;
    EXPECT_EQ(Prefs(kData, third.files).GetInt("level"), 1);
}

TEST_F(LocalStorageTest, RefusedStorageKeepsValuesInMemoryWithOneLine) {
    for (int refusal : {1, 2}) {
        SCOPED_TRACE(refusal == 1 ? "full" : "blocked");
        storage = {};
        Page page;
        Prefs prefs(kData, page.files);
        prefs.SetInt("level", 1);
        storage.refusal = refusal;
        LogCatcher log;
        prefs.SetInt("level", 2);
        prefs.SetInt("level", 3);
        EXPECT_EQ(prefs.GetInt("level"), 3);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(refusal == 1 ? std::strerror(ENOSPC) : std::strerror(EACCES)),
                  std::string::npos)
            << log.Lines()[0];
        storage.refusal = 0;
        Page next;
        EXPECT_EQ(Prefs(kData, next.files).GetInt("level"), 1)
            << "storage kept its last good store";
    }
}

TEST_F(LocalStorageTest, BlockedAtStartTheGameStartsEmpty) {
    {
        Page page;
        Prefs(kData, page.files).SetInt("level", 4);
    }
    storage.refusal = 2;
    MemoryFileSystem memory;
    LocalStorageFileSystem files(memory, kData, kPrefix);
    EXPECT_FALSE(files.Restore());
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Prefs(kData, files).GetInt("level"), 0);
}

TEST_F(LocalStorageTest, UnchangedFilesAreNotWrittenAgain) {
    Page page;
    Prefs prefs(kData, page.files);
    prefs.SetInt("level", 1);
    int before = storage.writes;
    int folder = page.files.OpenFolder(kData);
    page.files.Fsync(folder);
    page.files.Close(folder);
    EXPECT_EQ(storage.writes, before);
}

}  // namespace
}  // namespace hf
