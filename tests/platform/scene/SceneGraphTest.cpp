// Transforms through the hierarchy, finding objects, and re-parenting.
#include "../EngineFixture.h"
#include "support/ExpectNear.h"

namespace hf::test {
namespace {

// The root is moved, scaled and turned after the child was attached, so the child's world position
// has to follow the parent's later changes.
TEST(SceneGraph, WorldPositionGoesThroughScaledAndRotatedParents) {
    auto* root = new Object("root");
    auto* child = new Object("child");
    child->SetParent(root);
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalScale({2, 2, 2});
    root->SetLocalEuler(0, 0, 90);
    child->SetLocalPosition({1, 0, 0});
    ExpectNear(child->WorldPosition(), {1, 4, 3});  // (1,0) scaled to (2,0), turned to (0,2)
    child->SetWorldPosition({5, 2, 3});
    // Going back through the parent: (5,2,3) less the root's (1,2,3) is (4,0,0), turned back by 90
    // degrees it is (0,-4,0), and divided by the scale of 2 it is (0,-2,0).
    ExpectNear(child->LocalPosition(), {0, -2, 0});
    ExpectNear(child->WorldPosition(), {5, 2, 3});
    ExpectNear(root->InverseTransformPoint(root->TransformPoint({0.3f, -4, 7})), {0.3f, -4, 7});
    delete root;
}

// ActiveSelf is the object's own flag and ActiveInHierarchy also asks the parents. Switching off
// mid leaves leaf's own flag set, so leaf is active again once mid is, without being touched.
TEST(SceneGraph, ActiveInHierarchyFollowsEveryParent) {
    auto* root = new Object("root");
    auto* mid = new Object("mid");
    auto* leaf = new Object("leaf");
    mid->SetParent(root);
    leaf->SetParent(mid);
    mid->SetActive(false);
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    mid->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    delete root;
}

class SceneFind : public EngineFixture {};

TEST_F(SceneFind, FindsByPathAndByNameInChildOrder) {
    WriteScene("A", R"(object UiPanel
  object MenuPanel active=0
    object Canvas
      object TimeText
object Group
  object Twin
  object Twin pos=1,0,0
)");
    Engine& e = Start("A");
    Scene& s = e.CurrentScene();
    Object* time = s.Find("UiPanel/MenuPanel/Canvas/TimeText");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Name(), "TimeText");
    // A path has to name each level: MenuPanel is left out here, so nothing is found even though
    // Canvas exists further down.
    EXPECT_EQ(s.Find("UiPanel/Canvas"), nullptr);
    // A slash at the end asks for one more, nameless level and must give null, not TimeText.
    EXPECT_EQ(s.Find("UiPanel/MenuPanel/Canvas/TimeText/"), nullptr);
    EXPECT_EQ(s.FindByName("TimeText"), time);  // inactive parents do not hide it
    // Names may repeat among siblings; the first in child order wins, here the Twin without pos=.
    EXPECT_EQ(s.FindByName("Twin"), s.Find("Group")->Child(0));
}

TEST_F(SceneFind, ReparentingKeepsLocalTransformAndAppendsInOrder) {
    WriteScene("A", "object a pos=1,1,0\nobject b pos=5,0,0\n  object b0\n");
    Engine& e = Start("A");
    Scene& s = e.CurrentScene();
    Object* a = s.Find("a");
    Object* b = s.Find("b");
    // b already holds b0 from the scene file, so the new object becomes child 1 and a, attached
    // after it, child 2.
    Object* created = s.CreateObject("made", b);
    a->SetParent(b);
    ASSERT_EQ(b->ChildCount(), 3);
    EXPECT_EQ(b->Child(1), created);
    EXPECT_EQ(b->Child(2), a);
    // The local position stays (1,1,0), so under b at (5,0,0) the object moves in the world to
    // (6,1,0).
    ExpectNear(a->WorldPosition(), {6, 1, 0});
    EXPECT_EQ(s.RootCount(), 1);
    // A null parent makes the object a root again, so the root count goes back from 1 to 2 and the
    // plain path "a" finds it.
    a->SetParent(nullptr);
    EXPECT_EQ(s.RootCount(), 2);
    EXPECT_EQ(s.Find("a"), a);
}

TEST_F(SceneFind, InstantiatedTemplateIsBuiltUnderItsParent) {
    WriteAsset("Cells/Hex.tpl",
               "object Hex scale=0.6,0.6,0.6\n  sprite path=Ui/white\n  collider size=1,1,0.2\n");
    WriteScene("A", "object Board\n");
    Engine& e = Start("A");
    // The template is named by its path under the assets without the .tpl ending.
    Object* cell = e.CurrentScene().Instantiate("Cells/Hex", e.CurrentScene().Find("Board"));
    EXPECT_EQ(cell->Parent()->Name(), "Board");
    ASSERT_NE(cell->GetSprite(), nullptr);
    EXPECT_EQ(cell->GetSprite()->spritePath, "Ui/white");
    EXPECT_NE(cell->GetCollider(), nullptr);
    EXPECT_FLOAT_EQ(cell->LocalScale().x, 0.6f);
}

}  // namespace
}  // namespace hf::test
