/*
 * Checks how the panel enums map between numbers and names. Most tests cast a plain number to an
 * enum and compare what EnumName gives, both for members and for numbers that have none. The last
 * test goes the other way: it builds a record for each row of the screen table, reads it with
 * PanelConfig::FromJson and compares the member that comes back. The tests share no state, so they
 * can run in any order.
 */
#include "app/ui/PanelBtnType.h"
#include "app/ui/PanelConfig.h"
#include "app/ui/PanelCloseType.h"
#include "app/ui/PanelLayer.h"
#include "app/ui/PanelType.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(PanelEnums, PanelTypeNamesAreTheViewClassNames)
{
    const std::vector<std::pair<int, std::string>> members = {
        {0, "None"}, {1, "LoadingPanel"}, {2, "MainPanel"}, {3, "SettingPanel"}, {4, "TipPanel"}, {5, "MusicPanel"},
        {6, "PrayPanel"}, {7, "FeedPanel"}, {8, "TextPanel"}, {9, "ConfucianPanel"}, {10, "ScenePanel"}, {11, "HistoryPanel"},
    };
    // Casting the number instead of naming the enumerator ties each name to its value: a member
    // inserted in the middle shifts the later ones and fails here.
    for (auto& [value, name] : members)
        EXPECT_EQ(EnumName(PanelType(value)), name) << value;
    EXPECT_EQ(static_cast<int>(PanelType::HistoryPanel), 11);
}

TEST(PanelEnums, ButtonGroupsAreSpacedByAHundredAfterThePanels)
{
    for (int index = 0; index <= 11; ++index) {
        SCOPED_TRACE(index);
        // At index 3 this compares button value 300 with panel value 3, both SettingPanel; at
        // index 0 both enums give None.
        EXPECT_EQ(EnumName(PanelBtnType(index * 100)), EnumName(PanelType(index)));
    }
}

TEST(PanelEnums, LayerAndCloseTypeMembers)
{
    EXPECT_EQ(EnumName(PanelLayer(0)), "FirstLayer");
    EXPECT_EQ(EnumName(PanelLayer(1)), "SeondLayer");
    EXPECT_EQ(EnumName(PanelLayer(2)), "ThirdLayer");
    EXPECT_EQ(EnumName(PanelLayer(3)), "SharedLayer");
    EXPECT_EQ(EnumName(PanelCloseType(0)), "Hide");
    EXPECT_EQ(EnumName(PanelCloseType(1)), "Destroy");
}

TEST(PanelEnums, ValueThatIsNoMemberIsWrittenAsItsNumber)
{
    EXPECT_EQ(EnumName(PanelBtnType(57)), "57");
    // 205 lies between MainPanel at 200 and SettingPanel at 300, and is not rounded down to its
    // group.
    EXPECT_EQ(EnumName(PanelBtnType(205)), "205");
    EXPECT_EQ(EnumName(PanelBtnType(-3)), "-3");
    // 12 follows HistoryPanel, the last panel at 11, so a panel added there needs this line
    // changed.
    EXPECT_EQ(EnumName(PanelType(12)), "12");
    EXPECT_EQ(EnumName(PanelLayer(4)), "4");
    EXPECT_EQ(EnumName(PanelCloseType(2)), "2");
}

// Every row of the screen table reads back from its name in a panel record.
TEST(PanelEnums, EveryScreenNameReadsBackAsItsMember)
{
// One block per table row. The row's name is used both as text and as an enumerator, so a row
// without a member in PanelType and PanelBtnType does not compile. The ASSERT leaves the whole
// test at the first record that cannot be read, because config is dereferenced right after it.
#define WOODENFISH_READ_BACK(name, number, logic)                                                              \
    {                                                                                                          \
        std::vector<std::string> problems;                                                                     \
        auto config = PanelConfig::FromJson({{"panelType", #name}, {"panelLayer", "FirstLayer"},               \
                                             {"panelCloseType", "Hide"}, {"LogicType", #logic},                \
                                             {"panelPath", "Panel/" #name}},                                   \
                                            #name, problems);                                                  \
        ASSERT_TRUE(config) << #name;                                                                          \
        EXPECT_EQ(config->panelType, PanelType::name);                                                         \
        EXPECT_EQ(static_cast<int>(config->panelType), number);                                                \
        EXPECT_EQ(EnumName(PanelBtnType::name), #name);                                                        \
    }
    WOODENFISH_SCREENS(WOODENFISH_READ_BACK)
#undef WOODENFISH_READ_BACK
}
