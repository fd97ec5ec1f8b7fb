/*
 * Builds one list template from JSON and reads every setting back from the finished components.
 * TemplateBuilder::Build makes the tree, the scroll area's content and viewport paths are resolved
 * to rects in that tree, and the test finds the same objects by path to compare. The entries
 * differ from one another, so that a value read into the wrong field shows up.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/widgets/ScrollArea.h"

using namespace engine;
using Json = nlohmann::ordered_json;

class ListTemplates : public SceneFixture {};

TEST_F(ListTemplates, ScrollAreaLayoutAndFitterAreRead)
{
    // The scroll area sits on the root but names objects further down, which means its paths can
    // be resolved only when the children exist. The viewport has no ClipArea of its own here,
    // while the object called Other asks for one.
    Json source = Json::parse(R"({
      "name": "List", "rect": { "sizeDelta": [600, 800] },
      "components": [ { "type": "ScrollArea", "content": "Viewport/Content", "viewport": "Viewport",
                        "axes": "Both", "movement": "Clamped", "inertia": false, "decelerationRate": 0.5,
                        "elasticity": 0.2, "scrollSensitivity": 60 } ],
      "children": [
        { "name": "Viewport", "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0] },
          "children": [
            { "name": "Content", "rect": { "anchorMin": [0,1], "anchorMax": [1,1], "pivot": [0.5,1], "sizeDelta": [0,100] },
              "components": [ { "type": "LayoutGroup", "axis": "Vertical", "padding": [1, 2, 3, 4], "spacing": 12,
                                "crossAlign": "Center", "crossSizing": "Stretch" },
                              { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ] } ] },
        { "name": "Other", "components": [ { "type": "ClipArea" } ] }
      ]})");
    std::string error;
    SceneObject* list = TemplateBuilder::Build(source, "List.json", nullptr, error);
    ASSERT_NE(list, nullptr) << error;
    auto* area = list->GetComponent<ScrollArea>();
    ASSERT_NE(area, nullptr);
    // Comparing the rects themselves shows that the path led to this very object and not to
    // another of the same shape.
    EXPECT_EQ(area->Content(), list->Find("Viewport/Content")->Rect());
    EXPECT_EQ(area->Viewport(), list->Find("Viewport")->Rect());
    // No entry in the template asks for this clip; it comes with being named as a scroll area's
    // viewport.
    EXPECT_NE(list->Find("Viewport")->GetComponent<ClipArea>(), nullptr) << "the viewport clips";
    EXPECT_EQ(area->Axes(), ScrollAxes::Both);
    EXPECT_EQ(area->Movement(), ScrollMovement::Clamped);
    EXPECT_FALSE(area->Inertia());
    EXPECT_FLOAT_EQ(area->DecelerationRate(), 0.5f);
    EXPECT_FLOAT_EQ(area->Elasticity(), 0.2f);
    EXPECT_FLOAT_EQ(area->ScrollSensitivity(), 60);

    SceneObject* content = list->Find("Viewport/Content");
    auto* group = content->GetComponent<LayoutGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Axis(), LayoutAxis::Vertical);
    // Padding is written as left, right, top, bottom, so [1, 2, 3, 4] gives left 1 and bottom 4.
    // Checking the first and the last is enough to notice a reversed order.
    EXPECT_FLOAT_EQ(group->Padding().left, 1);
    EXPECT_FLOAT_EQ(group->Padding().bottom, 4);
    EXPECT_FLOAT_EQ(group->Spacing(), 12);
    EXPECT_EQ(group->CrossAlign(), LayoutAlign::Center);
    EXPECT_EQ(group->CrossSizing(), ChildSizing::Stretch);
    auto* fitter = content->GetComponent<ContentSizeFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->VerticalFit(), FitMode::PreferredSize);
    // The template leaves horizontalFit out, so this is the value a fitter has when nothing is
    // said.
    EXPECT_EQ(fitter->HorizontalFit(), FitMode::Unconstrained);
    EXPECT_NE(list->Find("Other")->GetComponent<ClipArea>(), nullptr);
}
