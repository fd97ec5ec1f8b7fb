/*
 * Checks how a layout group places its children, how a size fitter takes its size from them, and
 * how a text measures its own height. Cases build a small tree under the fixture's canvas, let the
 * layout run through Rebuild or a frame, and compare the resulting rectangles with sums of
 * padding, spacing and child sizes. Expected text heights come from the text's own measurement,
 * not from constants, so they don't hang on one font's exact metrics.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The rectangle's top and bottom in its parent's space.
struct Span {
    float top, bottom;
};

// Adds the local position to edges measured from the pivot, so the pivot may lie anywhere. Turn
// and scale are left out, so the result holds for objects that have neither.
Span SpanOf(const SceneObject& object)
{
    RectArea r = object.Rect()->LocalRect();
    float y = object.LocalPosition().y;
    return {y + r.YMax(), y + r.yMin};
}

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

class LayoutGroupTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no case goes on with a
        // null canvas.
        ASSERT_FALSE(FontLibrary::FontFile().empty()) << "no font for Chinese text (fonts-wqy-microhei)";
        canvas = MakeCanvas();
    }

    Text* AddText(SceneObject* parent, const std::string& words)
    {
        SceneObject* piece = parent->CreateChild("Piece");
        AddRect(piece, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 10});
        auto* text = piece->AddComponent<Text>();
        text->SetText(words);
        text->SetFontSize(30);
        // The fitter replaces the placeholder height of 10 with the height the words need at the
        // piece's width.
        piece->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        return text;
    }

    SceneObject* canvas = nullptr;
};

TEST_F(LayoutGroupTest, TextsOfDifferentLengthsStackWithTheSpacingAndTheFitterSumsThem)
{
    SceneObject* content = canvas->CreateChild("Content");
    AddRect(content, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 10})->SetPivot({0.5f, 1});
    auto* group = content->AddComponent<LayoutGroup>();
    // In the order left, right, top, bottom: the checks below take 10 and 20 off the width and
    // count 30 and 40 into the height.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(12);
    group->SetCrossSizing(ChildSizing::Stretch);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    std::vector<Text*> texts{AddText(content, "功德"), AddText(content, Repeat("南无阿弥陀佛", 4)),
                             AddText(content, Repeat("南无阿弥陀佛", 12))};
    // No frame runs before the checks, so this one call has to settle the pieces' widths, their
    // heights and the content's own height.
    group->Rebuild();

    std::vector<float> heights;
    RectArea inside = content->Rect()->LocalRect();   // the children's space
    // The content's pivot is on its top edge, so YMax is 0 and the first piece has to start at
    // -30.
    float expectedTop = inside.YMax() - 30;
    for (Text* text : texts) {
        const SceneObject& piece = *text->Owner();
        EXPECT_FLOAT_EQ(piece.Rect()->Size().x, 600 - 10 - 20) << "stretched across inside the padding";
        Span span = SpanOf(piece);
        EXPECT_NEAR(span.top, expectedTop, 1e-3);
        heights.push_back(span.top - span.bottom);
        EXPECT_FLOAT_EQ(heights.back(), text->PreferredHeight(570)) << "each piece as tall as its text";
        EXPECT_NEAR(piece.Rect()->LocalRect().xMin + piece.LocalPosition().x, inside.xMin + 10, 1e-3) << "left padding";
        expectedTop = span.bottom - 12;
    }
    // The words are 2, 24 and 72 characters long at the same width of 570, so each text needs more
    // lines than the one before.
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[2]);
    float sum = heights[0] + heights[1] + heights[2];
    EXPECT_NEAR(content->Rect()->Size().y, 30 + sum + 2 * 12 + 40, 1e-3);
}

TEST_F(LayoutGroupTest, ChangedTextIsLaidOutAgainNextFrame)
{
    SceneObject* content = canvas->CreateChild("Content");
    AddRect(content, {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 10})->SetPivot({0.5f, 1});
    content->AddComponent<LayoutGroup>()->SetCrossSizing(ChildSizing::Stretch);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    Text* text = AddText(content, "功德");
    // The first frame lays out the short text and gives the height to compare with. Nothing calls
    // Rebuild in this case, so the second frame must notice the new words by itself.
    Frames(1);
    float before = content->Rect()->Size().y;
    text->SetText(Repeat("南无阿弥陀佛", 12));
    Frames(1);
    EXPECT_GT(content->Rect()->Size().y, before * 2);
}

TEST_F(LayoutGroupTest, HorizontalGroupGoesLeftToRightAndCentresAcross)
{
    SceneObject* bar = canvas->CreateChild("Bar");
    AddRect(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 200});
    auto* group = bar->AddComponent<LayoutGroup>();
    group->SetAxis(LayoutAxis::Horizontal);
    group->SetPadding({5, 5, 0, 0});
    group->SetSpacing(10);
    group->SetCrossAlign(LayoutAlign::Center);
    bar->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    std::vector<SceneObject*> icons;
    for (float width : {40.0f, 60.0f, 80.0f}) {
        SceneObject* icon = bar->CreateChild("Icon");
        AddRect(icon, {0, 0}, {0, 0}, {0, 0}, {width, width});
        icon->AddComponent<Image>();
        icons.push_back(icon);
    }
    SceneObject* hidden = bar->CreateChild("Hidden");
    AddRect(hidden, {0, 0}, {0, 0}, {0, 0}, {500, 500});
    hidden->SetActive(false);
    group->Rebuild();
    // The sum is 210. Counting the hidden child would add its 500 and one more spacing of 10.
    EXPECT_FLOAT_EQ(bar->Rect()->Size().x, 5 + 40 + 10 + 60 + 10 + 80 + 5) << "inactive children take no room";
    // The bar's pivot is in its middle, so its left edge is at -105 and the icons must start at
    // -100, -50 and 20. The last one ends at 100, which leaves the right padding of 5.
    float left = -bar->Rect()->Size().x / 2 + 5;
    for (SceneObject* icon : icons) {
        RectArea r = icon->Rect()->LocalRect();
        Vector3 p = icon->LocalPosition();
        EXPECT_NEAR(p.x + r.xMin, left, 1e-3);
        EXPECT_NEAR(p.y + r.yMin + r.height / 2, 0, 1e-3) << "centred across";
        left += r.width + 10;
    }
}

TEST_F(LayoutGroupTest, PreferredHeightGrowsWithTheLineCount)
{
    SceneObject* node = canvas->CreateChild("Text");
    AddRect(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* text = node->AddComponent<Text>();
    text->SetFontSize(30);
    std::vector<float> heights;
    for (int lines = 1; lines <= 4; ++lines) {
        std::string words = "功德";
        for (int i = 1; i < lines; ++i)
            words += "\n功德";
        text->SetText(words);
        heights.push_back(text->PreferredHeight(600));
    }
    // Taking the difference of two heights drops whatever part of the height does not depend on
    // the number of lines.
    float lineStep = heights[1] - heights[0];
    EXPECT_GT(lineStep, 25) << "a line of 30-pixel text";
    for (size_t i = 2; i < heights.size(); ++i)
        EXPECT_NEAR(heights[i] - heights[i - 1], lineStep, 1) << "every line adds the same";

    text->SetText(Repeat("南无阿弥陀佛", 10));
    // The height follows from the width passed in, not from the node's own 600. With glyphs about
    // as wide as the font size, 60 characters take some 1800 units: one line at 2000, about six at
    // 300.
    float wide = text->PreferredHeight(2000), narrow = text->PreferredHeight(300);
    EXPECT_NEAR(wide, heights[0], 1) << "one line when it fits";
    EXPECT_GT(narrow, wide + 3 * lineStep) << "wrapped at a third of the width: many more lines";
    text->SetWrap(false);
    EXPECT_NEAR(text->PreferredHeight(300), heights[0], 1) << "no wrapping, one line";
}
