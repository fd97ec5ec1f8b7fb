// The ring image's mesh: vertex and triangle order of discs and rings, partial
// turns, the thickness clamp, sprite uvs, shapes that cannot be built, and
// the template entry that makes one.
#include "support/AppFixture.h"
#include "support/CaseNames.h"

#include "app/ui/UICircleImage.h"
#include "app/startup/AppWiring.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/resources/TemplateBuilder.h"

#include <array>
#include <vector>

using engine::Vector2;

namespace {

struct Triangle {
    int a, b, c;
    // Compares the corners in order, so the same triangle started from another corner or wound the
    // other way counts as different. The tests pin the exact index order through this.
    bool operator==(const Triangle&) const = default;
    // gtest finds this by argument lookup and prints the corners in a failure message instead of
    // raw bytes.
    friend void PrintTo(const Triangle& t, std::ostream* os) { *os << "(" << t.a << ", " << t.b << ", " << t.c << ")"; }
};

std::vector<Triangle> TrianglesOf(const VertexHelper& vh)
{
    std::vector<Triangle> triangles;
    const auto& i = vh.Indices();
    // Written as k + 2 < size rather than with a subtraction, because the size is unsigned and
    // would wrap round for an empty list.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3)
        triangles.push_back({i[k], i[k + 1], i[k + 2]});
    return triangles;
}

class RingFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        canvas = MakeCanvas();
    }
    // A ring image of this size and pivot on a 720 × 1560 canvas, with its settings.
    UICircleImage* MakeImage(Vector2 size, Vector2 pivot = {0.5f, 0.5f}, float fillPercent = 1, bool fill = true,
                             float thickness = 10, int segments = 100)
    {
        engine::SceneObject* object = canvas->CreateChild("Ring");
        engine::UIRect* rect = AddRect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        rect->SetPivot(pivot);
        auto* image = object->AddComponent<UICircleImage>();
        image->FillPercent = fillPercent;
        image->Fill = fill;
        image->Thickness = thickness;
        image->Segements = segments;
        // The settings above are written straight into the fields, so the size change is signalled
        // by hand afterwards. That call is where Thickness is clamped; made any earlier, it would
        // clamp the default and not the test's value.
        image->OnRectSizeChanged();
        return image;
    }
    VertexHelper Build(const UICircleImage& image)
    {
        VertexHelper vh;
        // Fills the mesh without drawing, so the positions are local to the image's rectangle and
        // not yet placed on the screen.
        image.OnPopulateMesh(vh);
        return vh;
    }

    engine::SceneObject* canvas = nullptr;
};

} // namespace

TEST_F(RingFixture, AQuarterOfAHundredSegmentsIsAnOpenArcOfTwentyFive)
{
    UICircleImage* image = MakeImage({200, 200}, {0.5f, 0.5f}, 0.25f);
    VertexHelper vh = Build(*image);
    ASSERT_EQ(vh.CurrentVertCount(), 1 + 25) << "the centre and 25 arc vertices";
    std::vector<Triangle> triangles = TrianglesOf(vh);
    // 25 points in a row have 24 gaps between them, and each gap is one triangle with the centre.
    ASSERT_EQ(triangles.size(), 24u);
    EXPECT_EQ(triangles.front(), (Triangle{1, 0, 2}));
    EXPECT_EQ(triangles.back(), (Triangle{24, 0, 25}));
    for (const Triangle& t : triangles)
        EXPECT_NE(t, (Triangle{25, 0, 1})) << "a part turn is not closed";
    // The last arc vertex stands 24 steps round: 24/100 of a turn.
    const float angle = 24 * 2 * 3.14159265f / 100;
    // The radius is half of 200. 24 steps of 3.6 degrees make 86.4 degrees, so the point is near
    // (6.28, 99.80); an arc that reached the full quarter would end at (0, 100).
    EXPECT_NEAR(vh.Vertices()[25].position.x, 100 * std::cos(angle), 1e-3);
    EXPECT_NEAR(vh.Vertices()[25].position.y, 100 * std::sin(angle), 1e-3);
}

TEST_F(RingFixture, FourSegmentsOnAHundredBySixtyMakeFiveVerticesAndFourTriangles)
{
    UICircleImage* image = MakeImage({100, 60}, {0.5f, 0.5f}, 1, true, 10, 4);
    VertexHelper vh = Build(*image);
    // The radius is half the shorter side, 60 / 2 = 30. Vertex 0 is the centre, and the others
    // start at the right and go counterclockwise by 90 degrees.
    const std::array<Vector2, 5> expected{{{0, 0}, {30, 0}, {0, 30}, {-30, 0}, {0, -30}}};
    ASSERT_EQ(vh.CurrentVertCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(vh.Vertices()[i].position.x, expected[i].x, 1e-4) << "vertex " << i;
        EXPECT_NEAR(vh.Vertices()[i].position.y, expected[i].y, 1e-4) << "vertex " << i;
    }
    // The last triangle wraps to vertex 1, not 0, because 0 is the centre that every triangle
    // shares.
    EXPECT_EQ(TrianglesOf(vh), (std::vector<Triangle>{{1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 1}}));
}

TEST_F(RingFixture, AFullRingPairsInnerAndOuterVerticesAndCloses)
{
    UICircleImage* image = MakeImage({100, 100}, {0.5f, 0.5f}, 1, false, 20, 4);
    VertexHelper vh = Build(*image);
    // Two vertices for each of the 4 segments, inner at the even index and outer at the odd one. A
    // ring has no centre vertex.
    ASSERT_EQ(vh.CurrentVertCount(), 8);
    EXPECT_NEAR(vh.Vertices()[0].position.x, 30, 1e-4) << "inner radius 50 − 20";
    EXPECT_NEAR(vh.Vertices()[1].position.x, 50, 1e-4) << "then the outer one at the same angle";
    // Each segment is a quad cut into two triangles: the first joins pair 0, 1 to pair 2, 3. The
    // last quad runs from pair 6, 7 back to pair 0, 1, which closes the ring without repeating
    // vertices.
    EXPECT_EQ(TrianglesOf(vh), (std::vector<Triangle>{{1, 0, 3}, {0, 2, 3}, {3, 2, 5}, {2, 4, 5},
                                                       {5, 4, 7}, {4, 6, 7}, {7, 6, 1}, {6, 0, 1}}));
}

TEST_F(RingFixture, AFillAboveOneDrawsTheWholeTurn)
{
    VertexHelper whole = Build(*MakeImage({100, 100}, {0.5f, 0.5f}, 1, true, 10, 8));
    // Without a cap, 1.5 turns of 8 segments would ask for 12 arc points, and the extra ones would
    // overlap the first half.
    VertexHelper over = Build(*MakeImage({100, 100}, {0.5f, 0.5f}, 1.5f, true, 10, 8));
    EXPECT_EQ(over.CurrentVertCount(), whole.CurrentVertCount());
    EXPECT_EQ(TrianglesOf(over), TrianglesOf(whole));
}

namespace {

struct ShapeCase {
    std::string name;
    Vector2 size;
    Vector2 pivot;
    float fillPercent;
    bool fill;
    float thickness;
    int segments;
};

class RingShapes : public RingFixture, public ::testing::WithParamInterface<ShapeCase> {};

} // namespace

TEST_P(RingShapes, EveryVertexLiesInTheRectangleAndEveryIndexOnAVertex)
{
    const ShapeCase& c = GetParam();
    UICircleImage* image = MakeImage(c.size, c.pivot, c.fillPercent, c.fill, c.thickness, c.segments);
    VertexHelper vh = Build(*image);
    // An empty mesh would pass both loops below without checking anything, so it has to stop here.
    ASSERT_GT(vh.CurrentIndexCount(), 0);
    // The rectangle moves with the pivot: 100 × 60 with pivot (0, 0) spans 0 to 100 and 0 to 60,
    // while 80 × 120 with pivot (1, 1) spans −80 to 0 and −120 to 0. A mesh built round the pivot
    // instead of the rectangle's centre would leave it.
    const engine::RectArea r = image->Owner()->Rect()->LocalRect();
    for (const UIVertex& v : vh.Vertices()) {
        EXPECT_GE(v.position.x, r.xMin);
        EXPECT_LE(v.position.x, r.XMax());
        EXPECT_GE(v.position.y, r.yMin);
        EXPECT_LE(v.position.y, r.YMax());
    }
    // An index outside the vertex list would make the renderer read past its end.
    for (int index : vh.Indices()) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, vh.CurrentVertCount());
    }
}

// The cases cover off-centre pivots and the limits of the shape. A thickness of 500 on a side of
// 100 is clamped to 50, which brings the inner radius to 0. Three segments is the smallest count
// that still draws, as the degenerate cases show two giving nothing, and 0.03 of 100 segments asks
// for an arc of only 3 points.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RingShapes,
    ::testing::Values(ShapeCase{"DiscCentred", {100, 60}, {0.5f, 0.5f}, 1, true, 10, 100},
                      ShapeCase{"DiscPivotBottomLeft", {100, 60}, {0, 0}, 1, true, 10, 64},
                      ShapeCase{"RingPivotTopRight", {80, 120}, {1, 1}, 0.7f, false, 15, 50},
                      ShapeCase{"RingThickerThanTheRadius", {100, 100}, {0.5f, 0.5f}, 1, false, 500, 12},
                      ShapeCase{"ThreeSegmentDisc", {50, 50}, {0.5f, 0.5f}, 1, true, 10, 3},
                      ShapeCase{"AFewSegmentsOfARing", {100, 100}, {0.5f, 0.5f}, 0.03f, false, 10, 100}),
    CaseName());

namespace {

struct DegenerateCase {
    std::string name;
    Vector2 size;
    float fillPercent;
    bool fill;
    int segments;
};

class RingDegenerate : public RingFixture, public ::testing::WithParamInterface<DegenerateCase> {};

} // namespace

TEST_P(RingDegenerate, DrawsNothing)
{
    const DegenerateCase& c = GetParam();
    UICircleImage* image = MakeImage(c.size, {0.5f, 0.5f}, c.fillPercent, c.fill, 10, c.segments);
    VertexHelper vh = Build(*image);
    EXPECT_EQ(vh.CurrentVertCount(), 0);
    EXPECT_EQ(vh.CurrentIndexCount(), 0);
    // Draw must add no command at all for an empty mesh, not a command without vertices.
    engine::DrawList list;
    image->Draw(list);
    EXPECT_TRUE(list.Commands().empty());
}

// Each case has one reason to be empty while its other settings could be drawn: too few segments,
// a fill of zero or less, or a side of zero length, which makes the radius zero.
INSTANTIATE_TEST_SUITE_P(Degenerate, RingDegenerate,
                         ::testing::Values(DegenerateCase{"TwoSegments", {100, 100}, 1, true, 2},
                                           DegenerateCase{"NoSegments", {100, 100}, 1, false, 0},
                                           DegenerateCase{"NegativeSegments", {100, 100}, 1, true, -4},
                                           DegenerateCase{"FillZero", {100, 100}, 0, true, 100},
                                           DegenerateCase{"FillNegative", {100, 100}, -0.5f, false, 100},
                                           DegenerateCase{"ZeroWidth", {0, 100}, 1, true, 100},
                                           DegenerateCase{"ZeroHeightRing", {100, 0}, 1, false, 100}),
                         CaseName());

namespace {

struct ThicknessCase {
    std::string name;
    Vector2 size;
    float thickness;
    float kept;
};

class RingThickness : public RingFixture, public ::testing::WithParamInterface<ThicknessCase> {};

} // namespace

TEST_P(RingThickness, IsClampedToHalfTheShorterSideAtASizeChange)
{
    const ThicknessCase& c = GetParam();
    UICircleImage* image = MakeImage(c.size, {0.5f, 0.5f}, 1, false, c.thickness, 16);
    // The clamp writes to the field itself, so a value out of range can no longer be read back
    // afterwards.
    EXPECT_FLOAT_EQ(image->Thickness, c.kept);
}

// The limit is half the shorter side, whichever side that is: 60 / 2 = 30 for both 100 × 60 and 60
// × 100. So 45 and 500 both become 30, −5 rises to 0 and 10 stays.
INSTANTIATE_TEST_SUITE_P(Thickness, RingThickness,
                         ::testing::Values(ThicknessCase{"WithinRange", {100, 60}, 10, 10},
                                           ThicknessCase{"LargerThanHalfTheHeight", {100, 60}, 45, 30},
                                           ThicknessCase{"LargerThanHalfTheWidth", {60, 100}, 500, 30},
                                           ThicknessCase{"Negative", {100, 60}, -5, 0}),
                         CaseName());

TEST_F(RingFixture, WithoutASpriteEveryUvIsZero)
{
    VertexHelper vh = Build(*MakeImage({100, 60}, {0.5f, 0.5f}, 1, false, 10, 16));
    ASSERT_GT(vh.CurrentVertCount(), 0);
    for (const UIVertex& v : vh.Vertices()) {
        EXPECT_EQ(v.uv0.x, 0);
        EXPECT_EQ(v.uv0.y, 0);
    }
}

TEST_F(RingFixture, UvsFollowTheSpritesPlaceInItsTexture)
{
    // The sprite is the right half of a 64 × 32 texture: u from 0.5 to 1, v from 0 to 1.
    UICircleImage* image = MakeImage({100, 100}, {0.5f, 0.5f}, 1, true, 10, 4);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = engine::Texture::Create(64, 32);
    // Position first, then size, in texture pixels: x from 32 to 64 of 64 gives u from 0.5 to 1.
    sprite->rect = {32, 0, 32, 32};
    image->SetSprite(sprite);
    image->SetColor({1, 0.5f, 0, 1});
    VertexHelper vh = Build(*image);
    ASSERT_EQ(vh.CurrentVertCount(), 5);
    // The sprite's middle in u is (32 + 16) / 64 = 0.75; a mapping that ignored the sprite's
    // rectangle would give 0.5.
    EXPECT_FLOAT_EQ(vh.Vertices()[0].uv0.x, 0.75f) << "the centre";
    EXPECT_FLOAT_EQ(vh.Vertices()[0].uv0.y, 0.5f);
    // The image is square, so the circle touches all four sides and its outermost points reach the
    // sprite's own edges.
    EXPECT_FLOAT_EQ(vh.Vertices()[1].uv0.x, 1.0f) << "the rightmost point";
    EXPECT_FLOAT_EQ(vh.Vertices()[2].uv0.y, 1.0f) << "the top";
    EXPECT_FLOAT_EQ(vh.Vertices()[3].uv0.x, 0.5f) << "the leftmost point";
    const std::uint8_t* colour = vh.Vertices()[0].color;
    EXPECT_EQ(colour[0], 255);
    EXPECT_EQ(colour[1], 128) << "127.5 rounds to the even 128";
    EXPECT_EQ(colour[2], 0);
}

TEST_F(RingFixture, ATemplateEntryMakesARingWithItsSettings)
{
    // RingFixture does not wire the app by itself, and the template builder has to know the app's
    // component type before it meets the name in the entry.
    WireApp();
    using Json = nlohmann::ordered_json;
    // Json::array states that the components form a list, since a brace list with a single value
    // in it may be taken as that value itself.
    Json entry{{"name", "Countdown"},
               {"rect", {{"sizeDelta", {120, 120}}}},
               {"components", Json::array({{{"type", "UICircleImage"}, {"color", "#e8c77a"}, {"fillPercent", 0.5},
                                            {"fill", false}, {"thickness", 8}, {"segments", 48}}})}};
    std::string error;
    engine::SceneObject* root = engine::TemplateBuilder::Build(entry, "Ring.json", canvas, error);
    ASSERT_TRUE(root) << error;
    auto* ring = root->GetComponent<UICircleImage>();
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(ring->FillPercent, 0.5f);
    EXPECT_FALSE(ring->Fill);
    EXPECT_FLOAT_EQ(ring->Thickness, 8);
    EXPECT_EQ(ring->Segements, 48);
    EXPECT_NEAR(ring->GetColor().r, 0xe8 / 255.0f, 1e-3);
    VertexHelper vh = Build(*ring);
    // Half of 48 segments gives 24 pairs of vertices. They have 23 gaps between them, each with
    // two triangles, or 6 indices: 138 in all.
    EXPECT_EQ(vh.CurrentVertCount(), 2 * 24);
    EXPECT_EQ(vh.CurrentIndexCount(), 6 * 23) << "half a turn of 48 segments, open";
}

TEST_F(RingFixture, DrawsItsMeshPlacedOnTheScreenWithTheTextureUpright)
{
    UICircleImage* image = MakeImage({100, 60}, {0.5f, 0.5f}, 1, true, 10, 4);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = engine::Texture::Create(8, 8);
    sprite->rect = {0, 0, 8, 8};
    image->SetSprite(sprite);
    engine::DrawList list;
    image->Draw(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    const engine::DrawCommand& command = list.Commands()[0];
    EXPECT_EQ(command.texture, sprite->texture);
    // Same disc as in the four-segment test: centre, right, top, left, bottom.
    ASSERT_EQ(command.vertices.size(), 5u);
    EXPECT_EQ(command.indices, (std::vector<int>{1, 0, 2, 2, 0, 3, 3, 0, 4, 4, 0, 1}));
    // The canvas centre is (360, 780); the top of the disc is 30 above it.
    EXPECT_NEAR(command.vertices[0].position.x, 360, 1e-3);
    // The rectangle is anchored to the middle of the 720 × 1560 canvas with no offset, so the
    // centre vertex lands at half of each side.
    EXPECT_NEAR(command.vertices[0].position.y, 780, 1e-3);
    EXPECT_NEAR(command.vertices[2].position.y, 810, 1e-3);
    // The renderer counts v from the texture's top: the disc's top is the picture's top.
    EXPECT_NEAR(command.vertices[2].uv.y, 0, 1e-4);
    // Vertex 4 is the bottom of the disc. In the mesh v is 1 at the top, so Draw has to turn it
    // over, giving 0 at the top and 1 here.
    EXPECT_NEAR(command.vertices[4].uv.y, 1, 1e-4);
}
