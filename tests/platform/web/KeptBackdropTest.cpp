// What the browser copies from its kept picture instead of drawing anew: the
// start of the frame that has stayed the same three frames running and fills
// enough of the screen to be worth a copy (and a new copy), never anything that changed.
#include <gtest/gtest.h>

#include "platform/web/KeptBackdrop.h"

namespace hf {
namespace {

constexpr int kWidth = 100, kHeight = 200;

// Frames built as the renderer builds them: a quad joins the batch before it
// when it has the same texture and blending.
struct FrameMaker {
    WebFrame frame;

    FrameMaker& Clear() {
        frame.batches.insert(frame.batches.end(), {kClear, 0x0d1229, frame.VertexCount(), 0});
        return *this;
    }
    FrameMaker& Quad(int texture, float x0, float y0, float x1, float y1) {
        size_t n = frame.batches.size();
        if (n < 4 || frame.batches[n - 4] != kBlended || frame.batches[n - 3] != texture)
            frame.batches.insert(frame.batches.end(), {kBlended, texture, frame.VertexCount(), 0});
        const float x[6] = {x0, x1, x1, x0, x1, x0}, y[6] = {y0, y0, y1, y0, y1, y1};
        for (int i = 0; i < 6; ++i)
            frame.vertices.push_back({x[i], y[i], 0, 0, 1, {255, 255, 255, 255}});
        frame.batches.back() += 6;
        return *this;
    }
    // A background and a lattice over the whole screen, then the cells of one texture.
    FrameMaker& Backdrop() {
        return Clear().Quad(1, -50, -50, 150, 250).Quad(2, 0, 0, kWidth, kHeight);
    }
};

WebFrame DragFrame(float pieceX) {
    return FrameMaker()
        .Backdrop()
        .Quad(3, 10, 10, 20, 20)
        .Quad(3, pieceX, 50, pieceX + 10, 60)
        .frame;
}

TEST(KeptBackdropTest, AStillStartIsKeptFromItsThirdFrameUntilItChanges) {
    KeptBackdrop backdrop;
    WebFrame still = DragFrame(40);
    EXPECT_EQ(backdrop.Next(still, kWidth, kHeight).version, 0);
    EXPECT_EQ(backdrop.Next(still, kWidth, kHeight).version, 0);
    KeptPart kept = backdrop.Next(still, kWidth, kHeight);
    EXPECT_NE(kept.version, 0);
    EXPECT_EQ(kept.end, (FramePoint{4, still.VertexCount()}));
    EXPECT_EQ(backdrop.Next(still, kWidth, kHeight).version, kept.version)
        << "drawn once, then copied";

    WebFrame moved = DragFrame(41);
    EXPECT_EQ(backdrop.Next(moved, kWidth, kHeight).version, 0)
        << "the piece moved within what was kept";
}

TEST(KeptBackdropTest, BehindADraggedPieceTheRestOfItsBatchIsKept) {
    KeptBackdrop backdrop;
    KeptPart kept;
    for (int step = 0; step < 5; ++step)
        kept = backdrop.Next(DragFrame(40 + step), kWidth, kHeight);
    EXPECT_NE(kept.version, 0);
    EXPECT_EQ(kept.end, (FramePoint{3, 18})) << "the cell before the piece, in the piece's batch";
    int version = kept.version;
    for (int step = 5; step < 8; ++step)
        kept = backdrop.Next(DragFrame(40 + step), kWidth, kHeight);
    EXPECT_EQ(kept.version, version) << "the same backdrop, copied every frame of the drag";

    for (int frame = 0; frame < 3; ++frame) kept = backdrop.Next(DragFrame(47), kWidth, kHeight);
    EXPECT_EQ(kept.version, version) << "the dropped piece is not worth a new picture";
}

TEST(KeptBackdropTest, ALongerStartIsKeptWhenItFillsEnoughMore) {
    auto frame = [](float panelY) {
        return FrameMaker().Backdrop().Quad(4, 0, panelY, kWidth, panelY + kHeight).frame;
    };
    KeptBackdrop backdrop;
    KeptPart sliding;
    for (float y = -200; y < -190; y += 1) sliding = backdrop.Next(frame(y), kWidth, kHeight);
    EXPECT_EQ(sliding.end, (FramePoint{3, 12})) << "the backdrop, under the panel sliding in";
    KeptPart settled;
    for (int n = 0; n < 3; ++n) settled = backdrop.Next(frame(0), kWidth, kHeight);
    EXPECT_NE(settled.version, sliding.version);
    EXPECT_EQ(settled.end, (FramePoint{4, 18})) << "the panel, once still, joins it";
}

TEST(KeptBackdropTest, NothingIsKeptThatIsNotWorthACopyOrIsOfAnotherSize) {
    KeptBackdrop backdrop;
    WebFrame thin = FrameMaker().Clear().Quad(2, 0, 0, kWidth, kHeight).frame;
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(backdrop.Next(thin, kWidth, kHeight).version, 0) << "one screen saves nothing";

    WebFrame still = DragFrame(40);
    for (int frame = 0; frame < 3; ++frame) backdrop.Next(still, kWidth, kHeight);
    EXPECT_EQ(backdrop.Next(still, kWidth + 1, kHeight).version, 0) << "a new size";
}

}  // namespace
}  // namespace hf
