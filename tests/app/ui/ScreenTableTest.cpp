/*
 * Compares every row of the screen table with what the app ships for it: the registry record, the
 * logic and view classes and the panel template. The parameterised test takes one row at a time
 * and follows it from record to template to the view's children, and a separate test compares the
 * registry as a whole with the table. Both rely on PanelFixture having set the app's own resources
 * and the layer roots.
 */
#include "app/ui/PanelFixture.h"

#include "support/CaseNames.h"

#include "app/core/GameTools.h"
#include "app/ui/BaseLogic.h"
#include "app/ui/BasePanel.h"
#include "app/ui/ScreenTable.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct ScreenRow {
    std::string name;
    int number;
    std::string logic;
};

void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.name; }

// The list is a local static, built on the first call, so it is ready whenever gtest asks for the
// parameters and does not depend on the order in which globals are initialised.
const std::vector<ScreenRow>& Rows()
{
    static const std::vector<ScreenRow> rows = {
#define WOODENFISH_TEST_ROW(name, number, logic) {#name, number, #logic},
        WOODENFISH_SCREENS(WOODENFISH_TEST_ROW)
#undef WOODENFISH_TEST_ROW
    };
    return rows;
}

// A separate fixture for the test that looks at all rows at once, because a TEST_F has no
// parameter to read.
class ScreenTable : public PanelFixture {};
class ScreenTableTest : public PanelFixture, public ::testing::WithParamInterface<ScreenRow> {};

} // namespace

// The shipped record, the classes and the template of every row agree, and
// the view's table of children finds every one of them in the template.
TEST_P(ScreenTableTest, RecordClassesTemplateAndViewTableAgree)
{
    const ScreenRow& row = GetParam();
    auto config = PanelConfigScriptObject::Instance()->GetPanelConfigByType(PanelType(row.number));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->LogicType, row.logic);
    EXPECT_EQ(config->panelPath, "Panel/" + row.name);

    auto logic = PanelClasses::CreateLogic(row.logic);
    ASSERT_TRUE(logic);
    // Button groups start at a hundred times the panel's number, so row 3 must answer 300.
    EXPECT_EQ(logic->GetBtnType(), PanelBtnType(row.number * 100));
    logic->Dispose();

    auto view = PanelClasses::CreateView(row.name);
    ASSERT_TRUE(view);
    engine::SceneObject* root = GameTools::ResourceLoadPanel(config->panelPath, Common::SecondLayerObj());
    ASSERT_TRUE(root) << "no template " << config->panelPath;
    auto* container = root->GetComponent<PanelContainer>();
    ASSERT_TRUE(container) << "the template has no PanelContainer";
    // PackDic has to run before the lookups below, which search what the container has collected.
    container->PackDic();
    for (const ViewEntry& entry : view->Children())
        EXPECT_TRUE(entry.FoundIn(*container)) << entry.ItemName();
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenTableTest, ::testing::ValuesIn(Rows()), CaseName());

// Nothing in the shipped registry lies outside the table, and no row is listed twice.
TEST_F(ScreenTable, ShippedRegistryHoldsOneRecordARow)
{
    const auto& records = PanelConfigScriptObject::Instance()->panelArr;
    std::set<std::string> names;
    for (const PanelConfig& record : records)
        names.insert(EnumName(record.panelType));
    std::set<std::string> rows;
    for (const ScreenRow& row : Rows())
        rows.insert(row.name);
    // The sets drop repeats, so a panel recorded twice would go unnoticed by comparing names
    // alone; the count catches it.
    EXPECT_EQ(records.size(), Rows().size());
    EXPECT_EQ(names, rows);
    // The extra one is None, value 0, which has no row in the table.
    EXPECT_EQ(PanelTypeCount, int(Rows().size()) + 1);
}
