// Scene file syntax errors, and the build faults found when a scene is built.
#include "platform/scene/SceneFile.h"

#include "../EngineFixture.h"
#include "platform/core/Error.h"
#include "support/BuildFault.h"

namespace hf::test {
namespace {

// Two spaces of indent put a line inside the object above it. The camera at four spaces therefore
// belongs to Child, while the button at two goes back to Panel although Child came in between. The
// comment line must add nothing, and options with no check below, such as pos= and scale=, still
// have to parse.
TEST(SceneFile, ParsesNestingComponentsAndQuotedTexts) {
    SceneDesc d;
    std::string error;
    ASSERT_TRUE(ParseSceneText(R"(# a comment
object Panel pos=1,2,3 active=0 layer=5
  text "Say \"hi\"" size=30 align=left
  object Child scale=2,2,2
    camera fov=48 depth=2 main=1
  button target=ctl handler=OnButtonPlay arg=1
object Other
)",
                               "t.scene", d, error))
        << error;
    // Fatal on a mismatch, because the lines below index roots[0].
    ASSERT_EQ(d.roots.size(), 2u);
    const ObjectDesc& panel = d.roots[0];
    EXPECT_FALSE(panel.active);
    EXPECT_EQ(panel.layer, 5);
    EXPECT_EQ(panel.text->text, "Say \"hi\"");
    EXPECT_EQ(panel.text->align, TextAlign::Left);
    EXPECT_EQ(panel.button->argument, 1);
    ASSERT_EQ(panel.children.size(), 1u);
    // The camera line gives fov= and no ortho=, which must make it a perspective camera.
    EXPECT_FALSE(panel.children[0].camera->orthographic);
    EXPECT_FLOAT_EQ(panel.children[0].camera->fieldOfView, 48);
}

TEST(SceneFile, SyntaxErrorsNameTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"sprite path=a\n", "t.scene:1: \"sprite\" outside an object"},
        {"object a\n    sprite path=a\n", "t.scene:2: indented deeper than its object"},
        {"object a\n object b\n", "t.scene:2: indentation is not a multiple of two"},
        {"object a\n\tsprite path=x\n", "t.scene:2: tab in indentation"},
        {"object a pos=1,2\n", "t.scene:1: pos= needs 3 numbers"},
        {"object a pos=1,x,3\n", "t.scene:1: pos= needs 3 numbers"},
        {"object\n", "t.scene:1: object needs exactly one name"},
        {"object a/b\n", "t.scene:1: object name holds a \"/\""},
        {"object a\n  sprite\n", "t.scene:2: sprite needs path="},
        {"object a\n  text \"open\n", "t.scene:2: unterminated quoted text"},
        {"object a\n  wobble\n", "t.scene:2: unknown keyword \"wobble\""},
        {"object a\n  rect anchr=0,0\n", "t.scene:2: rect has no option \"anchr\""},
        {"object a layer=40\n", "t.scene:1: layer outside 0..31"},
        {"object a\n  button handler=X\n", "t.scene:2: button needs target= and handler="},
        {"object a\n  camera depth=1e99\n", "t.scene:2: depth= is not a number"},
        {"object a\n  camera main=1x\n", "t.scene:2: main= is not an integer"},
        {"object a\n  camera mask=4294967296\n", "t.scene:2: mask= is not an integer"},
        {"object a\n  line points=2000\n", "t.scene:2: points outside 0..1024"},
        // A count that is not a whole number is refused before anything is sized by it.
        {"object a\n  line points=232226475.3\n", "t.scene:2: points= is not an integer"},
    };
    for (const auto& c : cases) {
        // A new description and error for each case, so nothing left by the one before can make a
        // check pass.
        SceneDesc d;
        std::string error;
        EXPECT_FALSE(ParseSceneText(c.text, "t.scene", d, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

class SceneBuildFaults : public EngineFixture {
protected:
    // Returns the message of the fault that starting this scene raises, or an empty string when it
    // starts without one. Other exceptions pass through and fail the test. Each call overwrites
    // Bad.scene.
    std::string FaultOf(const std::string& sceneText) {
        WriteScene("Bad", sceneText);
        try {
            Start("Bad");
        } catch (const BuildFault& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SceneBuildFaults, NameTheFileTheObjectAndWhatIsWrong) {
    std::string scenes = (root_ / "assets/scenes/Bad.scene").string();
    EXPECT_EQ(FaultOf("object a\n  object b\n    behaviour Nobody\n"),
              scenes + ":2: object \"a/b\": unknown behaviour \"Nobody\"");
    EXPECT_EQ(FaultOf("object a\n  button target=nowhere handler=X\n"),
              scenes + ":1: object \"a\": button target \"nowhere\" not found");
    EXPECT_EQ(FaultOf("object a\n  button target=a handler=OnNothing\n"),
              scenes + ":1: object \"a\": no behaviour of \"a\" has handler \"OnNothing\"");
    // Only the start of this message is fixed here, up to the sprite's path; the whole text is
    // printed if that start is not found.
    std::string missing = FaultOf("object a\n  sprite path=Art/none\n");
    EXPECT_NE(missing.find(scenes + ":1: object \"a\": sprite \"Art/none\""), std::string::npos)
        << missing;
    // A syntax error reaches the caller as a BuildFault as well, but with the line of the bad
    // keyword, 2, and no object path.
    EXPECT_NE(FaultOf("object a\n  sprite\n").find(scenes + ":2: sprite needs path="),
              std::string::npos);
}

TEST_F(SceneBuildFaults, MissingSceneFileIsAFault) {
    try {
        Start("Nowhere");
        // FAIL records the failure and leaves the test, so a start that wrongly succeeds cannot
        // pass unnoticed.
        FAIL() << "no fault";
    } catch (const BuildFault& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere.scene"), std::string::npos);
    }
}

TEST_F(SceneBuildFaults, ASceneThatFailedToLoadFailsAgainWithTheSameMessage) {
    WriteScene("Good", "object a\n");
    WriteScene("Broken", "object a\n  sprite\n");
    // The engine has to run on a scene that loads, so that the failing loads below are made by
    // hand on its resources.
    Resources& resources = Start("Good").GetResources();
    // Two ways to fail: Broken exists but has a syntax error, Nowhere has no file at all.
    for (const char* name : {"Broken", "Nowhere"}) {
        std::string first, second;
        try {
            resources.LoadScene(name);
        } catch (const BuildFault& e) {
            first = e.what();
        }
        try {
            resources.LoadScene(name);
        } catch (const BuildFault& e) {
            second = e.what();
        }
        // Without this check two loads that both succeeded would leave two empty strings, and the
        // comparison below would pass.
        EXPECT_NE(first, "") << name;
        EXPECT_EQ(second, first) << name;
    }
}

TEST(BuildFault, StopsTheProgramWithItsMessageWhereNoHandlerCatchesIt) {
    // The statement runs in a child process, so neither the cleared handler nor the exit touches
    // the other tests. The message is matched against what the child wrote to stderr.
    EXPECT_EXIT(
        {
            SetFatalHandler({});
            Fatal("scene \"X\" has no object \"Y\"");
        },
        testing::ExitedWithCode(kExitFatal), "hexfill: fatal: scene \"X\" has no object \"Y\"");
}

}  // namespace
}  // namespace hf::test
