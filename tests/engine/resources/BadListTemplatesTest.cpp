// A list template with a wrong entry (a content that is not there, unknown
// axes or fit, a padding of three) is refused, naming the entry.
#include "support/SceneFixture.h"

#include "engine/resources/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using Json = nlohmann::ordered_json;

// One row of the table. The name becomes the last part of the test's name, so it must hold
// letters, digits or underscores and differ from the other rows; json is the whole template, and
// where is text that the error must contain.
struct BadListTemplate {
    const char* name;
    const char* json;
    const char* where;
};

class BadListTemplates : public SceneFixture, public ::testing::WithParamInterface<BadListTemplate> {};

// The search is for a part of the error, so a row can give the file name and the full wording, or
// just the path of the entry. Without the path check, a template refused for some other reason
// would pass.
TEST_P(BadListTemplates, NameTheEntry)
{
    std::string error;
    EXPECT_EQ(TemplateBuilder::Build(Json::parse(GetParam().json), "Broken.json", nullptr, error), nullptr);
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
}

// The paths count from zero through the template: /components/0/axes is the axes entry of the
// first component.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadListTemplates,
    ::testing::Values(BadListTemplate{"ContentThatIsNotThere", R"({"name":"A","components":[{"type":"ScrollArea","content":"Nope"}]})",
                                      "Broken.json: /components/0/content: no UI object at \"Nope\""},
                      BadListTemplate{"UnknownAxes", R"({"name":"A","components":[{"type":"ScrollArea","axes":"Diagonal"}]})",
                                      "/components/0/axes"},
                      BadListTemplate{"PaddingOfThree", R"({"name":"A","components":[{"type":"LayoutGroup","padding":[1,2,3]}]})",
                                      "/components/0/padding: [left, right, top, bottom] was expected"},
                      BadListTemplate{"UnknownFit", R"({"name":"A","components":[{"type":"ContentSizeFitter","verticalFit":"Big"}]})",
                                      "/components/0/verticalFit"}),
    [](const ::testing::TestParamInfo<BadListTemplate>& info) { return std::string(info.param.name); });
