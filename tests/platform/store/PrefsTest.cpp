/*
 * Exercises the preferences store on real scratch folders: values are set through one Prefs and
 * read back through another on the same folder, which can know only what reached the disk.
 * Recovery tests first make good saves, then damage, remove or add files by hand and open a new
 * Prefs over the result. A LogCatcher has to exist before the Prefs whose messages it should hold.
 * FaultyFileSystem stands in where calls must be recorded or refused.
 */
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <regex>

#include "PrefsTestSupport.h"

namespace hf {
namespace {

using testing::FaultyFileSystem;
using testing::LogCatcher;
using testing::ReadWhole;
using testing::ScratchFolder;
using testing::WriteWhole;

TEST(PrefsTest, AbsentKeysReadZeroAndIntsAndFloatsAreKeptApart) {
    ScratchFolder dir;
    {
        Prefs prefs(dir.Path(), PosixFiles());
        EXPECT_EQ(prefs.GetInt("RecordAllCount"), 0);
        EXPECT_EQ(prefs.GetFloat("RecordTime_0_5"), 0.0f);
        prefs.SetInt("shared", 7);
        // The int 7 under the same name must not show up as a float, nor may the float set next
        // replace it.
        EXPECT_EQ(prefs.GetFloat("shared"), 0.0f);
        prefs.SetFloat("shared", 2.5f);
        EXPECT_EQ(prefs.GetInt("shared"), 7);
    }
    Prefs reopened(dir.Path(), PosixFiles());
    EXPECT_EQ(reopened.GetInt("shared"), 7);
    EXPECT_EQ(reopened.GetFloat("shared"), 2.5f);
}

// The file keeps one entry to a line with spaces between its fields, so keys holding spaces, line
// breaks or backslashes must be written in a form that reads back exactly. The key "\\x41" is four
// plain characters and must not return as "A".
TEST(PrefsTest, EveryKeyAndValueComesBackAfterReopening) {
    const std::vector<std::string> keys = {"RecordTime_1_57", "",           "with space",
                                           "back\\slash",     "new\nline",  "\\x41",
                                           "\x01\x7f\xff",    "caf\xc3\xa9"};
    // Keys, ints and floats are paired by index, so the three lists must stay equally long.
    const std::vector<int> ints = {0, -1, INT_MIN, INT_MAX, 140, 3, 12, 99};
    const std::vector<float> floats = {42.3f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       0.1f};
    ScratchFolder dir;
    {
        Prefs prefs(dir.Path(), PosixFiles());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            prefs.SetInt(keys[i], ints[i]);
            prefs.SetFloat(keys[i], floats[i]);
        }
        // NaN is kept out of the list because its exact bits are not compared, only that it is
        // still a NaN.
        prefs.SetFloat("nan", std::nanf(""));
    }
    LogCatcher log;
    Prefs reopened(dir.Path(), PosixFiles());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(reopened.GetInt(keys[i]), ints[i]);
        // Comparing bits tells -0.0f from 0.0f, which == would treat as equal; a lost sign, or a
        // lost key reading as zero, would otherwise pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat(keys[i])),
                  std::bit_cast<uint32_t>(floats[i]));
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(log.All(), "");
}

TEST(PrefsTest, FileIsTheDocumentedText) {
    ScratchFolder dir;
    Prefs prefs(dir.Path(), PosixFiles());
    prefs.SetFloat("RecordTime_0_5", 42.3f);
    prefs.SetInt("RunMaxLevel_0", 6);
    prefs.SetInt("RecordAllCount", 3);
    // Ints come before floats and each group is sorted by key, whatever the order of the Set
    // calls: RunMaxLevel_0 was set before RecordAllCount but follows it here.
    EXPECT_EQ(ReadWhole(prefs.StorePath()),
              "hexfill-prefs 1\n"
              "int RecordAllCount 3\n"
              "int RunMaxLevel_0 6\n"
              "float RecordTime_0_5 42.3\n"
              "crc32 02d76268\n");
    // The standard check value of CRC-32 pins the checksum function itself, apart from the file's
    // layout.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

// The new store is durable before it replaces the old one, and the replacement before Set returns.
TEST(PrefsTest, SaveSyncsTheTemporaryFileBeforeTheRenameAndTheFolderAfterIt) {
    ScratchFolder dir;
    FaultyFileSystem fs;
    Prefs prefs(dir.Path(), fs);
    // The first save creates prefs.txt, so that the recorded one has an old store to turn into the
    // backup.
    prefs.SetInt("level", 1);
    fs.Arm(0);
    prefs.SetInt("level", 2);
    // The hard link gives the old store a second name while prefs.txt stays in place, so there is
    // no moment without a store. A link cannot replace an existing name, hence the unlink before
    // it and the rename onto the backup after it. Syncing the folder makes the renames themselves
    // durable.
    EXPECT_EQ(fs.Trail(), (std::vector<std::string>{
                              "create prefs.txt.tmp",
                              "write prefs.txt.tmp",
                              "fsync prefs.txt.tmp",
                              "close prefs.txt.tmp",
                              "unlink prefs.txt.bak.tmp",
                              "link prefs.txt prefs.txt.bak.tmp",
                              "rename prefs.txt.bak.tmp prefs.txt.bak",
                              "rename prefs.txt.tmp prefs.txt",
                              "open folder",
                              "fsync folder",
                              "close folder",
                          }));
}

TEST(PrefsTest, LeftoversOfACutOffSaveAreRemovedAtStart) {
    ScratchFolder dir;
    Prefs(dir.Path(), PosixFiles()).SetInt("kept", 1);
    WriteWhole(dir / "prefs.txt.tmp", "hexfill-prefs 1\nint ha");
    WriteWhole(dir / "prefs.txt.bak.tmp", "junk");
    LogCatcher log;
    Prefs prefs(dir.Path(), PosixFiles());
    EXPECT_EQ(prefs.GetInt("kept"), 1);
    // A single save leaves no backup, so only the lock and the store remain once both temporary
    // files are gone.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.lock", "prefs.txt"}));
    EXPECT_EQ(log.All(), "");
}

// The store after two saves: the backup holds "level" 1, the store "level" 2.
void MakeTwoGenerations(const ScratchFolder& dir) {
    Prefs prefs(dir.Path(), PosixFiles());
    prefs.SetInt("level", 1);
    prefs.SetInt("level", 2);
}

// Returns an empty string when no file matches, which callers use to tell that nothing was set
// aside.
std::string FileStartingWith(const ScratchFolder& dir, const std::string& prefix) {
    for (const std::string& name : dir.Names())
        if (name.starts_with(prefix)) return name;
    return "";
}

// One way to spoil a store: `apply` turns the whole file's text into the damaged one, and `why` is
// a piece of the reason that the log must give.
struct Damage {
    const char* name;
    std::string (*apply)(std::string text);
    const char* why;
};

// The first line, "hexfill-prefs 1\n", is 16 characters long; the entries after it are kept up to
// the old checksum line. The checksum is computed anew, so that the version is the only thing left
// to object to.
std::string WithVersion2(std::string text) {
    std::string body = "hexfill-prefs 2\n" + text.substr(16, text.rfind("crc32") - 16);
    char checksum[24];
    std::snprintf(checksum, sizeof checksum, "crc32 %08x\n", static_cast<unsigned>(Crc32(body)));
    return body + checksum;
}

// In the store made by MakeTwoGenerations the first '2' is the value of "level", so the flipped
// byte gives a well-formed "int level 3" that only the checksum can expose. The garbage needs its
// explicit length, as it ends in NUL bytes.
const Damage kDamages[] = {
    {"truncated", [](std::string t) { return t.substr(0, t.size() / 2); }, "no checksum line"},
    {"last byte lost", [](std::string t) { return t.substr(0, t.size() - 1); }, "no checksum line"},
    {"flipped byte", [](std::string t) { return t.replace(t.find('2'), 1, 1, '3'); }, "checksum"},
    {"wrong version", WithVersion2, "unsupported version \"2\""},
    {"garbage", [](std::string) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }, "not a"},
    {"empty", [](std::string) { return std::string(); }, "empty"},
    {"huge", [](std::string t) { return t + std::string(17 << 20, '\n'); }, "too large"},
};

class PrefsDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(PrefsDamageTest, DamagedStoreIsSetAsideAndTheBackupUsed) {
    ScratchFolder dir;
    MakeTwoGenerations(dir);
    std::string damaged = GetParam().apply(ReadWhole(dir / "prefs.txt"));
    WriteWhole(dir / "prefs.txt", damaged);
    {
        LogCatcher log;
        Prefs prefs(dir.Path(), PosixFiles());
        EXPECT_EQ(prefs.GetInt("level"), 1);
        // One line has to carry the reason, the name of the file set aside and the fallback.
        ASSERT_EQ(log.Lines().size(), 1u) << log.All();
        std::string aside = FileStartingWith(dir, "prefs.txt.damaged-");
        EXPECT_TRUE(
            std::regex_match(aside, std::regex(R"(prefs\.txt\.damaged-\d{8}-\d{6}(-\d+)?)")))
            << aside;  // the UTC time it was set aside
        EXPECT_NE(log.All().find(GetParam().why), std::string::npos) << log.All();
        EXPECT_NE(log.All().find(aside), std::string::npos) << log.All();
        EXPECT_NE(log.All().find("carrying on from the backup"), std::string::npos);
        // Saving again must leave the damaged file exactly as it was found.
        prefs.SetInt("after", 5);
        EXPECT_EQ(ReadWhole(dir / aside), damaged);
    }
    Prefs reopened(dir.Path(), PosixFiles());
    // The value taken from the backup was saved along with "after", so it is now in the store
    // proper.
    EXPECT_EQ(reopened.GetInt("level"), 1);
    EXPECT_EQ(reopened.GetInt("after"), 5);
}

INSTANTIATE_TEST_SUITE_P(Damages, PrefsDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in the names of parameterised tests.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(PrefsTest, DamagedStoreAndBackupAreBothSetAsideAndTheStoreStartsEmpty) {
    ScratchFolder dir;
    MakeTwoGenerations(dir);
    // This store is well formed apart from its checksum, while the backup below breaks off inside
    // an entry. The 9 must not be believed.
    WriteWhole(dir / "prefs.txt", "hexfill-prefs 1\nint level 9\ncrc32 00000000\n");
    WriteWhole(dir / "prefs.txt.bak", "hexfill-prefs 1\nint lev");
    LogCatcher log;
    Prefs prefs(dir.Path(), PosixFiles());
    EXPECT_EQ(prefs.GetInt("level"), 0);
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.All().find("starting with empty preferences"), std::string::npos);
    EXPECT_NE(FileStartingWith(dir, "prefs.txt.damaged-"), "");
    EXPECT_NE(FileStartingWith(dir, "prefs.txt.bak.damaged-"), "");
}

TEST(PrefsTest, MissingStoreIsRestoredFromTheBackup) {
    ScratchFolder dir;
    MakeTwoGenerations(dir);
    std::filesystem::remove(dir / "prefs.txt");
    LogCatcher log;
    EXPECT_EQ(Prefs(dir.Path(), PosixFiles()).GetInt("level"), 1);
    EXPECT_NE(log.All().find("is missing; carrying on from the backup"), std::string::npos);
}

TEST(PrefsTest, DamagedStoreThatCannotBeSetAsideIsNeverOverwritten) {
    ScratchFolder dir;
    MakeTwoGenerations(dir);
    WriteWhole(dir / "prefs.txt", "garbage");
    FaultyFileSystem fs;
    // With each rename refused, the damaged file cannot leave its place, and new values can live
    // only in memory.
    fs.FailEvery("rename", EACCES);
    LogCatcher log;
    Prefs prefs(dir.Path(), fs);
    prefs.SetInt("level", 3);
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_EQ(ReadWhole(dir / "prefs.txt"), "garbage");
    // The save that follows adds no second line.
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.All().find("cannot be moved aside"), std::string::npos);
}

// Root writes into a 0500 folder; the file system seam then plays the refusal.
bool FolderRefusesWrites(const ScratchFolder& dir) {
    // When this returns true the folder is still read-only, and the caller must restore its mode;
    // on false it is writable again.
    chmod(dir.Path().c_str(), 0500);
    if (access(dir.Path().c_str(), W_OK) != 0) return true;
    chmod(dir.Path().c_str(), 0700);
    return false;
}

TEST(PrefsTest, UnwritableFolderKeepsValuesInMemoryAndSaysSoOnce) {
    ScratchFolder dir;
    Prefs(dir.Path(), PosixFiles()).SetInt("level", 1);
    FaultyFileSystem fs;
    if (!FolderRefusesWrites(dir)) fs.FailEvery("create", EACCES);
    LogCatcher log;
    Prefs prefs(dir.Path(), fs);
    prefs.SetInt("level", 2);
    prefs.SetFloat("time", 30.5f);
    EXPECT_EQ(prefs.GetInt("level"), 2);
    EXPECT_EQ(prefs.GetFloat("time"), 30.5f);
    // Both Set calls failed to save, yet only the first failure is reported.
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.All().find("cannot save"), std::string::npos);
    EXPECT_EQ(Prefs(dir.Path(), fs).GetInt("level"), 1);

    chmod(dir.Path().c_str(), 0700);
    // No call has an empty name, so from here on nothing fails.
    fs.FailEvery("", 0);
    // One later save is enough to write out everything held in memory, including the "level" and
    // "time" that could not be saved before.
    prefs.SetInt("count", 1);
    Prefs reopened(dir.Path(), PosixFiles());
    EXPECT_EQ(reopened.GetInt("level"), 2);
    EXPECT_EQ(reopened.GetFloat("time"), 30.5f);
}

TEST(PrefsTest, FolderThatCannotBeCreatedKeepsValuesInMemory) {
    ScratchFolder dir;
    // A regular file stands where a parent folder is needed, which stops even root from creating
    // the path.
    WriteWhole(dir / "file", "");
    LogCatcher log;
    Prefs prefs(dir / "file/hexfill", PosixFiles());
    prefs.SetInt("level", 4);
    EXPECT_EQ(prefs.GetInt("level"), 4);
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.All().find("kept in memory only"), std::string::npos);
}

}  // namespace
}  // namespace hf
