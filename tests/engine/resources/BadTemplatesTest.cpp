// A template with a wrong entry is refused, naming the entry, and leaves no
// object behind.
#include "support/CaseNames.h"
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using Json = nlohmann::ordered_json;

// One refused template: a name for the test, the template's text, and the part of the error that
// points at the wrong entry.
struct BadTemplate {
    const char* name;
    const char* json;
    const char* where;
};

class BadTemplates : public SceneFixture, public ::testing::WithParamInterface<BadTemplate> {};

// Runs once for each row below. A builder that refuses may already have made some objects, as in
// ShortPivot, where the fault sits in a child, so the scene is checked as well as the answer.
TEST_P(BadTemplates, NameTheEntryAndLeaveNothingBehind)
{
    std::string error;
    SceneObject* built = TemplateBuilder::Build(Json::parse(GetParam().json), "Broken.json", nullptr, error);
    EXPECT_EQ(built, nullptr);
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
    // Objects waiting to be destroyed are taken out first, so that the roots counted next are
    // those really left over.
    Scene::FlushDestroyed();
    EXPECT_TRUE(Scene::Roots().empty());
}

// The path names the nested entry, /children/0/rect/pivot for the first child. For ArrayForObject
// the fault is the root itself, whose path is empty, hence the two colons in a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplates,
    ::testing::Values(BadTemplate{"UnknownComponent", R"({"name":"A","components":[{"type":"Nope"}]})", "Broken.json: /components/0: unknown component type"},
                      BadTemplate{"ShortPivot", R"({"name":"A","children":[{"name":"B","rect":{"pivot":[1]}}]})", "Broken.json: /children/0/rect/pivot"},
                      BadTemplate{"WordForFontSize", R"({"name":"A","components":[{"type":"Text","fontSize":"big"}]})", "/components/0/fontSize"},
                      BadTemplate{"WordForColor", R"({"name":"A","components":[{"type":"Image","color":"red"}]})", "/components/0/color"},
                      BadTemplate{"ArrayForObject", R"([1,2])", "Broken.json: : a scene object was expected"}),
    CaseName{});
