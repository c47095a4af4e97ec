// The play layout at every screen shape the game serves, from 9:21 to 3:4:
// the largest board of each difficulty lies on the screen and below the HUD,
// and the HUD's controls keep clear of its labels and of the board.
#include <algorithm>

#include "PlayFixture.h"
#include "game/level/LevelTables.h"
#include "platform/posix/PosixPlatform.h"
#include "platform/render/DrawListBuilder.h"
#include "support/RectOverlap.h"

namespace game::test {
namespace {

using hf::test::Overlap;

struct Shape {
    const char* name;
    int width, height;
};

// The named shapes, and both sides of the narrow-screen ratio 0.51.
const Shape kShapes[] = {{"9:21", 1080, 2520},    {"9:20", 1080, 2400},      {"9:19.5", 1080, 2340},
                         {"9:18.5", 1080, 2220},  {"1:2", 1080, 2160},       {"0.51", 1020, 2000},
                         {"9:16", 1080, 1920},    {"2:3", 1080, 1620},       {"3:4", 1080, 1440},
                         {"3:4 small", 300, 400}, {"9:19.5 small", 300, 650}};

// The level of a difficulty whose board has the most cells (the first of equals).
int LargestBoard(int diff) {
    int best = 0, bestCells = -1;
    for (int rel = 0; rel < kLevelsPerDifficulty; ++rel) {
        BoardModel board;
        ParseDefinition(board, LevelDefinition(diff, rel));
        IndexPieces(board);
        int cells = 0;
        for (const auto& row : board.solutionPiece)
            cells += static_cast<int>(
                std::count_if(row, row + BoardModel::kGrid, [](int k) { return k >= 0; }));
        if (cells > bestCells) best = rel, bestCells = cells;
    }
    return best;
}

class PlayLayoutTest : public PlayFixture {
protected:
    // The shipped board cell image, so that cells have their drawn size.
    void SetUp() override {
        PlayFixture::SetUp();
        StagePlayAssets(root_ / "assets");
        std::filesystem::copy_file(hf::PosixAssetDir() / "SpriteCubes/Hex/cube_back.png",
                                   root_ / "assets/SpriteCubes/Hex/cube_back.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    PlayScript& StartShaped(int diff, int rel, const Shape& shape) {
        engine_.reset();
        backend_.SetScreenSize({shape.width, shape.height});
        MenuScript::SelDiff = diff;
        MenuScript::SelLevel = rel;
        Start("MainGame");
        Run(2);
        return Play();
    }

    // A world sprite's rectangle on the screen, through the main camera.
    hf::Rect ScreenRectOfSprite(const hf::Object& o) {
        const hf::Vec2 size = o.GetSprite()->sprite->Size();
        const hf::Vec3 scale = o.WorldScale(), at = o.WorldPosition();
        const hf::Vec2 lo = ScreenOf({at.x - size.x * scale.x / 2, at.y - size.y * scale.y / 2, 0});
        const hf::Vec2 hi = ScreenOf({at.x + size.x * scale.x / 2, at.y + size.y * scale.y / 2, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    std::vector<hf::Rect> ShownCellRects();
    std::vector<hf::Rect> BoardCellRects() {
        std::vector<hf::Rect> rects;
        const hf::Object& cells = At("FrameGroup");
        for (int i = 0; i < cells.ChildCount(); ++i)
            rects.push_back(ScreenRectOfSprite(*cells.Child(i)));
        return rects;
    }
    hf::Rect UiRect(const std::string& element) {
        return hf::DrawListBuilder::ScreenRectOf(At(kHudCanvas + "/" + element));
    }

    // The lowest edge of every HUD element, in screen pixels from the bottom.
    float HudBottom() {
        float bottom = 1e9f;
        ForEachHudElement(At(kHudCanvas), [&](const hf::Object& e) {
            bottom = std::min(bottom, hf::DrawListBuilder::ScreenRectOf(e).y);
        });
        return bottom;
    }
    template <class Fn>
    void ForEachHudElement(const hf::Object& o, Fn fn) {
        for (int i = 0; i < o.ChildCount(); ++i) {
            const hf::Object& child = *o.Child(i);
            if (!child.ActiveSelf()) continue;
            if (child.GetRect()) fn(child);
            ForEachHudElement(child, fn);
        }
    }
};

// The screen rectangles of every board cell and tray outline cell (the tray's
// pieces rest on their outlines), as the scene shows them.
std::vector<hf::Rect> PlayLayoutTest::ShownCellRects() {
    std::vector<hf::Rect> rects;
    const hf::Object& board = At("FrameGroup");
    for (int i = 0; i < board.ChildCount(); ++i)
        rects.push_back(ScreenRectOfSprite(*board.Child(i)));
    const hf::Object& tray = At("FrameExtGroup");
    for (int k = 0; k < tray.ChildCount(); ++k)
        for (int i = 0; i < tray.Child(k)->ChildCount(); ++i)
            rects.push_back(ScreenRectOfSprite(*tray.Child(k)->Child(i)));
    return rects;
}

// How far the rectangles reach past the screen's edges, in pixels, were the
// camera's size its own divided by `scale` (0 or less: all on the screen).
float Overhang(const std::vector<hf::Rect>& rects, const Shape& shape, float scale) {
    const float cx = shape.width / 2.0f, cy = shape.height / 2.0f;
    float over = -1e9f;
    for (const hf::Rect& r : rects)
        over = std::max({over, -(r.x - cx) * scale - cx, (r.x + r.w - cx) * scale - cx,
                         -(r.y - cy) * scale - cy, (r.y + r.h - cy) * scale - cy});
    return over;
}

// The layout table's camera: 13.5 and 14 on narrow screens, 12 and 14 on wide ones.
float TableSize(const Shape& shape, int diff) {
    const bool narrow = static_cast<float>(shape.width) / static_cast<float>(shape.height) < 0.51f;
    return narrow ? (diff == 0 ? 13.5f : 14) : (diff == 0 ? 12 : 14);
}

// Every level of both difficulties: the table's camera unless one of its board
// or tray cells would then leave the screen, and then wider by just enough. At
// 9:19.5 only the two Easy levels that use the board's outermost columns need it.
TEST_F(PlayLayoutTest, TheTablesCameraUnlessACellWouldLeaveTheScreen) {
    const Shape shapes[] = {kShapes[0], kShapes[2], kShapes[5], kShapes[8]};
    std::vector<std::string> widenedAt1080x2340;
    for (const Shape& shape : shapes)
        for (int diff = 0; diff < kDifficulties; ++diff)
            for (int rel = 0; rel < kLevelsPerDifficulty; ++rel) {
                SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(diff) + " " +
                             std::to_string(rel));
                StartShaped(diff, rel, shape);
                const float size = engine_->MainCamera()->GetCamera()->orthographicSize;
                const float table = TableSize(shape, diff);
                const std::vector<hf::Rect> rects = ShownCellRects();
                EXPECT_LE(Overhang(rects, shape, 1), 0) << "a cell leaves the screen";
                if (Overhang(rects, shape, size / table) <= 0) {
                    EXPECT_FLOAT_EQ(size, table);
                    continue;
                }
                EXPECT_GT(Overhang(rects, shape, size / std::max(table, size - 0.3f)), 0)
                    << "widened by more than just enough: " << size;
                if (shape.height == 2340)
                    widenedAt1080x2340.push_back(std::to_string(diff) + ":" + std::to_string(rel));
            }
    EXPECT_EQ(widenedAt1080x2340, (std::vector<std::string>{"0:138", "0:139"}));
}

TEST_F(PlayLayoutTest, LargestBoardsLieOnTheScreenBelowTheHud) {
    for (int diff = 0; diff < kDifficulties; ++diff) {
        const int rel = LargestBoard(diff);
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(shape.name) + " difficulty " + std::to_string(diff));
            StartShaped(diff, rel, shape);
            const float hud = HudBottom();
            for (const hf::Rect& r : BoardCellRects()) {
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x + r.w, shape.width);
                EXPECT_GE(r.y, 0);
                EXPECT_LE(r.y + r.h, hud);
            }
        }
    }
}

// A window that changes shape during a level, wider or narrower, keeps the board in view.
TEST_F(PlayLayoutTest, AWindowResizedDuringALevelKeepsTheBoardClear) {
    const Shape shapes[] = {kShapes[0], kShapes[2], kShapes[6], kShapes[8]};
    for (int diff = 0; diff < kDifficulties; ++diff) {
        const int rel = LargestBoard(diff);
        for (const Shape& from : shapes)
            for (const Shape& to : shapes) {
                SCOPED_TRACE(std::string(from.name) + " to " + to.name + " difficulty " +
                             std::to_string(diff));
                StartShaped(diff, rel, from);
                backend_.SetScreenSize({to.width, to.height});
                Run(1);
                const float hud = HudBottom();
                for (const hf::Rect& r : BoardCellRects()) {
                    EXPECT_GE(r.x, 0);
                    EXPECT_LE(r.x + r.w, to.width);
                    EXPECT_LE(r.y + r.h, hud);
                }
            }
    }
}

TEST_F(PlayLayoutTest, BackButtonKeepsClearOfLabelsHintAndBoard) {
    const int rel = LargestBoard(1);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Seed({{("RecordTime_1_" + std::to_string(rel)).c_str(),
               83}});  // the best and its caption show
        StartShaped(1, rel, shape);
        const hf::Rect back = UiRect("PbBack");
        for (const char* other : {"LevelText", "TimeText", "BestLabel", "BestText", "PbHint"})
            EXPECT_FALSE(Overlap(back, UiRect(other))) << other;
        for (const hf::Rect& r : BoardCellRects()) EXPECT_FALSE(Overlap(back, r));
    }
}

TEST_F(PlayLayoutTest, HintCountSitsWithinItsButton) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        StartShaped(0, 0, shape);
        const hf::Rect button = UiRect("PbHint"), count = UiRect("PbHint/Text");
        EXPECT_GE(count.x, button.x);
        EXPECT_GE(count.y, button.y);
        EXPECT_LE(count.x + count.w, button.x + button.w);
        EXPECT_LE(count.y + count.h, button.y + button.h);
    }
}

}  // namespace
}  // namespace game::test
