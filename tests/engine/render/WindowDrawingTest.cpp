// The names a user gives the ways to draw a window.
#include "engine/render/WindowDrawing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(WindowDrawingNames, ReadBackWhatTheyWrite)
{
    for (engine::WindowDrawing drawing :
         {engine::WindowDrawing::Auto, engine::WindowDrawing::Gpu, engine::WindowDrawing::Software})
        EXPECT_EQ(engine::WindowDrawingNamed(engine::NameOf(drawing)), drawing) << engine::NameOf(drawing);
    EXPECT_EQ(engine::WindowDrawingNamed("Software"), std::nullopt);
    EXPECT_EQ(engine::WindowDrawingNamed(""), std::nullopt);
}

} // namespace
