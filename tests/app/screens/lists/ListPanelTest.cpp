/*
 * Runs the same checks on the music, scene and text lists, so a rule tested here holds for all
 * three. Each test takes its ListCase, opens that list from the main screen and reads the rows,
 * the mark and the stored id back through the fixture. Positions and ids are compared as equal
 * numbers, which relies on the tables numbering their rows from 1 in order.
 */
#include "app/screens/lists/ListScreenFixture.h"

#include "support/CaseNames.h"

#include "engine/ui/UIRect.h"
#include "engine/widgets/ScrollArea.h"

namespace {

class ListPanelTest : public ListScreenFixture, public ::testing::WithParamInterface<ListCase> {};

} // namespace

TEST_P(ListPanelTest, AFreshInstallShowsEveryRowInTableOrderWithTheMarkOnIdOne)
{
    const ListCase& list = GetParam();
    Open(list);
    auto rows = Rows(list);
    ASSERT_EQ(rows.size(), list.rows);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i]->Find("SoundBG/Content")->GetComponent<engine::Text>()->GetText().empty()) << i;
    EXPECT_EQ(Marked(list), std::vector<int>{1});
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_P(ListPanelTest, RowsStandOneUnderTheOtherInTheScrollingColumn)
{
    const ListCase& list = GetParam();
    Open(list);
    auto rows = Rows(list);
    ASSERT_GE(rows.size(), 2u);
    for (size_t i = 1; i < rows.size(); ++i) {
        // The bottom edge of the row above, with y falling down the column: a row at y 0 and 100
        // high ends at -100, so the next may start at -100 or lower.
        float above = rows[i - 1]->LocalPosition().y - rows[i - 1]->Rect()->SizeDelta().y;
        EXPECT_LE(rows[i]->LocalPosition().y, above) << "row " << i + 1 << " overlaps the one above";
    }
    EXPECT_NE(Root(list)->Find("Sheet/List")->GetComponent<engine::ScrollArea>(), nullptr);
    float contentHeight = Content(list)->Rect()->SizeDelta().y;
    EXPECT_GE(contentHeight, float(rows.size()) * rows[0]->Rect()->SizeDelta().y) << "the column holds every row";
}

TEST_P(ListPanelTest, AChoiceIsStoredAtOnceAndTheMarkMovesToItAlone)
{
    const ListCase& list = GetParam();
    Open(list);
    TapRow(list, 3);
    EXPECT_EQ(Stored(list), 3);
    EXPECT_EQ(Marked(list), std::vector<int>{3});
    TapRow(list, 3);
    EXPECT_EQ(Stored(list), 3);
    EXPECT_EQ(Marked(list), std::vector<int>{3}) << "choosing the marked row keeps it";
    TapRow(list, 2);
    EXPECT_EQ(Marked(list), std::vector<int>{2});
}

TEST_P(ListPanelTest, ChoosingPlaysNothingClosesNothingAndReopeningKeepsTheRows)
{
    const ListCase& list = GetParam();
    Open(list);
    TapRow(list, 2);
    Seconds(0.3);
    EXPECT_TRUE(Root(list)->ActiveInHierarchy());
    EXPECT_TRUE(Knocks().empty());
    EXPECT_EQ(DayShown(), "0") << "a tap on a row is no strike";

    // The address is kept over closing and reopening; rows built anew would fail the comparison
    // even if they looked the same.
    engine::SceneObject* firstRow = Rows(list)[0];
    Close(list);
    EXPECT_FALSE(Root(list)->ActiveInHierarchy());
    Open(list);
    EXPECT_EQ(Rows(list)[0], firstRow) << "built once";
    EXPECT_EQ(Rows(list).size(), list.rows);
    EXPECT_EQ(Marked(list), std::vector<int>{2});
}

TEST_P(ListPanelTest, AStoredChoiceMissingFromTheTableGivesWayToTheFirstRow)
{
    // 99 is beyond the 5 or 6 rows of the tables. It is written with the main screen already up,
    // so the correction checked here comes with opening the list, not with the main screen's
    // start.
    const ListCase& list = GetParam();
    (UserDataManager::Instance().*list.store)(99);
    Open(list);
    EXPECT_EQ(Marked(list), std::vector<int>{1});
    EXPECT_EQ(Stored(list), 1) << "and stored so";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPanelTest, ::testing::ValuesIn(ListCases()), CaseName{});
