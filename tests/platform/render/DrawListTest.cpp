// The draw list's contract (DrawList.h) as the builder keeps it: what is
// drawn over what, the corners of sprites and images, and where texts are
// anchored, on a 1000 x 2000 screen seen by a camera of 100 pixels a unit.
#include <cmath>
#include <sstream>

#include "../EngineFixture.h"

namespace hf::test {
namespace {

// The camera of every world case: the screen centre (500, 1000) looks at the world origin.
constexpr const char* kCamera = "object Cam pos=0,0,-10\n  camera ortho=10\n";

struct DrawCase {
    const char* name;
    std::string scene;
    std::vector<std::string> drawn;  // every item after the Clear, by Describe or NameOf
};

std::string Point(Vec2 p) {
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

const char* AlignName(TextAlign align) {
    return align == TextAlign::Left ? "left" : align == TextAlign::Right ? "right" : "center";
}

// A sprite's path, or a text.
std::string NameOf(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Text) return item.text;
    return item.sprite ? item.sprite->Path() : "plain";
}

// "Art/tall 550,1100 650,1100 650,1300 550,1300" or "Hi left 100,1500 size 60".
std::string Describe(const DrawItem& item) {
    std::ostringstream out;
    out << NameOf(item);
    if (item.kind == DrawItem::Kind::Quad)
        for (Vec2 corner : item.corners) out << ' ' << Point(corner);
    if (item.kind == DrawItem::Kind::Text)
        out << ' ' << AlignName(item.align) << ' ' << Point(item.anchor) << " size "
            << std::lround(item.size);
    return out.str();
}

class DrawListTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backend_.SetScreenSize({1000, 2000});
        for (const char* art : {"far", "middle", "near", "a", "b", "c", "top", "bottom", "over",
                                "world", "front", "back"})
            WritePng(root_ / "assets/Art" / (std::string(art) + ".png"));
        WritePng(root_ / "assets/Art/tall.png", 200, 400);  // 1 x 2 units, 100 x 200 pixels
    }

    // Each case's scene in a fresh engine: its first frame draws a Clear, then `drawn`.
    void ExpectDrawn(const std::vector<DrawCase>& cases, std::string (*describe)(const DrawItem&)) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            const std::string scene = "Case" + std::to_string(i);
            WriteScene(scene, cases[i].scene);
            Start(scene);
            Frames(1);
            const DrawList& list = engine_->LastDrawList();
            ASSERT_GE(list.Count(), 1u);
            EXPECT_EQ(list[0].kind, DrawItem::Kind::Clear);
            std::vector<std::string> drawn;
            for (size_t k = 1; k < list.Count(); ++k) drawn.push_back(describe(list[k]));
            EXPECT_EQ(drawn, cases[i].drawn);
        }
    }
};

TEST_F(DrawListTest, LaterItemsAreDrawnOverEarlierOnes) {
    const std::string canvas = "  canvas ref=1000,2000 match=0";
    ExpectDrawn(
        {
            {"far to near",
             std::string(kCamera) + "object Middle\n  sprite path=Art/middle\n"
                                    "object Near pos=0,0,-3\n  sprite path=Art/near\n"
                                    "object Far pos=0,0,5\n  sprite path=Art/far\n",
             {"Art/far", "Art/middle", "Art/near"}},
            {"equal depth: ascending order, then scene order",
             std::string(kCamera) + "object C\n  sprite path=Art/c order=2\n"
                                    "object A\n  sprite path=Art/a order=-1\n"
                                    "object B\n  sprite path=Art/b order=2\n",
             {"Art/a", "Art/c", "Art/b"}},
            {"cameras in ascending depth",
             "object Front pos=0,0,-10\n  camera ortho=10 depth=1 mask=2\n"
             "object Back pos=0,0,-10\n  camera ortho=10 depth=0 mask=4\n"
             "object F layer=1\n  sprite path=Art/front\n"
             "object B layer=2\n  sprite path=Art/back\n",
             {"Art/back", "Art/front"}},
            {"canvases in ascending sort order over the world, children over parents",
             "object Top\n" + canvas + " sort=5\n" +
                 "  object TopImage\n    rect size=10,10\n    image path=Art/top\n"
                 "object Bottom\n" +
                 canvas + " sort=-1\n" +
                 "  object BottomImage\n    rect size=10,10\n    image path=Art/bottom\n"
                 "    object Over\n      rect size=10,10\n      image path=Art/over\n" +
                 kCamera + "object World\n  sprite path=Art/world\n",
             {"Art/world", "Art/bottom", "Art/over", "Art/top"}},
        },
        NameOf);
}

// Corners go bottom-left, bottom-right, top-right, top-left of the image itself;
// y grows up the screen.
TEST_F(DrawListTest, CornersAndTextAnchorsInScreenPixels) {
    // Reference pixels at twice the screen's: elements and font sizes are doubled.
    const std::string textIn =
        "object Canvas\n  canvas ref=500,1000 match=0\n"
        "  object Label\n    rect anchor=0.25,0.75 size=150,50\n";
    ExpectDrawn(
        {
            {"sprite",
             std::string(kCamera) + "object S pos=1,2,0\n  sprite path=Art/tall\n",
             {"Art/tall 550,1100 650,1100 650,1300 550,1300"}},
            {"turned sprite: its corners turn with it",
             std::string(kCamera) + "object S pos=1,2,0 rot=0,0,90\n  sprite path=Art/tall\n",
             {"Art/tall 700,1150 700,1250 500,1250 500,1150"}},
            {"image",
             "object Canvas\n  canvas ref=1000,2000 match=0\n"
             "  object I\n    rect anchor=0.25,0.75 size=300,100\n    image path=Art/tall\n",
             {"Art/tall 100,1450 400,1450 400,1550 100,1550"}},
            {"left text: the middle of the rectangle's left edge",
             textIn + "    text \"Hi\" size=30 align=left\n",
             {"Hi left 100,1500 size 60"}},
            {"centred text: the rectangle's centre",
             textIn + "    text \"Hi\" size=30 align=center\n",
             {"Hi center 250,1500 size 60"}},
            {"right text: the middle of the rectangle's right edge",
             textIn + "    text \"Hi\" size=30 align=right\n",
             {"Hi right 400,1500 size 60"}},
            {"world text: its position, a line of its size",
             std::string(kCamera) +
                 "object T pos=1,2,0 scale=2,2,2\n  text3d \"Hi\" size=0.5 align=right\n",
             {"Hi right 600,1200 size 100"}},
        },
        Describe);
}

}  // namespace
}  // namespace hf::test
