/*
 * Reads panel registries from JSON and looks their records up by panel type. The first tests build
 * small registries in memory and compare the exact errors logged for duplicates, bad values and
 * missing types. The last one loads the shipped registry and follows each record on to the logic
 * class it names, which must belong to the same panel. That path goes through process-wide state,
 * namely the resource cache, the registry instance and the event table, so it is reset before and
 * after.
 */
#include "app/ui/PanelConfigScriptObject.h"

#include "support/LogCapture.h"

#include "app/startup/PanelClassTable.h"
#include "app/ui/BaseLogic.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/PanelClasses.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Errors = std::vector<std::string>;

// Makes a record that is complete and valid, so a test changes only the one field it is about.
Json Record(const char* type, const char* logic, const char* path = "Panel/X")
{
    return {{"panelType", type}, {"panelLayer", "FirstLayer"}, {"panelCloseType", "Hide"}, {"LogicType", logic},
            {"panelPath", path}};
}

} // namespace

TEST(PanelConfigScriptObject, LaterRecordOfATypeReplacesTheEarlier)
{
    LogCapture log;
    auto registry = PanelConfigScriptObject::FromJson(
        {{"panelArr", Json::array({Record("MainPanel", "MainLogic", "Panel/First"), Record("TipPanel", "TipLogic"),
                                   Record("MainPanel", "MainLogic", "Panel/Second")})}},
        "Test");
    // The list keeps all three records; only the lookup by type settles on the last one,
    // Panel/Second.
    ASSERT_EQ(registry->panelArr.size(), 3u);
    auto main = registry->GetPanelConfigByType(PanelType::MainPanel);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->panelPath, "Panel/Second");
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PanelConfigScriptObject, MissingTypeAndBadRecordsAreReported)
{
    LogCapture log;
    // Enum fields may be numbers as well as names: here 4 reads as TipPanel, 3 as SharedLayer and
    // 1 as Destroy.
    Json numbers = {{"panelType", 4}, {"panelLayer", 3}, {"panelCloseType", 1}, {"LogicType", "TipLogic"}, {"panelPath", "P"}};
    Json badLayer = Record("MainPanel", "MainLogic");
    badLayer["panelLayer"] = "FourthLayer";
    auto registry = PanelConfigScriptObject::FromJson({{"panelArr", Json::array({numbers, badLayer})}}, "Test");
    // A record with an unknown name is dropped on its own and the one before it stays.
    ASSERT_EQ(registry->panelArr.size(), 1u);
    auto tip = registry->GetPanelConfigByType(PanelType::TipPanel);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->panelLayer, PanelLayer::SharedLayer);
    EXPECT_EQ(tip->panelCloseType, PanelCloseType::Destroy);
    EXPECT_FALSE(registry->GetPanelConfigByType(PanelType::MainPanel));
    // 57 has no enumerator, so the lookup fails like any missing type and the message carries the
    // number in place of a name.
    EXPECT_FALSE(registry->GetPanelConfigByType(PanelType(57)));
    // The index in the first message counts from zero in the JSON list, so [1] is the second
    // record. The lookups add their errors after it, in the order they were made.
    EXPECT_EQ(log.Errors(), (Errors{"Test: panelArr[1].panelLayer is no member: \"FourthLayer\"",
                                    "the config is not in dicMainPanel", "the config is not in dic57"}));
}

TEST(PanelConfigScriptObject, EmptyListLeavesEveryLookupEmpty)
{
    LogCapture log;
    auto registry = PanelConfigScriptObject::FromJson({{"panelArr", Json::array()}}, "Test");
    // A failed lookup returns an empty result and logs one error, even for None.
    EXPECT_FALSE(registry->GetPanelConfigByType(PanelType::None));
    EXPECT_EQ(log.Errors(), (Errors{"the config is not in dicNone"}));
}

// The shipped registry: one record per panel, each naming the logic class of
// its stem, and Hide for every panel whose view keeps bus or frame listeners.
TEST(PanelConfigScriptObject, ShippedRegistryPairsEveryPanelWithItsLogic)
{
    engine::Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
    // The cache and the instance are cleared before the first access, since either could still
    // hold what an earlier test loaded.
    engine::Resources::ClearCache();
    PanelConfigScriptObject::ResetForTests();
    // The logic classes must be registered before CreateLogic can find them by name.
    RegisterPanelClasses();
    LogCapture log;
    PanelConfigScriptObject* registry = PanelConfigScriptObject::Instance();
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->panelArr.size(), 11u);
    // What one shipped record must give: its logic class by name, and the button group that the
    // created logic reports.
    struct Case {
        PanelType type;
        const char* logic;
        PanelBtnType group;
    };
    const Case cases[] = {
        {PanelType::LoadingPanel, "LoadingLogic", PanelBtnType::LoadingPanel},
        {PanelType::MainPanel, "MainLogic", PanelBtnType::MainPanel},
        {PanelType::SettingPanel, "SettingLogic", PanelBtnType::SettingPanel},
        {PanelType::TipPanel, "TipLogic", PanelBtnType::TipPanel},
        {PanelType::MusicPanel, "MusicLogic", PanelBtnType::MusicPanel},
        {PanelType::PrayPanel, "PrayLogic", PanelBtnType::PrayPanel},
        {PanelType::FeedPanel, "FeedLogic", PanelBtnType::FeedPanel},
        {PanelType::TextPanel, "TextLogic", PanelBtnType::TextPanel},
        {PanelType::ConfucianPanel, "ConfucianLogic", PanelBtnType::ConfucianPanel},
        {PanelType::ScenePanel, "SceneLogic", PanelBtnType::ScenePanel},
        {PanelType::HistoryPanel, "HistoryLogic", PanelBtnType::HistoryPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        auto config = registry->GetPanelConfigByType(c.type);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->LogicType, c.logic);
        EXPECT_EQ(config->panelPath, "Panel/" + EnumName(c.type));
        // Each logic starts with an empty event table, so nothing left by the panel before it can
        // get in its way.
        EventCallBack::ResetForTests();
        auto logic = PanelClasses::CreateLogic(config->LogicType);
        ASSERT_TRUE(logic);
        EXPECT_EQ(logic->GetBtnType(), c.group);
    }
    // Only these four are checked for their close type; a panel whose view starts to keep
    // listeners should be added here.
    for (PanelType keeps : {PanelType::MainPanel, PanelType::TipPanel, PanelType::PrayPanel, PanelType::ConfucianPanel})
        EXPECT_EQ(registry->GetPanelConfigByType(keeps)->panelCloseType, PanelCloseType::Hide) << EnumName(keeps);
    EXPECT_TRUE(log.Errors().empty());
    // Leaves no shipped registry, events or cached resources behind for the tests that follow.
    EventCallBack::ResetForTests();
    PanelConfigScriptObject::ResetForTests();
    engine::Resources::ClearCache();
}
