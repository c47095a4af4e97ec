// The asset folder is found from the program's own folder alone: installed
// beside it, else in the source tree its build tree names; when neither holds
// assets, one line names every place that was tried.
#include "platform/posix/AssetSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix/PosixFileSystem.h"
#include "support/ScratchFolder.h"

namespace hf::test {
namespace {

namespace fs = std::filesystem;

class AssetSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<ScratchFolder>("hexfill-assets");
        root_ = folder_->Path();
    }
    void TearDown() override { folder_.reset(); }

    fs::path Assets(const fs::path& dir) {
        fs::create_directories(root_ / dir / "scenes");
        return root_ / dir;
    }
    // A CMakeCache.txt in `buildDir`, with the source folder entry CMake writes when given one.
    void Cache(const fs::path& buildDir, const std::string& sourceEntry) {
        fs::create_directories(root_ / buildDir);
        std::ofstream(root_ / buildDir / "CMakeCache.txt")
            << "# This is the CMakeCache file.\nCMAKE_BUILD_TYPE:STRING=Release\n"
            << sourceEntry << "\nCMAKE_HOME_DIRECTORY:INTERNAL=/elsewhere\n";
    }
    fs::path Program(const fs::path& dir) {
        fs::create_directories(root_ / dir);
        return root_ / dir;
    }
    AssetSearch Find(const fs::path& programDir) {
        return FindAssetDir(PosixFiles(), programDir, "../share/hexfill");
    }

    std::unique_ptr<ScratchFolder> folder_;
    fs::path root_;
};

TEST_F(AssetSearchTest, FindsTheAssetsInstalledRelativeToTheProgram) {
    fs::path installed = Assets("usr/share/hexfill");
    EXPECT_EQ(Find(Program("usr/games")).found, installed);
    EXPECT_EQ(Find(Program("opt/hexfill/bin")).found, fs::path());
}

TEST_F(AssetSearchTest, FindsTheSourceTreeOfTheNearestHexfillBuildTree) {
    fs::path source = Assets("src/assets").parent_path();
    Cache("src/build/release", "hexfill_SOURCE_DIR:STATIC=" + source.string());
    // A nested build of another project is passed over.
    Cache("src/build/release/deps", "other_SOURCE_DIR:STATIC=/nowhere");
    EXPECT_EQ(Find(Program("src/build/release/deps/src/app")).found, source / "assets");
    EXPECT_EQ(Find(Program("src/build/release")).found, source / "assets");
}

TEST_F(AssetSearchTest, PrefersTheInstalledAssetsToABuildTreeAbove) {
    fs::path installed = Assets("build/stage/usr/share/hexfill");
    Assets("src/assets");
    Cache("build", "hexfill_SOURCE_DIR:STATIC=" + (root_ / "src").string());
    EXPECT_EQ(Find(Program("build/stage/usr/bin")).found, installed);
}

TEST_F(AssetSearchTest, NamesEveryPlaceItLookedWhenNoneHoldsAssets) {
    fs::path program = Program("usr/games");
    AssetSearch search = Find(program);
    EXPECT_EQ(search.found, fs::path());
    EXPECT_EQ(search.looked, (root_ / "usr/share/hexfill").string() +
                                 " (where it is installed), and for a build tree "
                                 "(CMakeCache.txt) in " +
                                 program.string() + " and every folder above it");

    Cache("build", "hexfill_SOURCE_DIR:STATIC=" + (root_ / "gone").string());
    search = Find(Program("build/src/app"));
    EXPECT_EQ(search.found, fs::path());
    EXPECT_NE(search.looked.find((root_ / "build/src/share/hexfill").string()), std::string::npos);
    EXPECT_NE(search.looked.find((root_ / "gone/assets").string() + " (the source tree"),
              std::string::npos);
}

TEST_F(AssetSearchTest, AnUnknownProgramFolderFindsNothingRelativeToTheWorkingFolder) {
    Assets("share/hexfill");
    const fs::path before = fs::current_path();
    fs::current_path(Program("bin"));  // where "../share/hexfill" would resolve
    AssetSearch search = Find("");
    fs::current_path(before);
    EXPECT_EQ(search.found, fs::path());
    EXPECT_NE(search.looked.find("unknown"), std::string::npos);
}

}  // namespace
}  // namespace hf::test
