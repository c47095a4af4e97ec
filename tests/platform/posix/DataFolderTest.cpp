// Whatever a player, an operator or an attacker leaves in the data folder,
// a run starts, says what it found in one line each, and loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../EngineFixture.h"
#include "../store/PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/store/Prefs.h"

namespace hf::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch root with an empty data folder and a scene of one object, so that what
// the log reports comes from the folder's contents.
class DataFolderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteScene("Quiet", "object a\n");
        fs::create_directories(Data());
    }
    fs::path Data() const { return root_ / "data"; }
    // The runner's output of one frame with the data folder `data`.
    std::string RunOnce(const fs::path& data) {
        // A new runner for each call opens the folder afresh, as a new start of the game would,
        // and is gone before the caller inspects the files.
        ScriptRunner runner({"Quiet", root_ / "assets", data});
        std::istringstream script("frame\n");
        std::ostringstream out, err;
        // Success is expected whatever state the folder is in: a bad folder may cost the saves but
        // not the run.
        EXPECT_EQ(runner.Run(script, "test.script", out, err), 0) << err.str();
        return out.str();
    }
};

// Lets a test demand exactly one line, where a plain find would also accept a warning that
// repeats.
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(DataFolderTest, WarningsOfTheStoresOpeningReachTheRunnersOutput) {
    { std::ofstream(Data() / "prefs.txt") << "hexfill-prefs 1\nint a 1\ncrc32 00000000\n"; }
    EXPECT_EQ(
        CountOf(RunOnce(Data()), "log: [prefs] " + (Data() / "prefs.txt").string() + " is damaged"),
        1);
}

TEST_F(DataFolderTest, AFolderThatCannotBeUsedIsOneLineAndThePlayGoesOn) {
    { std::ofstream(root_ / "plain-file") << "x"; }
    // One is an ordinary file and the other a device; neither can hold files, and each must give a
    // single complaint, not one from every part that wanted the folder.
    for (fs::path data : {root_ / "plain-file", fs::path("/dev/null")}) {
        std::string out = RunOnce(data);
        EXPECT_EQ(CountOf(out, "log: "), 1) << out;
        EXPECT_EQ(CountOf(out, "cannot use the data folder " + data.string()), 1) << out;
        EXPECT_NE(out.find("scene: Quiet"), std::string::npos);
    }
}

// Each thing in place of a file the game opens: the run neither follows it,
// nor hangs on it, nor writes into it.
TEST_F(DataFolderTest, LinksFifosAndDevicesInPlaceOfFilesAreRefused) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    };
    // Lies outside the data folder, as the target of the planted links. Had a run written through
    // a link, the text here would have changed.
    const fs::path victim = root_ / "victim.txt";
    // Opening a FIFO normally blocks until the other end is opened, and /dev/zero never runs out,
    // so a careless open or read would show up as a test that never finishes.
    const Case cases[] = {
        {"hexfill.log", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
        {"prefs.txt", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
        {"prefs.txt", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"ads.conf", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"ads.conf", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"hexfill.log", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case planted and the run wrote, so only one odd entry is present at
        // a time.
        fs::remove_all(Data());
        fs::create_directories(Data());
        { std::ofstream(victim) << "untouched\n"; }
        c.plant(Data() / c.name);
        std::string out = RunOnce(Data());
        EXPECT_NE(out.find("not a regular file"), std::string::npos) << out;
        EXPECT_EQ(testing::ReadWhole(victim), "untouched\n");
        // symlink_status looks at the entry itself and not at what it points to. The check thus
        // shows that the run did not replace the planted entry with a regular file of its own.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Data() / c.name)));
    }
}

TEST_F(DataFolderTest, AnOverlongLogBecomesTheOlderGenerationAtStart) {
    { std::ofstream(Data() / "hexfill.log") << std::string(Log::kMaxFileBytes, 'x'); }
    // The log is exactly at its limit, which is already enough to move it aside at start. The new
    // log then holds only what this short run wrote.
    RunOnce(Data());
    EXPECT_EQ(fs::file_size(Data() / "hexfill.log.1"), static_cast<uintmax_t>(Log::kMaxFileBytes));
    EXPECT_LT(fs::file_size(Data() / "hexfill.log"), 4096u);
}

TEST(LogFile, StaysBoundedWhileWriting) {
    testing::ScratchFolder dir;
    Log log;
    log.SetEchoToStderr(false);
    log.OpenFile(PosixFiles(), dir / "hexfill.log");
    const std::string line(1000, 'y');
    // About 2.5 million characters in all, so the log has to be turned over while it is open and
    // not just at start.
    for (int i = 0; i < 2500; ++i) log.Write(line);
    EXPECT_LE(fs::file_size(dir / "hexfill.log"), static_cast<uintmax_t>(Log::kMaxFileBytes));
    EXPECT_LE(fs::file_size(dir / "hexfill.log.1"), static_cast<uintmax_t>(Log::kMaxFileBytes));
    // The older file is more than half full, so the log is not turned over long before it reaches
    // the limit.
    EXPECT_GT(fs::file_size(dir / "hexfill.log.1"), static_cast<uintmax_t>(Log::kMaxFileBytes) / 2);
}

TEST(StoreFolder, ASecondCopyOnTheFolderSavesNothingAndTakesNothingFromTheFirst) {
    testing::ScratchFolder dir;
    // The order matters: the copy opened first holds the folder's lock for the whole test.
    Prefs first(dir.Path(), PosixFiles());
    first.SetInt("level", 1);
    // Stands for a save the first copy has half done. The second copy must not tidy it away as a
    // leftover, nor write its own save over it.
    testing::WriteWhole(dir / "prefs.txt.tmp", "the first copy's save under way");
    testing::LogCatcher log;
    Prefs second(dir.Path(), PosixFiles());
    second.SetInt("level", 9);
    EXPECT_NE(log.All().find("in use by another copy of the game"), std::string::npos);
    EXPECT_EQ(testing::ReadWhole(dir / "prefs.txt.tmp"), "the first copy's save under way");
    first.SetInt("level", 2);
    // This further copy opens while the first still holds the folder. Without the lock it cannot
    // save, but it can read, and it finds the first copy's 2 rather than the second's 9.
    EXPECT_EQ(Prefs(dir.Path(), PosixFiles()).GetInt("level"), 2);
}

// Two copies that both skip a lock they cannot take write over each other's
// wins; so a copy without the lock, whatever the reason, saves nothing.
TEST(StoreFolder, ALockThatCannotBeTakenForAnyReasonMeansThisCopySavesNothing) {
    // Each case puts something in the lock's place; why is the reason expected between the
    // brackets of the warning.
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock)> plant;
        const char* why;
    };
    testing::ScratchFolder victimFolder;
    const fs::path victim = victimFolder / "victim";
    const Case cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "Is a directory"},
        {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link", [&](const fs::path& lock) { fs::create_symlink(victim, lock); },
         "not a regular file"},
        {"no locks in the file system", [](const fs::path&) {}, "No locks available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScratchFolder dir;
        { Prefs(dir.Path(), PosixFiles()).SetInt("won", 1); }
        // The save above may have left its lock file behind, and the folder, FIFO or link could
        // not be created over it.
        fs::remove(dir / "prefs.lock");
        c.plant(dir / "prefs.lock");
        testing::WriteWhole(victim, "untouched");
        const std::string stored = testing::ReadWhole(dir / "prefs.txt");
        testing::FaultyFileSystem files;
        // Only this case needs a made-up failure: nothing is planted, and each attempt to lock
        // reports ENOLCK. The others fail because of what is really on disk.
        if (std::string(c.name) == "no locks in the file system") files.FailEvery("lock", ENOLCK);
        testing::LogCatcher log;
        // Neither copy gets the lock, so this is not one shutting out the other. Each keeps its
        // own value in memory, and the first still reads 2 after the second has set 3.
        Prefs first(dir.Path(), files), second(dir.Path(), files);
        first.SetInt("won", 2);
        second.SetInt("won", 3);
        EXPECT_EQ(first.GetInt("won"), 2) << "plays on from memory";
        EXPECT_EQ(testing::ReadWhole(dir / "prefs.txt"), stored);
        EXPECT_EQ(testing::ReadWhole(victim), "untouched");
        const std::string line = "[prefs] cannot take the lock " + (dir / "prefs.lock").string() +
                                 " (" + c.why + "): this copy saves nothing";
        // One line from each copy, from its opening. The values set afterwards are not saved, and
        // add no further warnings.
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{line, line}));
    }
}

// A store that cannot be read says nothing of its contents: rolling back to
// the backup and saving over it would lose the newest progress.
TEST(StoreFolder, AStoreThatCannotBeReadIsLeftInPlaceAndNeverWrittenOver) {
    testing::ScratchFolder dir;
    {
        // The inner scope closes this copy and releases its lock before the next one opens, so the
        // failed read is what stops the saving below. Two saves leave both a store and a backup on
        // disk.
        Prefs prefs(dir.Path(), PosixFiles());
        prefs.SetInt("level", 1);
        prefs.SetInt("level", 2);
    }
    const std::string newest = testing::ReadWhole(dir / "prefs.txt");
    testing::FaultyFileSystem files;
    // The failure is injected into the file system handed to Prefs. ReadWhole does not go through
    // it and still sees the real files.
    files.FailEvery("read", EACCES);
    testing::LogCatcher log;
    const std::string backup = testing::ReadWhole(dir / "prefs.txt.bak");
    Prefs prefs(dir.Path(), files);
    prefs.SetInt("level", 3);
    EXPECT_EQ(prefs.GetInt("level"), 3) << "plays on from memory";
    // The store must match byte for byte, and so must the backup: replacing either would lose
    // progress the game could not see.
    EXPECT_EQ(testing::ReadWhole(dir / "prefs.txt"), newest);
    EXPECT_EQ(testing::ReadWhole(dir / "prefs.txt.bak"), backup);
    EXPECT_NE(log.All().find("cannot be read (Permission denied); it is left as it is and "
                             "nothing will be saved"),
              std::string::npos)
        << log.All();
}

TEST(ScriptFile, EndlessOrSpecialFilesAreRefusedWithoutHanging) {
    ScriptRunner runner({"Quiet", {}, {}});
    // The first never ends and the second reads as empty. Both are refused for what they are,
    // before their contents matter, so the empty one does not pass as a script with nothing to do.
    for (const char* file : {"/dev/zero", "/dev/null"}) {
        std::ostringstream out, err;
        EXPECT_EQ(runner.RunFile(file, out, err), ScriptRunner::kExitScriptError) << file;
        EXPECT_NE(err.str().find("cannot read the script: not a regular file"), std::string::npos)
            << err.str();
    }
}

}  // namespace
}  // namespace hf::test
