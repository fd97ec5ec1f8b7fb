// A frame drawn from the last opaque cover on shows what a frame drawn from the
// bottom shows.
#include "engine/render/OpaqueCover.h"
#include "engine/render/Renderer.h"

#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

using namespace engine;

// The hidden square spans 4..20 both ways, wholly under the backdrop that fills the frame, while
// the mark at x 30..50 blends over the backdrop alone. Green showing anywhere would mean the cover
// failed.
TEST(OpaqueCoverRedraw, ShowsWhatADrawFromTheBottomShowsAndSkipsTheHidden)
{
    Renderer renderer;
    ASSERT_TRUE(renderer.CreateHeadless(64, 48));
    auto hidden = Texture::Create(16, 16, "hidden");
    FillTexture(*hidden, {0, 255, 0, 255});
    auto backdrop = Texture::Create(64, 48, "backdrop");
    FillTexture(*backdrop, {90, 60, 30, 255});
    auto draw = [&](bool withHidden) {
        DrawList list;
        if (withHidden)
            list.AddQuad(hidden, std::array<Vector2, 4>{Vector2{4, 4}, {4, 20}, {20, 20}, {20, 4}}.data(), {0, 0}, {1, 1},
                         {1, 1, 1, 1});
        list.AddQuad(backdrop, std::array<Vector2, 4>{Vector2{0, 0}, {0, 48}, {64, 48}, {64, 0}}.data(), {0, 0}, {1, 1},
                     {1, 1, 1, 1});
        Vector2 mark[4] = {{30, 10}, {30, 30}, {50, 30}, {50, 10}};
        list.AddQuad(nullptr, mark, {0, 0}, {1, 1}, {1, 0, 0, 0.5f});
        // Forces a whole redraw, as DrawFrame may otherwise repaint only what differs from the
        // frame before.
        renderer.Invalidate();
        renderer.DrawFrame(list, {0, 0, 1, 1});
        return renderer.ReadPixels();
    };
    auto first = draw(true);   // the backdrop is uploaded and found opaque here
    auto plain = draw(false);
    // Taken after both earlier draws, so the check at the end sees only what the third one
    // changes.
    const std::size_t uploads = renderer.UploadCount();
    auto covered = draw(true);
    ASSERT_TRUE(plain && covered && first);
    PixelDifference difference = DifferingPixels(*plain, *covered);
    EXPECT_EQ(difference.count, 0) << "first at (" << difference.x << "," << difference.row << ")";
    EXPECT_EQ(DifferingPixels(*first, *covered).count, 0);
    EXPECT_EQ(renderer.UploadCount(), uploads);
    // Half red over {90, 60, 30}: 127.5 + 45 gives 173, and 60 and 30 are halved to 30 and 15.
    EXPECT_TRUE(PixelAt(*covered, 40, 48 - 20).Near({173, 30, 15, 255}, 3)) << PixelAt(*covered, 40, 28);
}
