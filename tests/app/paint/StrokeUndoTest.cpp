// Taking strokes back on a plain picture: the pixels come back as they were,
// strokes nest, and the kept pixels stay within their bound.
#include "app/paint/StrokeUndo.h"

#include <gtest/gtest.h>

namespace {

void Paint(engine::Texture& picture, StrokeUndo& undo, const PictureBox& box, engine::Color color)
{
    undo.BeforeChange(picture, box);
    for (int row = box.row0; row < box.row1; ++row)
        for (int x = box.x0; x < box.x1; ++x)
            picture.SetPixel(x, row, color);
}

} // namespace

TEST(StrokeUndo, EachUndoPutsBackThePicturePriorToOneStroke)
{
    auto picture = engine::Texture::Create(200, 150);
    picture->Fill({0, 0, 0, 0});
    StrokeUndo undo;
    undo.BeginStroke();
    Paint(*picture, undo, {10, 10, 100, 20}, {1, 0, 0, 1});
    Paint(*picture, undo, {90, 10, 150, 120}, {1, 0, 0, 1});   // the same stroke, across several tiles
    undo.BeginStroke();
    Paint(*picture, undo, {50, 15, 190, 140}, {0, 0, 1, 1});

    const PictureBox changed = undo.Undo(*picture);
    EXPECT_FALSE(changed.Empty());
    EXPECT_EQ(picture->GetPixel(60, 16), (engine::Color{1, 0, 0, 1})) << "the first stroke shows again where the second was";
    EXPECT_EQ(picture->GetPixel(180, 130).a, 0);
    undo.Undo(*picture);
    EXPECT_EQ(picture->GetPixel(60, 16).a, 0);
    EXPECT_EQ(picture->GetPixel(120, 100).a, 0);
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_TRUE(undo.Undo(*picture).Empty());
}

TEST(StrokeUndo, KeepsNoMoreThanItsBoundForgettingTheOldestStrokes)
{
    auto picture = engine::Texture::Create(640, 640);   // 1.6 MB a stroke over all of it
    picture->Fill({0, 0, 0, 0});
    StrokeUndo undo;
    for (int stroke = 0; stroke < 20; ++stroke) {
        undo.BeginStroke();
        Paint(*picture, undo, {0, 0, 640, 640}, {0, 0, 0, float(stroke + 1) / 20});
    }
    const std::size_t strokeBytes = std::size_t(640) * 640 * 4;
    EXPECT_LE(undo.Strokes() * strokeBytes, StrokeUndo::MostBytes);
    EXPECT_GE(undo.Strokes(), StrokeUndo::MostBytes / strokeBytes - 1);
    undo.Undo(*picture);
    EXPECT_NEAR(picture->GetPixel(300, 300).a, 19 / 20.0f, 0.01f) << "the last stroke is the one taken back";
}
