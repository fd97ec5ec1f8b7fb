/*
 * Checks the component that finds the parts of a panel by a short name and a type. Each test
 * describes the entries, Template puts them into a small object tree, and Build creates the tree
 * with the engine's TemplateBuilder and packs the lookup that Get reads. Problems show up in two
 * places: a bad entry stops the build and is described in buildError, while repeated names and
 * failed lookups are written to the log.
 */
#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include "app/startup/AppWiring.h"
#include "app/ui/PanelContainer.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Errors = std::vector<std::string>;

// Root (the container) with Strip (image) and Strip/Label (text) below it.
Json Template(Json configArr)
{
    // The container is the root's first component, which is why build errors point to
    // /components/0/configArr/ followed by the entry's index.
    return Json{
        {"name", "Root"},
        {"rect", {{"sizeDelta", {600, 100}}}},
        {"components", Json::array({{{"type", "PanelContainer"}, {"configArr", std::move(configArr)}}})},
        {"children",
         Json::array({{{"name", "Strip"},
                       {"rect", {{"sizeDelta", {600, 100}}}},
                       {"components", Json::array({{{"type", "Image"}}})},
                       {"children",
                        Json::array({{{"name", "Label"},
                                      {"rect", {{"sizeDelta", {500, 80}}}},
                                      {"components", Json::array({{{"type", "Text"}, {"text", "hi"}}})}}})}}})}};
}

// The path is relative to the container's object, and an empty path means that object itself. The
// kind is the type that Get must later ask for, with "GameObject" standing for the scene object
// and not a component.
Json Item(const char* itemName, const char* path, const char* kind)
{
    return {{"itemName", itemName}, {"path", path}, {"kind", kind}};
}

class PanelContainerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Has to come before Build: the template uses PanelContainer, which is a component of the
        // app and not of the engine.
        WireApp();
    }

    // Returns null when the template is refused. The error text is kept in buildError in both
    // cases, so a test can print it or compare it.
    PanelContainer* Build(Json configArr)
    {
        std::string error;
        engine::SceneObject* root = engine::TemplateBuilder::Build(Template(std::move(configArr)), "Test.json",
                                                                   nullptr, error);
        buildError = error;
        if (!root)
            return nullptr;
        auto* container = root->GetComponent<PanelContainer>();
        // Called by hand, so the lookup is filled without running a frame.
        container->PackDic();
        return container;
    }

    LogCapture log;
    std::string buildError;
};

} // namespace

TEST_F(PanelContainerTest, AnswersEachKindAsTheTemplateListsIt)
{
    // Strip is listed twice, as a UIRect and as an Image. Entries may share an object as long as
    // their names differ.
    PanelContainer* container = Build(Json::array({Item("Label", "Strip/Label", "Text"), Item("Strip", "Strip", "UIRect"),
                                                   Item("Back", "Strip", "Image"), Item("Root", "", "GameObject")}));
    ASSERT_TRUE(container) << buildError;
    engine::SceneObject* root = container->Owner();
    engine::SceneObject* strip = root->Find("Strip");
    EXPECT_EQ(container->Get<engine::Text>("Label"), root->Find("Strip/Label")->GetComponent<engine::Text>());
    EXPECT_EQ(container->Get<engine::UIRect>("Strip"), strip->Rect());
    EXPECT_EQ(container->Get<engine::Image>("Back"), strip->GetComponent<engine::Image>());
    EXPECT_EQ(container->Get<engine::SceneObject>("Root"), root);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PanelContainerTest, RepeatedNameIsReportedAndTheFirstKept)
{
    PanelContainer* container =
        Build(Json::array({Item("A", "Strip", "UIRect"), Item("B", "Strip/Label", "Text"), Item("A", "Strip/Label", "UIRect")}));
    ASSERT_TRUE(container) << buildError;
    EXPECT_EQ(log.Errors(), (Errors{"the itemName is already Exist->A"}));
    // The first A points to Strip and the refused one to Strip/Label, so comparing with Strip's
    // rect shows which was kept. The entry B between them is not affected.
    EXPECT_EQ(container->Get<engine::UIRect>("A"), container->Owner()->Find("Strip")->Rect());
    EXPECT_NE(container->Get<engine::Text>("B"), nullptr);
    // Packing again starts from an empty lookup: the same one report, no more entries.
    log.Clear();
    container->PackDic();
    EXPECT_EQ(log.Errors(), (Errors{"the itemName is already Exist->A"}));
}

TEST_F(PanelContainerTest, UnknownGoneAndWrongTypeAnswerNoneWithTheirTexts)
{
    PanelContainer* container = Build(Json::array({Item("Label", "Strip/Label", "Text"), Item("Strip", "Strip", "UIRect")}));
    ASSERT_TRUE(container) << buildError;
    EXPECT_EQ(container->Get<engine::Text>("Nope"), nullptr);
    // An entry answers only to the kind it was listed with. Label is a Text, so asking for an
    // Image fails, and Strip is a UIRect, so even asking for its scene object fails.
    EXPECT_EQ(container->Get<engine::Image>("Label"), nullptr);
    EXPECT_EQ(container->Get<engine::Button>("Strip"), nullptr);
    EXPECT_EQ(container->Get<engine::SceneObject>("Strip"), nullptr);
    // The entry was packed while the label existed. Once the label is destroyed, the lookup
    // reports the same text as for an unknown name, without a flush of destroyed objects in
    // between.
    engine::Scene::Destroy(container->Owner()->Find("Strip/Label"));
    EXPECT_EQ(container->Get<engine::Text>("Label"), nullptr);
    EXPECT_EQ(log.Errors(), (Errors{"the obj is not in dic ->Nope", "the objName :Label is not the type-> :Image",
                                    "the objName :Strip is not the type-> :Button",
                                    "the objName :Strip is not the type-> :SceneObject", "the obj is not in dic ->Label"}));
}

TEST_F(PanelContainerTest, EmptyListFindsNothing)
{
    // An empty list is a valid template: the build succeeds and the lookup simply misses.
    PanelContainer* container = Build(Json::array());
    ASSERT_TRUE(container) << buildError;
    EXPECT_EQ(container->Get<engine::Text>("Label"), nullptr);
    EXPECT_EQ(log.Errors(), (Errors{"the obj is not in dic ->Label"}));
}

TEST_F(PanelContainerTest, TemplateWithABadEntryIsNotBuilt)
{
    struct Case {
        Json item;
        const char* problem;
    };
    // The first two rows compare the reason as well. The last two, a Slider that Strip does not
    // have and an entry with no path, compare only the place, since find also accepts a longer
    // message.
    const Case cases[] = {
        {Item("Label", "Strip/Nothing", "Text"), "Test.json: /components/0/configArr/0: no object at \"Strip/Nothing\""},
        {Item("Label", "Strip", "Text"), "Test.json: /components/0/configArr/0: \"Strip\" has no Text"},
        {Item("Label", "Strip", "Slider"), "Test.json: /components/0/configArr/0"},
        {Json{{"itemName", "Label"}, {"kind", "Text"}}, "Test.json: /components/0/configArr/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.dump());
        EXPECT_EQ(Build(Json::array({c.item})), nullptr);
        EXPECT_NE(buildError.find(c.problem), std::string::npos) << buildError;
        // Checked in every round, so objects left by one failed build are noticed at the entry
        // that caused them.
        EXPECT_TRUE(engine::Scene::Roots().empty()) << "nothing half-built is left";
    }
}
