/*
 * Checks clipping of UI content in three places that have to agree: the pixels drawn, the pointer
 * hits and the geometry put into the draw list. The fixture builds a canvas with one clip area and
 * four coloured, clickable rows, of which some lie partly or wholly outside. Drawing walks the
 * canvases into a draw list, renders it without a window and reads the pixels back; taps go
 * through the pointer events with no drawing needed. Design units are four to a pixel, so the
 * 400-wide area covers 100 pixels.
 */
#include "support/SceneFixture.h"
#include "support/RenderTestPixels.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

#include <array>

using namespace engine;

namespace {

constexpr int ScreenWidth = 180, ScreenHeight = 390;   // design 720 × 1560 at a quarter
const Rgba Clear{0, 0, 0, 255};
const std::array<Color, 4> RowColors{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 0, 1}};

// Exact for the row colours, whose channels are all 0 or 1; alpha is taken as opaque whatever the
// input.
Rgba ToRgba(Color c) { return {int(c.r * 255), int(c.g * 255), int(c.b * 255), 255}; }

} // namespace

// A 400 × 400 clip area in the middle of the canvas with four rows of 120
// under its top, 150 apart: rows 0 and 1 inside, row 2 half out, row 3 out.
class ClipAreaTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        Screen::Set(ScreenWidth, ScreenHeight, 96);
        PointerEvents::Reset();
        SceneObject* canvas = MakeCanvas();
        view = canvas->CreateChild("View");
        AddRect(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        view->AddComponent<ClipArea>();
        for (int k = 0; k < 4; ++k) {
            SceneObject* row = view->CreateChild("Row" + std::to_string(k));
            // Anchor and pivot are both at the top, so the offset is the distance from the top of
            // the view to the top of the row. Row 2 runs from 300 to 420 in a view 400 high, which
            // leaves 20 units, or 5 pixels, outside.
            AddRect(row, {0.5f, 1}, {0.5f, 1}, {0, -150.0f * float(k)}, {400, 120})->SetPivot({0.5f, 1});
            row->AddComponent<Image>()->SetColor(RowColors[k]);
            // k is captured by value, so each button counts into its own slot.
            row->AddComponent<Button>()->AddClickListener([this, k] { ++clicks[k]; });
        }
    }

    // The list is built anew on each call, so a change such as a disabled clip area shows in the
    // next frame.
    std::shared_ptr<Texture> DrawFrame()
    {
        EXPECT_TRUE(renderer.CreateHeadless(ScreenWidth, ScreenHeight));
        DrawList list;
        CanvasWalk::DrawCanvases(list);
        renderer.BeginFrame({0, 0, 0, 1});
        renderer.Draw(list);
        return renderer.ReadPixels();
    }

    // Tests give y upwards from the bottom, while PixelAt gets it counted from the top: y 230
    // becomes row 159.
    static Rgba At(const Texture& frame, float x, float y) { return PixelAt(frame, int(x), ScreenHeight - 1 - int(y)); }

    void Tap(Vector2 at)
    {
        PointerEvents::PointerDown(at);
        PointerEvents::PointerUp(at);
    }

    SceneObject* view = nullptr;
    std::array<int, 4> clicks{};
    Renderer renderer;
};

// Screen rows (pixels, y up): the view spans y 145..245; row 2 spans 140..170, row 3 102..132.
TEST_F(ClipAreaTest, WhatLiesOutsideIsNotDrawn)
{
    auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(At(*frame, 90, 230).Near(ToRgba(RowColors[0]))) << At(*frame, 90, 230);
    EXPECT_TRUE(At(*frame, 90, 160).Near(ToRgba(RowColors[2]))) << "row 2's part inside";
    EXPECT_TRUE(At(*frame, 90, 142).Near(Clear)) << "row 2's part outside: " << At(*frame, 90, 142);
    EXPECT_TRUE(At(*frame, 90, 117).Near(Clear)) << "row 3: " << At(*frame, 90, 117);

    view->GetComponent<ClipArea>()->SetEnabled(false);
    frame = DrawFrame();
    EXPECT_TRUE(At(*frame, 90, 117).Near(ToRgba(RowColors[3]))) << "without the clip row 3 shows";
}

TEST_F(ClipAreaTest, WhatLiesOutsideCannotBePressed)
{
    Tap({90, 117});
    // This point is on row 2 but below the clip edge at 145. The tap at 160 hits the same row
    // inside the edge and counts.
    Tap({90, 142});
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 0, 0, 0}));
    Tap({90, 160});
    Tap({90, 195});
    EXPECT_EQ(clicks, (std::array<int, 4>{0, 1, 1, 0}));
}

TEST_F(ClipAreaTest, NestedClipAreasIntersect)
{
    // An inner clip area 300 wide, its right half beyond the outer one.
    SceneObject* inner = view->CreateChild("Inner");
    AddRect(inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {300, 400});
    inner->AddComponent<ClipArea>();
    SceneObject* sheet = inner->CreateChild("Sheet");
    // Stretched to the inner area and 1000 larger each way, the sheet passes every edge, so only
    // the clips limit what is seen of it.
    AddRect(sheet, {0, 0}, {1, 1}, {0, 0}, {1000, 1000});
    sheet->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    DrawList list;
    CanvasWalk::DrawCanvases(list);
    ASSERT_FALSE(list.Commands().empty());
    // The sheet was added last and is drawn on top, so its command closes the list.
    const DrawCommand& last = list.Commands().back();
    ASSERT_TRUE(last.clip);
    // Outer x 40..140; inner 102.5..177.5: both, 102.5..140.
    EXPECT_FLOAT_EQ(last.clip->xMin, 102.5f);
    EXPECT_FLOAT_EQ(last.clip->XMax(), 140);
    auto frame = DrawFrame();
    EXPECT_TRUE(At(*frame, 120, 190).Near({255, 255, 255, 255})) << At(*frame, 120, 190);
    EXPECT_TRUE(At(*frame, 150, 190).Near(Clear)) << "inside the inner area, outside the outer";
    EXPECT_EQ(PointerEvents::HitTest({150, 190}), nullptr);
    EXPECT_NE(PointerEvents::HitTest({120, 190}), nullptr);
}

TEST_F(ClipAreaTest, RowsWhollyClippedAwayAddNoGeometry)
{
    // Rows 4 to 199 all lie below the view and bring the total to 200.
    for (int k = 4; k < 200; ++k) {
        SceneObject* row = view->CreateChild("Row" + std::to_string(k));
        AddRect(row, {0.5f, 1}, {0.5f, 1}, {0, -150.0f * float(k)}, {400, 120})->SetPivot({0.5f, 1});
        row->AddComponent<Image>();
    }
    DrawList list;
    CanvasWalk::DrawCanvases(list);
    size_t vertices = 0;
    for (const DrawCommand& command : list.Commands())
        vertices += command.vertices.size();
    // Four corners for each row that shows. Row 2 still adds its whole quad although part of it is
    // clipped.
    EXPECT_EQ(vertices, 3u * 4u) << "rows 0, 1 and 2 only";
    // 200 rows less the 3 that show.
    EXPECT_EQ(list.CulledCount(), 197);
}
