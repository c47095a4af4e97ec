// What every backend copies from its kept picture instead of drawing anew:
// the start of the frame that has stayed the same three frames running and
// fills enough of the screen to be worth a copy (and a new copy), never
// anything that changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/render/StillPart.h"

namespace hf {
namespace {

constexpr int kWidth = 100, kHeight = 200;
constexpr float kNoPanel = -1000;

// One frame of a drag as the builder lists it: the background, a backdrop
// reaching past the screen's edges, a lattice over the screen, a resting
// cell, the dragged piece, and a panel over all of it when one slides in.
struct Frame {
    float pieceX = 40;
    float panelY = kNoPanel;
    bool lattice = true;
    float shade = 0;  // of the background
    int width = kWidth;
    bool drawnShort = false;  // drawn without an image still on its way: the policy forgets
};

void AddQuad(DrawList& list, float x0, float y0, float x1, float y1) {
    DrawItem& quad = list.Add(DrawItem::Kind::Quad);
    quad.color = {1, 1, 1, 1};
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::copy(corners, corners + 4, quad.corners);
}

void AddRect(DrawList& list, Rect r) {
    DrawItem& rect = list.Add(DrawItem::Kind::Rect);
    rect.color = {0, 0, 1, 0.5f};
    rect.rect = r;
}

void Build(const Frame& frame, DrawList& list) {
    list.Clear();
    list.width = frame.width;
    list.height = kHeight;
    list.Add(DrawItem::Kind::Clear).color = {0.05f, 0.07f, frame.shade, 1};
    AddQuad(list, -50, -50, 150, 250);
    if (frame.lattice) AddRect(list, {0, 0, kWidth, kHeight});
    AddQuad(list, 10, 10, 20, 20);
    AddQuad(list, frame.pieceX, 50, frame.pieceX + 10, 60);
    if (frame.panelY != kNoPanel) AddRect(list, {0, frame.panelY, kWidth, kHeight});
}

struct StillCase {
    const char* name;
    std::vector<Frame> frames;
    std::vector<size_t> kept;  // the items kept after each frame
};

const Frame kStill{};

// One case for each way a kept start begins, stays, grows and ends.
const StillCase kCases[] = {
    {"a frame that changes from its first item keeps nothing",
     {{.shade = 0}, {.shade = 0.1f}, {.shade = 0.2f}, {.shade = 0.3f}},
     {0, 0, 0, 0}},
    {"a still frame is kept whole from its third frame on, drawn once",
     {kStill, kStill, kStill, kStill},
     {0, 0, 5, 5}},
    {"behind a dragged piece the rest is kept",
     {{.pieceX = 40}, {.pieceX = 41}, {.pieceX = 42}, {.pieceX = 43}},
     {0, 0, 4, 4}},
    {"a piece that starts to move within the kept start drops it",
     {kStill, kStill, kStill, {.pieceX = 41}, {.pieceX = 42}},
     {0, 0, 5, 0, 4}},
    {"a dropped piece is not worth a new picture",
     {{.pieceX = 40},
      {.pieceX = 41},
      {.pieceX = 42},
      {.pieceX = 43},
      {.pieceX = 43},
      {.pieceX = 43}},
     {0, 0, 4, 4, 4, 4}},
    {"a panel that slides in joins the kept start once it settles",
     {{.panelY = -200},
      {.panelY = -199},
      {.panelY = -198},
      {.panelY = 0},
      {.panelY = 0},
      {.panelY = 0}},
     {0, 0, 5, 5, 5, 6}},
    {"a new size drops what is kept",
     {kStill, kStill, kStill, {.width = kWidth + 1}},
     {0, 0, 5, 0}},
    {"a frame drawn short starts the count anew",
     {kStill, kStill, kStill, {.drawnShort = true}, kStill, kStill, kStill},
     {0, 0, 5, 0, 0, 0, 5}},
    {"a backdrop beyond the screen counts for the screen only: too little to keep",
     {{.lattice = false}, {.lattice = false}, {.lattice = false}, {.lattice = false}},
     {0, 0, 0, 0}},
};

TEST(StillPartTest, KeepsTheStartThatStaysTheSameAndIsWorthACopy) {
    for (const StillCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StillPart still;
        DrawList list;
        KeptItems last;
        std::set<int> versions;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            Build(c.frames[i], list);
            KeptItems kept;
            if (c.frames[i].drawnShort)
                still.Forget();
            else
                kept = still.Next(list);
            EXPECT_EQ(kept.count, c.kept[i]);
            EXPECT_EQ(kept.version == 0, kept.count == 0);
            if (kept.count > 0 && kept.count == last.count) {
                EXPECT_EQ(kept.version, last.version) << "drawn once, then copied";
            } else if (kept.count > 0) {
                EXPECT_TRUE(versions.insert(kept.version).second) << "a new picture, a new number";
            }
            last = kept;
        }
    }
}

}  // namespace
}  // namespace hf
