/*
 * Covers the plain path through TemplateBuilder: a parsed template becomes a tree of scene objects
 * with rects and components, and a file that is not valid JSON is refused with the place of the
 * mistake. The first test builds straight from JSON in memory and needs the clean scene; the
 * second stops at parsing and needs a temporary file instead.
 */
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Text.h"

#include <fstream>

using namespace engine;
using Json = nlohmann::ordered_json;

class Templates : public SceneFixture {};

TEST_F(Templates, BuildsTreeWithRectsAndComponents)
{
    Json source = Json::parse(R"({
      "name": "Panel", "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0] },
      "children": [
        { "name": "Label", "active": false, "layer": 5,
          "rect": { "anchoredPosition": [0, 300], "sizeDelta": [400, 80] },
          "components": [ { "type": "Text", "text": "功德", "fontSize": 40, "color": "#ffd700", "alignment": "UpperLeft" } ] }
      ]})");
    std::string error;
    SceneObject* panel = TemplateBuilder::Build(source, "Panel.json", nullptr, error);
    ASSERT_NE(panel, nullptr) << error;
    // Find has to reach the label although the template makes it inactive.
    SceneObject* label = panel->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(label->Layer(), 5);
    EXPECT_EQ(label->Rect()->AnchoredPosition(), (Vector2{0, 300}));
    auto* text = label->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "功德");
    EXPECT_EQ(text->Alignment(), TextAnchor::UpperLeft);
    // The green part of #ffd700 is hex d7, which is 215, so the colour holds 215 / 255, about
    // 0.843.
    EXPECT_NEAR(text->GetColor().g, 215.0f / 255.0f, 1e-6);
}

TEST(TemplateFiles, ParseErrorGivesLineAndColumn)
{
    TempFolder folder;
    std::string file = folder / "Bad.json";
    // The stray word stands after two line breaks, on the third line.
    std::ofstream(file) << "{\n  \"name\": \"A\",\n  \"children\": [ oops ]\n}\n";
    Json out;
    std::string error;
    EXPECT_FALSE(TemplateBuilder::ParseFile(file, out, error));
    EXPECT_NE(error.find(file + ":3:"), std::string::npos) << error;
}
