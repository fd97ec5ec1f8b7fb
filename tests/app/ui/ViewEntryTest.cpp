/*
 * Checks entries that tie a named child of a PanelContainer to a handle of a view, to a button's
 * handler, or to both. The fixture builds a small template in memory and packs the container's
 * dictionary before a test body uses it. An entry is then checked against the container alone or
 * applied to a Probe, and the result shows in the probe's handles, its click counter or the
 * captured errors.
 */
#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include "app/startup/AppWiring.h"
#include "app/ui/ViewEntry.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Errors = std::vector<std::string>;

// Root (the container) with a text "Label" and a button "Press" below it.
Json Template()
{
    // Both children carry an Image beside their own component, so "Label" does have an Image. An
    // entry asking for that Image must still fail, because the list below gives the kind as Text.
    auto child = [](const char* name, const char* component) {
        return Json{{"name", name},
                    {"rect", {{"sizeDelta", {100, 100}}}},
                    {"components", Json::array({{{"type", "Image"}}, {{"type", component}}})}};
    };
    Json items = Json::array({{{"itemName", "Label"}, {"path", "Label"}, {"kind", "Text"}},
                              {{"itemName", "Press"}, {"path", "Press"}, {"kind", "Button"}}});
    return Json{{"name", "Root"},
                {"rect", {{"sizeDelta", {600, 600}}}},
                {"components", Json::array({{{"type", "PanelContainer"}, {"configArr", items}}})},
                {"children", Json::array({child("Label", "Text"), child("Press", "Button")})}};
}

// A view of its own: what the table fills and how often its handler ran.
class Probe : public engine::Tracked {
public:
    explicit Probe(int& clicks) : clicks(clicks) {}
    void OnPress() { ++clicks; }

    engine::Handle<engine::Text> label;
    // Never filled: the handle's type sets the kind an entry asks for, here one that "Label" is
    // not listed as.
    engine::Handle<engine::Image> labelAsImage;
    engine::Handle<engine::Button> press;
    // A reference to the test's own counter, which must outlive the probe and can still be read
    // once the probe is destroyed.
    int& clicks;
};

class ViewEntryTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        WireApp();
        std::string error;
        engine::SceneObject* root = engine::TemplateBuilder::Build(Template(), "Test.json", nullptr, error);
        // A fatal failure here ends SetUp before root is used, and gtest then skips the test body,
        // so the tests need no null check on container.
        ASSERT_TRUE(root) << error;
        container = root->GetComponent<PanelContainer>();
        container->PackDic();
    }

    // Goes through the object tree and not through the entries, which gives the tests an
    // independent view of the same button.
    engine::Button* PressButton() const { return container->Owner()->Find("Press")->GetComponent<engine::Button>(); }

    PanelContainer* container = nullptr;
    LogCapture log;
};

} // namespace

TEST_F(ViewEntryTest, EntriesFillTheViewAndBindItsButtons)
{
    int clicks = 0;
    Probe probe(clicks);
    const ViewEntry table[] = {ViewEntry::Child("Label", &Probe::label),
                               ViewEntry::Button("Press", &Probe::press, &Probe::OnPress)};
    for (const ViewEntry& entry : table)
        EXPECT_TRUE(entry.ApplyTo(probe, *container)) << entry.ItemName();
    EXPECT_EQ(probe.label.Get(), container->Owner()->Find("Label")->GetComponent<engine::Text>());
    EXPECT_EQ(probe.press.Get(), PressButton());
    PressButton()->Click();
    PressButton()->Click();
    // Two clicks give exactly 2; a handler bound twice would give 4.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ViewEntryTest, ClickEntryBindsWithoutKeepingAndCheckingBindsNothing)
{
    int clicks = 0;
    Probe probe(clicks);
    ViewEntry click = ViewEntry::Click("Press", &Probe::OnPress);
    EXPECT_TRUE(click.FoundIn(*container));
    // Clicked between the check and the binding: a handler bound by FoundIn would already show
    // here.
    PressButton()->Click();
    EXPECT_EQ(clicks, 0) << "a check reads the template only";
    EXPECT_TRUE(click.ApplyTo(probe, *container));
    EXPECT_FALSE(probe.press) << "a click entry keeps no handle";
    PressButton()->Click();
    EXPECT_EQ(clicks, 1);
}

// A child renamed in the template, or listed as another kind, is reported by
// the table's check as by its reading, and leaves the view's handle empty.
TEST_F(ViewEntryTest, ARenamedOrMistypedChildIsNotFound)
{
    int clicks = 0;
    Probe probe(clicks);
    // Filled by hand first, so that an empty handle later proves ApplyTo cleared it.
    probe.label = container->Owner()->Find("Label")->GetComponent<engine::Text>();
    const ViewEntry renamed = ViewEntry::Child("Caption", &Probe::label);
    const ViewEntry mistyped = ViewEntry::Child("Label", &Probe::labelAsImage);
    const ViewEntry buttonGone = ViewEntry::Click("Pressed", &Probe::OnPress);
    EXPECT_FALSE(renamed.FoundIn(*container));
    EXPECT_FALSE(mistyped.FoundIn(*container));
    EXPECT_FALSE(buttonGone.FoundIn(*container));
    EXPECT_FALSE(renamed.ApplyTo(probe, *container));
    EXPECT_FALSE(probe.label) << "a child not found empties what the view held";
    EXPECT_FALSE(mistyped.ApplyTo(probe, *container));
    EXPECT_FALSE(probe.labelAsImage);
    // The whole log in call order: three errors from the checks, then two from applying. "Pressed"
    // appears once because buttonGone is checked but not applied.
    EXPECT_EQ(log.Errors(),
              (Errors{"the obj is not in dic ->Caption", "the objName :Label is not the type-> :Image",
                      "the obj is not in dic ->Pressed", "the obj is not in dic ->Caption",
                      "the objName :Label is not the type-> :Image"}));
}

TEST_F(ViewEntryTest, AClickAfterTheViewIsGoneCallsNothing)
{
    int clicks = 0;
    auto probe = std::make_unique<Probe>(clicks);
    ASSERT_TRUE(ViewEntry::Click("Press", &Probe::OnPress).ApplyTo(*probe, *container));
    // The button outlives the view here, so its binding is still there to be clicked.
    probe.reset();
    PressButton()->Click();
    EXPECT_EQ(clicks, 0);
}
