// Every scene and template as shipped loads with the shipped images and
// bindings: a missing resource or a broken file is a build fault caught here.
#include <filesystem>
#include <tuple>

#include "GameFixture.h"
#include "support/BuildFault.h"

namespace game::test {
namespace {

std::vector<std::string> ShippedFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    const auto root = hf::PosixAssetDir();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == extension)
            names.push_back(std::filesystem::relative(entry.path(), root).replace_extension());
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedScenesTest : public GameFixture {
protected:
    hf::Engine& StartShipped(const std::string& scene, const std::string& language = "") {
        hf::EngineConfig config;
        config.language = language;
        config.bootScene = scene;
        config.assetDir = hf::PosixAssetDir();
        config.dataDir = root_ / "data";
        config.logToStderr = false;
        config.seed = 1;
        engine_ = std::make_unique<hf::Engine>(backend_, config);
        engine_->Boot();
        return *engine_;
    }
};

TEST_F(ShippedScenesTest, EverySceneBuildsAndRunsItsFirstFrames) {
    const auto scenes = ShippedFiles("scenes", ".scene");
    ASSERT_GE(scenes.size(), 4u);
    for (const std::string& path : scenes) {
        const std::string name = std::filesystem::path(path).filename();
        SCOPED_TRACE(name);
        ResetNavigationState();
        try {
            hf::Engine& engine = StartShipped(name);
            for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
        } catch (const hf::test::BuildFault& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The boot screen shows, from its first frame, the menu's title in the display language,
// where the menu shows it: the menu arrives under a title that stays put.
TEST_F(ShippedScenesTest, TheBootScreenShowsTheMenusTitleInItsLanguageAtTheMenusPlace) {
    for (const auto& [language, shown, hidden] :
         {std::tuple{"English", "TitleEn", "TitleZh"},
          std::tuple{"ChineseSimplified", "TitleZh", "TitleEn"}}) {
        SCOPED_TRACE(language);
        ResetNavigationState();
        hf::Engine& engine = StartShipped("Boot", language);
        engine.Frame(1.0f / 60);
        const std::string boot = std::string("BootPanel/Canvas/");
        ASSERT_TRUE(engine.CurrentScene().Find(boot + shown)->ActiveInHierarchy());
        EXPECT_FALSE(engine.CurrentScene().Find(boot + hidden)->ActiveInHierarchy());
        const hf::Vec3 onBoot = engine.CurrentScene().Find(boot + shown)->WorldPosition();
        for (int i = 0; i < 60 && engine.CurrentScene().Name() != "Menu"; ++i)
            engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
        ASSERT_EQ(engine.CurrentScene().Name(), "Menu");
        const hf::Object& onMenu =
            *engine.CurrentScene().Find(std::string("MenuPanel/Canvas/") + shown);
        EXPECT_TRUE(onMenu.ActiveInHierarchy());
        EXPECT_EQ(onMenu.WorldPosition(), onBoot);
    }
}

TEST_F(ShippedScenesTest, EveryTemplateInstantiates) {
    const auto templates = ShippedFiles("", ".tpl");
    ASSERT_FALSE(templates.empty());
    hf::Engine& engine = StartShipped("Boot");
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        try {
            EXPECT_NE(engine.CurrentScene().Instantiate(path), nullptr);
        } catch (const hf::test::BuildFault& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
}  // namespace game::test
