// A file replaced through the file layer is the old one or the new one, never
// a part, whichever call fails; and only a regular file is ever replaced.
#include "platform/store/FileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "PrefsTestSupport.h"

namespace hf {
namespace {

using testing::FaultyFileSystem;
using testing::ReadWhole;
using testing::ScratchFolder;
using testing::WriteWhole;

namespace fs = std::filesystem;

// Counts the file-system calls of one replace into an empty folder. Arm(0) empties the call list
// and lets each call through, since call numbers start at 1.
int CallsOfOneReplace() {
    ScratchFolder dir;
    FaultyFileSystem files;
    files.Arm(0);
    EXPECT_EQ(ReplaceFile(files, dir / "shot.png", "new"), "");
    return static_cast<int>(files.Calls().size());
}

TEST(ReplaceFile, WhicheverCallFailsTheFileIsOldOrNewAndAFailureIsSaid) {
    const int calls = CallsOfOneReplace();
    // Guards the loop below: a count of 0 would let the test pass without a single round.
    ASSERT_GE(calls, 7);
    for (int failing = 1; failing <= calls; ++failing) {
        ScratchFolder dir;
        WriteWhole(dir / "shot.png", "old");
        FaultyFileSystem files;
        // At most two bytes go out per write, so "new" needs "ne" and then "w", and a failure can
        // strike between them.
        files.SetWriteChunk(2);
        files.Arm(failing, ENOSPC);
        std::string failure = ReplaceFile(files, dir / "shot.png", "new");
        const std::string call = files.Calls()[failing - 1];
        SCOPED_TRACE("failing call " + std::to_string(failing) + ": " + call);

        std::string onDisk = ReadWhole(dir / "shot.png");
        EXPECT_TRUE(onDisk == "old" || onDisk == "new") << onDisk;
        // ReplaceFile returns an empty text for success and the reason otherwise, so silence is
        // accepted only with the new text on disk.
        if (failure.empty()) {
            EXPECT_EQ(onDisk, "new") << "a failure that was not said lost the image";
        } else {
            EXPECT_NE(failure.find("No space left on device"), std::string::npos) << failure;
        }
        // Only the look before writing and the closing of the folder may fail unseen.
        if (call != "read" && failing != calls) {
            EXPECT_NE(failure, "");
        }
        // No temporary file may stay behind, whichever step was cut short.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"shot.png"});
    }
}

TEST(ReplaceFile, OnlyARegularFileIsReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    };
    // The link's target lives in a folder of its own, so the last check in the loop can demand
    // that shot.png stands alone in the other.
    ScratchFolder victimFolder;
    const fs::path victim = victimFolder / "victim";
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"a link", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        WriteWhole(victim, "untouched");
        c.plant(dir / "shot.png");
        // symlink_status looks at the link itself; status would follow it and report the victim's
        // type.
        fs::file_type planted = fs::symlink_status(dir / "shot.png").type();
        EXPECT_EQ(ReplaceFile(PosixFiles(), dir / "shot.png", "new"), "not a regular file");
        EXPECT_EQ(fs::symlink_status(dir / "shot.png").type(), planted);
        // Writing through the link would have put "new" here.
        EXPECT_EQ(ReadWhole(victim), "untouched");
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"shot.png"});
    }
}

}  // namespace
}  // namespace hf
