// The software renderer's prepared pictures: made once per texture and shape,
// made again when the texture's pixels change, and let go of when unused, when
// their texture is gone, and beyond the budget.
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Get counts in `made` how often the cache has to call its maker, so a test can tell a hit from a
// remake even if SDL hands out the same address again.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.CreateHeadless(32, 32)); }
    // SDL textures belong to the renderer that created them, so the cache is emptied while that
    // renderer still lives.
    void TearDown() override { cache.Clear(); }

    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, float shape, int size = 16)
    {
        return cache.Get(texture, {shape}, size, size, [&] {
            ++made;
            return SDL_CreateTexture(renderer.Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
        });
    }

    Renderer renderer;
    PictureCache cache;
    std::shared_ptr<Texture> texture = Texture::Create(8, 8, "source");
    int made = 0;
};

} // namespace

TEST_F(PictureCacheTest, MakesAPictureOncePerShapeAndAgainWhenThePixelsChange)
{
    SDL_Texture* first = Get(texture, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Get(texture, 1), first);
    EXPECT_EQ(made, 1);
    Get(texture, 2);
    EXPECT_EQ(made, 2) << "another shape is another picture";
    // The shape stays 1 here, so the next Get can only miss because of the texture's new pixels.
    texture->MarkChanged();
    Get(texture, 1);
    EXPECT_EQ(made, 3) << "new pixels make a new picture";
}

TEST_F(PictureCacheTest, LetsGoOfWhatFramesStopUsing)
{
    Get(texture, 1);
    Get(texture, 2);
    // Runs KeptFrames + 1 frames. Shape 1 was fetched before the first one ended, so it then goes
    // unused for KeptFrames whole frames, while shape 2 is fetched in each.
    for (long frame = 0; frame <= PictureCache::KeptFrames; ++frame) {
        Get(texture, 2);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
    Get(texture, 2);
    EXPECT_EQ(made, 2) << "the picture in use is kept";
}

TEST_F(PictureCacheTest, LetsGoOfPicturesOfATextureThatIsGone)
{
    Get(texture, 1);
    // Drops the test's only reference. The cache must not keep the texture alive itself, and its
    // pictures go at the next EndFrame.
    texture.reset();
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(PictureCacheTest, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsed)
{
    constexpr int Size = 128;   // 64 KiB a picture
    // A picture takes 128 * 128 * 4 = 65536 bytes, and the loop makes three budgets' worth of
    // them.
    const int count = int(PictureCache::BudgetBytes / (Size * Size * 4)) * 3;
    for (int i = 0; i < count; ++i) {
        Get(texture, float(i), Size);
        cache.EndFrame();
    }
    EXPECT_LE(cache.Bytes(), PictureCache::BudgetBytes);
    // Guards against a cache that meets its budget by throwing nearly everything away.
    EXPECT_GT(cache.Bytes(), PictureCache::BudgetBytes / 2);
    int before = made;
    Get(texture, float(count - 1), Size);
    EXPECT_EQ(made, before) << "the newest is kept";
    Get(texture, 0, Size);
    EXPECT_EQ(made, before + 1) << "the oldest was dropped";
}

TEST_F(PictureCacheTest, LetsGoOfThePicturesOfTexturesNoFrameListsAWhile)
{
    auto other = Texture::Create(8, 8, "other");
    Get(texture, 1);
    Get(texture, 2);
    Get(other, 1);
    Get(nullptr, 3); // plain geometry: it goes by the frames that draw it
    cache.Listed(texture.get(), 5.0);
    cache.Listed(other.get(), 5.0);
    EXPECT_FALSE(cache.ForgetUnlisted(5.0, 1.0)) << "everything is listed";

    // `other` is no longer listed: it is kept for the hold, then goes with all its pictures.
    cache.Listed(texture.get(), 5.5);
    auto due = cache.ForgetUnlisted(5.5, 1.0);
    ASSERT_TRUE(due);
    // Last listed at 5.0 and held for 1.0, so the pictures of `other` fall due at 6.0. Until then
    // all four stay: two of `texture`, one of `other` and one plain.
    EXPECT_DOUBLE_EQ(*due, 6.0);
    EXPECT_EQ(cache.Size(), 4u);
    cache.Listed(texture.get(), 6.0);
    // A time equal to the due time is already enough to let go, and with nothing else waiting no
    // further time is returned.
    EXPECT_FALSE(cache.ForgetUnlisted(6.0, 1.0));
    EXPECT_EQ(cache.Size(), 3u);
    Get(texture, 1);
    Get(texture, 2);
    Get(nullptr, 3);
    // Four were made at the start, so three hits here leave the count at 4.
    EXPECT_EQ(made, 4) << "the listed texture's pictures and the plain one stay";
}

TEST_F(PictureCacheTest, KeepsAPictureOfNoTextureWhileFramesUseItAndTellsLongShapesApart)
{
    // The two keys share their first 1999 values, so a comparison that stopped early would hand
    // back the wrong picture.
    std::vector<float> ring(2000, 0.5f), otherRing = ring;
    otherRing.back() = 0.75f;   // the same up to its last value, as a ring one step further on
    auto get = [&](const std::vector<float>& shape) {
        return cache.Get(nullptr, shape, 16, 16, [&] {
            ++made;
            return SDL_CreateTexture(renderer.Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
        });
    };
    SDL_Texture* first = get(ring);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(get(otherRing), first);
    for (long frame = 0; frame <= PictureCache::KeptFrames; ++frame) {
        EXPECT_EQ(get(ring), first) << "frame " << frame;
        cache.EndFrame();
    }
    EXPECT_EQ(made, 2) << "no texture to outlive, so it stays while in use";
    EXPECT_EQ(cache.Size(), 1u) << "the unused one went";
}
