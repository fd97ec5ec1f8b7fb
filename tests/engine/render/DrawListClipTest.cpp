// Clips pushed on a draw list intersect and pop back; what lies wholly outside
// the clip is left out.
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DrawListClip, PushedClipsIntersectAndPopBack)
{
    DrawList list;
    list.PushClip({0, 0, 40, 40});
    list.PushClip({20, 10, 40, 10});
    ASSERT_TRUE(list.Clip());
    EXPECT_EQ(*list.Clip(), (RectArea{20, 10, 20, 10}));
    AddRect(list, 0, 0, 64, 48, {1, 0, 0, 1});
    list.PopClip();
    AddRect(list, 0, 0, 64, 48, {1, 0, 0, 1});
    list.PopClip();
    EXPECT_FALSE(list.Clip());
    ASSERT_EQ(list.Commands().size(), 2u) << "one texture under two clips is two commands";
    EXPECT_EQ(*list.Commands()[0].clip, (RectArea{20, 10, 20, 10}));
    EXPECT_EQ(*list.Commands()[1].clip, (RectArea{0, 0, 40, 40}));
}

TEST(DrawListClip, GeometryWhollyOutsideTheClipIsLeftOut)
{
    DrawList list;
    list.SetClip(RectArea{0, 0, 10, 10});
    AddRect(list, 20, 20, 30, 30, {1, 1, 1, 1});   // outside
    AddRect(list, 5, 5, 30, 30, {1, 1, 1, 1});     // partly inside
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].vertices.size(), 4u);
    EXPECT_EQ(list.CulledCount(), 1);
    list.SetClip(RectArea{100, 100, 0, 0});         // an empty intersection hides everything
    AddRect(list, 0, 0, 64, 48, {1, 1, 1, 1});
    EXPECT_EQ(list.CulledCount(), 2);
}
