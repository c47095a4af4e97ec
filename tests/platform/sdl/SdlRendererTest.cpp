/*
 * Draws scenes in software and reads pixels back to check where sprites, texts and lines land and
 * in which colours. A test fills a canvas's draw list, calls Draw() and looks at pixels counted
 * from the bottom left. Some scenes are drawn several times, because a repeated frame can take its
 * sprites from placed textures or a kept layer and has to look the same by each route. The last
 * tests leave the canvas out and check the arithmetic beneath: the perspective map, the choice of
 * halvings or doublings, and the row-by-row scaling of RGBA pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "SoftwareCanvas.h"
#include "platform/render/QuadMap.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/ImagePixels.h"
#include "platform/sdl/SpriteTextures.h"

namespace hf::test {
namespace {

using Kind = DrawItem::Kind;

void AddClear(DrawList& list, Color c) { list.Add(Kind::Clear).color = c; }

// Corners are those of the image, from its bottom left counterclockwise, wherever they land on the
// screen. A null sprite gives a plain coloured quad. The sprite is held by pointer, so it has to
// outlive the canvas's last Draw().
DrawItem& AddQuad(DrawList& list, const Sprite* sprite, Color c, Vec2 bl, Vec2 br, Vec2 tr,
                  Vec2 tl) {
    DrawItem& item = list.Add(Kind::Quad);
    item.sprite = sprite;
    item.color = c;
    item.corners[0] = bl, item.corners[1] = br, item.corners[2] = tr, item.corners[3] = tl;
    return item;
}

// Alpha is left out of the comparison, so the alpha in an expected colour has no effect. The
// tolerance is per channel and absorbs rounding in blending.
bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

testing::AssertionResult LooksLike(Rgba actual, Rgba expected) {
    if (Near(actual, expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "rgb " << actual.r << "," << actual.g << "," << actual.b << " where " << expected.r
           << "," << expected.g << "," << expected.b << " was expected";
}

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST(SdlRendererTest, RectanglesCountFromTheBottomLeft) {
    SoftwareCanvas canvas(100, 60);
    AddClear(canvas.list, {0, 0, 0, 1});
    DrawItem& rect = canvas.list.Add(Kind::Rect);
    rect.rect = {10, 5, 20, 10};
    rect.color = {1, 0, 0, 1};
    canvas.Draw();
    EXPECT_TRUE(LooksLike(canvas.At(15, 8), kRed));
    // Row 52 is where row 8 would land if y were counted from the top (60 - 8), so a flipped
    // rectangle fails here.
    EXPECT_TRUE(LooksLike(canvas.At(15, 52), kBlack));
    EXPECT_TRUE(LooksLike(canvas.At(35, 8), kBlack));
}

TEST(SdlRendererTest, PlainQuadsBlendTheirColourOverWhatIsBelow) {
    SoftwareCanvas canvas(40, 40);
    AddClear(canvas.list, {1, 1, 1, 1});
    AddQuad(canvas.list, nullptr, {0, 0, 1, 0.5f}, {0, 0}, {20, 0}, {20, 20}, {0, 20});
    canvas.Draw();
    EXPECT_TRUE(Near(canvas.At(10, 10), {128, 128, 255, 255}, 4));
    EXPECT_TRUE(LooksLike(canvas.At(30, 30), kWhite));
}

// A 4x4 image in quarters: red top left, green top right, blue bottom left,
// white bottom right.
std::unique_ptr<Sprite> FourColourSprite(const std::string& test) {
    return MakeSprite(TestFolder(test) / "four.png", 4, 4, [](int x, int y) {
        return y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    });
}

struct OrientationCase {
    const char* name;
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left of the image
    Rgba bottomLeft, bottomRight, topRight, topLeft;  // of the screen square
};

TEST(SdlRendererTest, SpritesFollowTheirCornersOrder) {
    // The expected colours follow from the corners. In the quarter turn the image's top left goes
    // to (0, 0), so the screen's bottom left is red; the image's bottom left goes to (40, 0), so
    // the screen's bottom right is blue.
    const OrientationCase cases[] = {
        {"upright", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, kBlue, kWhite, kGreen, kRed},
        {"mirrored", {{40, 0}, {0, 0}, {0, 40}, {40, 40}}, kWhite, kBlue, kRed, kGreen},
        {"quarter turn left", {{40, 0}, {40, 40}, {0, 40}, {0, 0}}, kRed, kBlue, kWhite, kGreen},
        {"in perspective", {{0, 0}, {40, 0}, {36, 40}, {4, 40}}, kBlue, kWhite, kGreen, kRed},
    };
    std::unique_ptr<Sprite> sprite = FourColourSprite("orientation");
    for (const OrientationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareCanvas canvas(40, 40);
        AddClear(canvas.list, {0, 0, 0, 1});
        AddQuad(canvas.list, sprite.get(), {1, 1, 1, 1}, c.corners[0], c.corners[1], c.corners[2],
                c.corners[3]);
        DrawItem& clear = canvas.list.Add(Kind::Rect);  // makes the frame worth a layer
        clear.rect = {0, 0, 40, 40}, clear.color = {0, 0, 0, 0};
        // Triangles first; then a texture made to the placement, then the frame's layer.
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            canvas.Draw();
            EXPECT_TRUE(LooksLike(canvas.At(5, 5), c.bottomLeft));
            EXPECT_TRUE(LooksLike(canvas.At(34, 5), c.bottomRight));
            EXPECT_TRUE(LooksLike(canvas.At(34, 34), c.topRight));
            EXPECT_TRUE(LooksLike(canvas.At(5, 34), c.topLeft));
        }
    }
}

TEST(SdlRendererTest, ScreenSizedSpritesDrawOnTheSoftwareRenderer) {
    // Large triangles with a large texture overflow SDL's software rasteriser.
    std::unique_ptr<Sprite> backdrop =
        MakeSprite(TestFolder("backdrop") / "backdrop.png", 1080, 2340, [](int, int) {
            return Rgba{0, 255, 0, 200};
        });
    // The quad is a tenth larger than the screen, 1188 x 2574, and overhangs it by 5% on every
    // side. Alpha 200 over black leaves green at 200.
    SoftwareCanvas canvas(1080, 2340);
    AddClear(canvas.list, {0, 0, 0, 1});
    AddQuad(canvas.list, backdrop.get(), {1, 1, 1, 1}, {-54, -117}, {1134, -117}, {1134, 2457},
            {-54, 2457});
    canvas.Draw();
    int wrong = 0;
    for (int y = 0; y < 2340; ++y)
        for (int x = 0; x < 1080; ++x) wrong += !Near(canvas.At(x, y), {0, 200, 0, 255});
    EXPECT_EQ(wrong, 0);
}

// An image of one-texel stripes, red and blue, stored at half its sprite's
// nominal size: its reduction counts the stored texels, not the nominal
// pixels, so the stripes stay apart down to a texel a pixel. Drawn larger, the
// software renderer (which samples the nearest texel) gets it enlarged
// smoothly, but never past its nominal size: no blends but the 3:1 of one
// doubling (and the pure colours its edges repeat).
TEST(SdlRendererTest, ImagesStoredAtFewerPixelsAreScaledByTheirOwn) {
    std::filesystem::path file = TestFolder("stored") / "stripes.png";
    MakeSprite(file, 8, 8, [](int x, int) { return x % 2 ? kBlue : kRed; });
    const Sprite nominal16("stripes", file, 16, 16);
    const Rgba kPurple{128, 0, 128, 255}, kReddish{191, 0, 64, 255}, kBluish{64, 0, 191, 255};
    // Drawn at 4, two stored texels share a pixel across, and one halving mixes red and blue into
    // purple. At 8 a texel meets a pixel. At 16 one doubling gives 255 * 3/4 = 191 against 64. At
    // 64 the texture still stops at 16, so each of its texels covers 4 x 4 pixels and the colours
    // stay those of 16.
    const struct {
        int drawn;
        std::vector<Rgba> seen, alsoAllowed;  // every pixel is one of them, each seen is there
    } cases[] = {{4, {kPurple}, {}},
                 {8, {kRed, kBlue}, {}},
                 {16, {kReddish, kBluish}, {kRed, kBlue}},
                 {64, {kReddish, kBluish}, {kRed, kBlue}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        SoftwareCanvas canvas(c.drawn, c.drawn);
        const float d = static_cast<float>(c.drawn);
        AddQuad(canvas.list, &nominal16, {1, 1, 1, 1}, {0, 0}, {d, 0}, {d, d}, {0, d});
        canvas.Draw();
        std::vector<int> found(c.seen.size(), 0);
        int other = 0;
        for (int y = 0; y < c.drawn; ++y) {
            for (int x = 0; x < c.drawn; ++x) {
                const auto near = [&](Rgba k) { return Near(canvas.At(x, y), k, 8); };
                const auto seen = std::find_if(c.seen.begin(), c.seen.end(), near);
                if (seen != c.seen.end()) ++found[seen - c.seen.begin()];
                other += seen == c.seen.end() &&
                         std::none_of(c.alsoAllowed.begin(), c.alsoAllowed.end(), near);
            }
        }
        EXPECT_EQ(other, 0);
        for (int n : found) EXPECT_GT(n, 0);
    }
}

TEST(SdlRendererTest, SpritesAreTintedAndFadedByTheirColour) {
    std::unique_ptr<Sprite> white =
        MakeSprite(TestFolder("tint") / "white.png", 4, 4, [](int, int) { return kWhite; });
    SoftwareCanvas canvas(40, 20);
    AddClear(canvas.list, {0, 0, 0, 1});
    AddQuad(canvas.list, white.get(), {1, 0.5f, 0, 1}, {0, 0}, {20, 0}, {20, 20}, {0, 20});
    // A quarter of white over black is 64. A pixel blended twice would reach 64 + (255 - 64) / 4,
    // about 112, so the points on the diagonals reveal two triangles that overlap.
    AddQuad(canvas.list, white.get(), {1, 1, 1, 0.25f}, {20, 0}, {40, 0}, {40, 20}, {20, 20});
    for (int frame = 0; frame < 2; ++frame) {  // as triangles, then copied from a placed texture
        SCOPED_TRACE(frame);
        canvas.Draw();
        EXPECT_TRUE(Near(canvas.At(10, 10), {255, 128, 0, 255}, 4));
        // Where the triangles meet nothing is drawn twice.
        for (Vec2 p : {Vec2{30, 10}, Vec2{25, 5}, Vec2{35, 15}, Vec2{35, 5}, Vec2{30, 2}})
            EXPECT_TRUE(Near(canvas.At(p.x, p.y), {64, 64, 64, 255}, 4)) << p.x << "," << p.y;
    }
}

// A backdrop and a shade over the screen, a faded sprite, a text and a
// rectangle, then a sprite at `x` and one more over it.
void AddMovingScene(DrawList& list, const Sprite& sprite, float x) {
    list.Clear();
    AddClear(list, {0.1f, 0.2f, 0.3f, 1});
    AddQuad(list, &sprite, {1, 1, 1, 1}, {-10, -10}, {130, -10}, {130, 90}, {-10, 90});
    DrawItem& shade = list.Add(Kind::Rect);
    shade.rect = {0, 0, 120, 80}, shade.color = {0, 0, 0, 0.25f};
    AddQuad(list, &sprite, {1, 1, 1, 0.5f}, {10, 10}, {50, 10}, {50, 50}, {10, 50});
    DrawItem& text = list.Add(Kind::Text);
    text.text = "HEX", text.anchor = {60, 40}, text.size = 20, text.color = {1, 1, 0, 1};
    DrawItem& rect = list.Add(Kind::Rect);
    rect.rect = {5, 60, 100, 10}, rect.color = {0, 1, 0, 0.5f};
    // From x = 45 on this sprite reaches into the last one, which starts at 70, so a wrong order
    // of the two changes pixels.
    AddQuad(list, &sprite, {1, 1, 1, 1}, {x, 20}, {x + 30, 20}, {x + 30, 50}, {x, 50});
    AddQuad(list, &sprite, {0, 1, 1, 1}, {70, 5}, {100, 5}, {100, 35}, {70, 35});
}

TEST(SdlRendererTest, AFrameDrawnOverTheLayerOfTheLastIsTheFrameDrawnWhole) {
    std::unique_ptr<Sprite> sprite = FourColourSprite("layer");
    SoftwareCanvas moved(120, 80), still(120, 80);
    for (float x : {20.0f, 25.0f, 30.0f, 45.0f, 60.0f}) {  // the layer made, then reused
        AddMovingScene(moved.list, *sprite, x);
        moved.Draw();
    }
    // `still` never saw the earlier positions, so anything of them left behind in `moved` shows as
    // a difference. The colours have to agree exactly, with no tolerance.
    AddMovingScene(still.list, *sprite, 60);
    for (int frame = 0; frame < 2; ++frame) still.Draw();  // its sprites from placed textures
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) differing += !Near(moved.At(x, y), still.At(x, y), 0);
    EXPECT_EQ(differing, 0);
    // The sprite covers x 60 to 90 and y 20 to 50, and the one over it ends at y 35. Two pictures
    // that are equal but blank fail here.
    EXPECT_TRUE(LooksLike(moved.At(65, 40), kRed));  // the moved sprite's top-left quarter
}

TEST(SdlRendererTest, AnImageThatCannotBeDecodedDrawsNothing) {
    std::filesystem::path file = TestFolder("broken") / "broken.png";
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // draw tries to decode it.
    std::ofstream(file) << "not a png";
    Sprite broken("broken", file, 8, 8);
    SoftwareCanvas canvas(20, 20);
    AddClear(canvas.list, {0, 0, 0, 1});
    AddQuad(canvas.list, &broken, {1, 1, 1, 1}, {0, 0}, {20, 0}, {20, 20}, {0, 20});
    canvas.Draw();
    canvas.Draw();  // and is not retried every frame
    EXPECT_TRUE(LooksLike(canvas.At(10, 10), kBlack));
}

TEST(SdlRendererTest, LinesCoverTheirWidthAndTheirCorners) {
    SoftwareCanvas canvas(100, 100);
    AddClear(canvas.list, {0, 0, 0, 1});
    DrawItem& line = canvas.list.Add(Kind::Line);
    // The repeated first point makes a segment of no length, which has no direction to set the
    // width across; it must not disturb the rest.
    line.points = {{10, 50}, {10, 50}, {80, 50}, {80, 90}};
    line.width = 10;
    line.color = {0, 1, 0, 1};
    canvas.Draw();
    EXPECT_TRUE(LooksLike(canvas.At(40, 53), kGreen));
    EXPECT_TRUE(LooksLike(canvas.At(40, 46), kGreen));
    EXPECT_TRUE(LooksLike(canvas.At(40, 57), kBlack));
    EXPECT_TRUE(LooksLike(canvas.At(40, 42), kBlack));
    // The horizontal piece ends at x = 80 and the vertical one starts at y = 50, so (84, 46)
    // belongs to neither and is lit only if the corner is filled.
    EXPECT_TRUE(LooksLike(canvas.At(84, 46), kGreen));  // the mitred outer corner
    EXPECT_TRUE(LooksLike(canvas.At(83, 70), kGreen));
    EXPECT_TRUE(LooksLike(canvas.At(88, 70), kBlack));
}

// Starts as an inside-out box that the first lit pixel corrects. With no ink maxX stays -1, which
// the blank-text test relies on, and the centres mean nothing.
struct Ink {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

// The box of lit pixels, y up.
Ink InkOf(const SoftwareCanvas& canvas, int w, int h) {
    Ink ink;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (canvas.At(x, y).r < 128) continue;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

Ink DrawText(const std::string& text, TextAlign align, Vec2 anchor, float size, int w = 300,
             int h = 200) {
    SoftwareCanvas canvas(w, h);
    AddClear(canvas.list, {0, 0, 0, 1});
    DrawItem& item = canvas.list.Add(Kind::Text);
    item.text = text;
    item.align = align;
    item.anchor = anchor;
    item.size = size;
    item.color = {1, 1, 1, 1};
    canvas.Draw();
    return InkOf(canvas, w, h);
}

TEST(SdlRendererTest, TextsSitOnTheirAnchorByAlignment) {
    if (GameFont().path.empty()) GTEST_SKIP() << "no font on this system";
    Ink left = DrawText("HEX", TextAlign::Left, {150, 100}, 40);
    Ink centre = DrawText("HEX", TextAlign::Center, {150, 100}, 40);
    Ink right = DrawText("HEX", TextAlign::Right, {150, 100}, 40);
    EXPECT_NEAR(left.minX, 150, 6);
    EXPECT_NEAR(centre.CentreX(), 150, 3);
    EXPECT_NEAR(right.maxX, 150, 6);
    for (const Ink& ink : {left, centre, right}) EXPECT_NEAR(ink.CentreY(), 100, 3);
    EXPECT_NEAR(centre.maxY - centre.minY, 40 * 0.73, 4);  // capitals' height
}

TEST(SdlRendererTest, ChineseTextIsDrawnAndCentredToo) {
    if (GameFont().path.empty()) GTEST_SKIP() << "no font on this system";
    Ink ink = DrawText("六角拼图", TextAlign::Center, {150, 100}, 40);
    // Four characters of full width 40 would span 160; the limit of 128 leaves room for side
    // margins but not for a missing character.
    EXPECT_GT(ink.maxX - ink.minX, 4 * 40 * 0.8);
    EXPECT_NEAR(ink.CentreX(), 150, 3);
    EXPECT_NEAR(ink.CentreY(), 100, 4);
}

TEST(SdlRendererTest, TextsLargerThanTheRenderedCapKeepTheirSize) {
    if (GameFont().path.empty()) GTEST_SKIP() << "no font on this system";
    float size = TextTextures::kMaxRenderedPx * 1.5f;
    // The size is 1.5 times the cap, so a text left at the cap would come out a third too small
    // and miss the expected height.
    Ink ink = DrawText("H", TextAlign::Center, {300, 300}, size, 600, 600);
    EXPECT_NEAR(ink.maxY - ink.minY, size * 0.73f, 8);
    EXPECT_NEAR(ink.CentreY(), 300, 4);
}

TEST(SdlRendererTest, EmptyAndBlankTextsDrawNothing) {
    for (const char* text : {"", "   ", "\n"}) {
        Ink ink = DrawText(text, TextAlign::Center, {150, 100}, 40);
        EXPECT_EQ(ink.maxX, -1) << '"' << text << '"';
    }
}

TEST(QuadMapTest, CornersAndCentreGoWhereThePerspectivePutsThem) {
    const Vec2 trapezoid[4] = {{0, 0}, {40, 0}, {30, 20}, {10, 20}};
    QuadMap map(trapezoid);
    const float unit[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = map.At(unit[i][0], unit[i][1]);
        EXPECT_NEAR(p.x, trapezoid[i].x, 1e-4) << i;
        EXPECT_NEAR(p.y, trapezoid[i].y, 1e-4) << i;
    }
    // The diagonals y = 2x/3 and its mirror cross at x = 20, y = 13.3; averaging the corners would
    // give a height of 10.
    Vec2 centre = map.At(0.5f, 0.5f);  // where the diagonals meet, above the mid-height
    EXPECT_NEAR(centre.x, 20, 1e-4);
    EXPECT_NEAR(centre.y, 40.0f / 3, 1e-4);
    const Vec2 flat[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    // All four corners lie on one line, so there is no perspective to solve for; the centre still
    // has to be a usable number, here the mean of 0, 10, 20 and 30.
    EXPECT_NEAR(QuadMap(flat).At(0.5f, 0.5f).x, 15, 1e-4);
}

TEST(SpriteTexturesTest, ReductionKeepsATexelPerDrawnPixel) {
    // The image is halved while it keeps at least a texel per pixel. At 0.3 one halving gives 0.6
    // and a second would give 1.2, so one it is. Four is the cap: 0.01 alone would allow six, and
    // 0 would set no end.
    const std::pair<float, int> cases[] = {{2, 0},    {1, 0},     {0.6f, 0},  {0.5f, 1},
                                           {0.3f, 1}, {0.25f, 2}, {0.01f, 4}, {0, 4}};
    for (auto [scale, reduction] : cases) EXPECT_EQ(ReductionFor(scale), reduction) << scale;
}

TEST(SpriteTexturesTest, EnlargementLeavesATexelAPixelOrMoreButStopsAtTheNominalSize) {
    // Doubling goes on until a texel is no larger than a pixel: a scale of 2 takes one, 2.1 takes
    // two. Density, the stored size over the nominal, limits it: at 0.25 two doublings reach the
    // nominal size, even for a scale of 100. 17 texels of 1080 take six, to 1088, as five give
    // only 544.
    const struct {
        float scale, density;
        int doublings;
    } cases[] = {{0.5f, 0.25f, 0}, {1, 0.25f, 0},   {1.1f, 0.25f, 1}, {2, 0.25f, 1},
                 {2.1f, 0.25f, 2}, {100, 0.25f, 2}, {100, 1, 0},      {100, 17 / 1080.0f, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(EnlargementFor(c.scale, c.density), c.doublings) << c.scale << " " << c.density;
}

using Rows = std::vector<std::vector<uint8_t>>;

// The rows a reducer gives back for `rows` (RGBA32, all of one width).
Rows Reduce(const Rows& rows, int halvings) {
    Rows out;
    int width = static_cast<int>(rows[0].size() / 4), height = static_cast<int>(rows.size());
    // The callback needs the length of a reduced row before the real reducer exists, so a first
    // one is built just to be asked. No row is pushed into it, so it can do without a callback.
    size_t bytes = RowReducer(width, height, halvings, nullptr).Width() * 4u;
    RowReducer reducer(width, height, halvings,
                       [&](const uint8_t* row) { out.emplace_back(row, row + bytes); });
    for (const auto& row : rows) reducer.Push(row.data());
    // Rows still waiting for a partner are given out here; without it an odd height would come out
    // short.
    reducer.Finish();
    EXPECT_EQ(static_cast<int>(out.size()), reducer.Height());
    return out;
}

TEST(ImagePixelsTest, HalvingWeighsColourByAlphaAndRoundsOddSizesUp) {
    Rows rows = {{255, 0, 0, 255, 0, 0, 0, 0, 10, 200, 0, 255},  // red, clear, green
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // Red: the alphas 255, 0, 0, 0 average to 64 and the colour stays 255, since only the red
    // pixel has weight. Green has no right neighbour, so its column averages the alphas 255 and 0
    // to 128.
    Rows half = Reduce(rows, 1);
    ASSERT_EQ(half.size(), 1u);
    // The clear black lends no darkness; green is alone in its column.
    EXPECT_EQ(half[0], (std::vector<uint8_t>{255, 0, 0, 64, 10, 200, 0, 128}));
}

TEST(ImagePixelsTest, RowsLeftWithoutAPartnerAreHalvedAloneAtEveryLevel) {
    // One column of greys 0, 100, 200: (0 + 100) / 2 and 200 alone, then their mean.
    Rows rows = {{0, 0, 0, 255}, {100, 100, 100, 255}, {200, 200, 200, 255}};
    // The second halving takes 50 and 200 as equals, (50 + 200) / 2 = 125, though 50 stands for
    // two rows and 200 for one; the mean of all three would be 100.
    Rows once = Reduce(rows, 1), twice = Reduce(rows, 2);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0][0], 50);
    EXPECT_EQ(once[1][0], 200);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0], (std::vector<uint8_t>{125, 125, 125, 255}));
}

// The rows an enlarger gives back for `rows` (RGBA32, all of one width).
Rows Enlarge(const Rows& rows, int doublings) {
    Rows out;
    int width = static_cast<int>(rows[0].size() / 4), height = static_cast<int>(rows.size());
    size_t bytes = static_cast<size_t>(width) * 4 << doublings;
    RowEnlarger enlarger(width, height, doublings,
                         [&](const uint8_t* row) { out.emplace_back(row, row + bytes); });
    for (const auto& row : rows) enlarger.Push(row.data());
    enlarger.Finish();
    EXPECT_EQ(static_cast<int>(out.size()), enlarger.Height());
    EXPECT_EQ(enlarger.Width(), width << doublings);
    return out;
}

TEST(ImagePixelsTest, DoublingBlendsNeighboursThreeToOneWeighingColourByAlpha) {
    // Opaque red beside clear black: the black lends no darkness, only transparency.
    Rows across = Enlarge({{255, 0, 0, 255, 0, 0, 0, 0}}, 1);
    // New texels take 3/4 of the nearer and 1/4 of the farther one: alpha 255 * 3/4 = 191, then
    // 64. The outer two have no farther neighbour and repeat their own. The single row has none
    // either, so it comes out twice unchanged.
    const std::vector<uint8_t> row{255, 0, 0, 255, 255, 0, 0, 191, 255, 0, 0, 64, 0, 0, 0, 0};
    EXPECT_EQ(across, (Rows{row, row}));
    // Greys 0 above 200: the edges repeat, between them 3:1 and 1:3.
    Rows down = Enlarge({{0, 0, 0, 255}, {200, 200, 200, 255}}, 1);
    ASSERT_EQ(down.size(), 4u);
    const int expected[] = {0, 50, 150, 200};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(down[y][0], expected[y]) << y;
    EXPECT_EQ(Enlarge({{0, 0, 0, 255}, {200, 200, 200, 255}}, 3).size(), 16u);
}

TEST(ImagePixelsTest, ReductionStopsAtOnePixel) {
    struct Case {
        int width, height, halvings, reducedWidth, reducedHeight;
    };
    // Sizes are halved rounding up: 5 goes to 3, then 2. A side of 1 stays 1 however many halvings
    // are left, so {2, 1, 4} ends at 1 x 1.
    const Case cases[] = {{5, 5, 2, 2, 2}, {2, 1, 4, 1, 1}, {1, 1, 3, 1, 1}, {9, 2, 0, 9, 2}};
    for (const Case& c : cases) {
        RowReducer reducer(c.width, c.height, c.halvings, nullptr);
        EXPECT_EQ(reducer.Width(), c.reducedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(reducer.Height(), c.reducedHeight) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace hf::test
