/*
 * Drives a ScrollView, which shows a long list with a few nodes by moving those that leave the
 * viewport to the other end. The fixture builds a scroll area with nodes one step apart, scrolls
 * its content and records the index passed to each callback; the content's change of position is
 * what makes the view update. StartIndex, the content's length, the calls and the node positions
 * must then agree. Most tests run in all four directions, with distances measured along the list
 * so that the same numbers hold for each.
 */
#include "support/SceneFixture.h"

#include "app/ui/ScrollView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"
#include "engine/widgets/ScrollArea.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// With a step of 100, two and a half nodes fit in the viewport while five cover 500, so there are
// spare nodes to move round.
constexpr float ViewLength = 250;   // the viewport along the list's axis
constexpr float ViewWidth = 400;    // and across it

struct Layout {
    Vector2 anchor;    // the content's and the nodes' anchor and pivot: the list's leading edge
    Vector2 forward;   // where the list continues, one unit
};

Layout LayoutOf(ScrollType type)
{
    switch (type) {
    case ScrollType::BottomToTop: return {{0.5f, 1}, {0, -1}};
    case ScrollType::TopToBottom: return {{0.5f, 0}, {0, 1}};
    case ScrollType::LeftToRight: return {{0, 0.5f}, {1, 0}};
    case ScrollType::RightToLeft: return {{1, 0.5f}, {-1, 0}};
    }
    // Reached only by a value that is no member of the enum.
    return {};
}

bool IsVertical(ScrollType type) { return type == ScrollType::BottomToTop || type == ScrollType::TopToBottom; }

// gtest allows only letters, digits and underscores in a test's name, which an enumerator's name
// satisfies.
std::string DirectionName(const ::testing::TestParamInfo<ScrollType>& info) { return EnumName(info.param); }

} // namespace

// A scroll area of one direction with `nodes` item nodes one step apart from
// the content's leading edge, and a view over them that records its calls.
class ScrollListFixture : public SceneFixture {
protected:
    void Build(float step, int nodes, int total, bool ownerHidesPastTotal = false)
    {
        // Reads the member type, so the parameterised fixtures set it in SetUp, before a test
        // calls Build.
        Layout layout = LayoutOf(type);
        SceneObject* canvas = MakeCanvas();
        SceneObject* scroll = canvas->CreateChild("Scroll");
        Vector2 size = IsVertical(type) ? Vector2{ViewWidth, ViewLength} : Vector2{ViewLength, ViewWidth};
        scrollRect = AddRect(scroll, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        scroll->AddComponent<Image>();
        area = scroll->AddComponent<ScrollArea>();
        area->SetAxes(IsVertical(type) ? ScrollAxes::Vertical : ScrollAxes::Horizontal);
        SceneObject* contentObject = scroll->CreateChild("Content");
        content = AddRect(contentObject, layout.anchor, layout.anchor, {0, 0}, size);
        content->SetPivot(layout.anchor);
        for (int k = 0; k < nodes; ++k) {
            SceneObject* node = contentObject->CreateChild("Item" + std::to_string(k));
            Vector2 nodeSize = IsVertical(type) ? Vector2{ViewWidth, step} : Vector2{step, ViewWidth};
            // With anchor and pivot both on the leading edge, node k lies at exactly k steps along
            // the list, whatever the direction.
            AddRect(node, layout.anchor, layout.anchor, layout.forward * (step * float(k)), nodeSize)->SetPivot(layout.anchor);
        }
        area->SetContent(content);
        this->step = step;
        // Made last, since the view needs the nodes and the content in place.
        view = std::make_unique<ScrollView>(scrollRect, step, nodes, total, type,
                                            ScrollView::MoveCallBack([this, total, ownerHidesPastTotal](UIRect* moved, int index) {
                                                // The first call comes from inside the constructor,
                                                // before the view member is assigned, so this
                                                // callback must not use it.
                                                calls.push_back(index);
                                                if (!ownerHidesPastTotal)
                                                    return;
                                                // Child k shows data item index + k. With 3 items on
                                                // 5 nodes and index 0, children 3 and 4 are switched
                                                // off.
                                                for (size_t k = 0; k < moved->Owner()->ChildCount(); ++k)
                                                    moved->Owner()->Child(k)->SetActive(index + int(k) < total);
                                            }));
    }

    // Moves the content `distance` design units the way that reveals later items.
    void Scroll(float distance) { area->SetContentPosition(LayoutOf(type).forward * -distance); }

    float Length() const { return IsVertical(type) ? content->Size().y : content->Size().x; }

    // Node k, in sibling order, sits where data item startIndex + k belongs.
    void ExpectNodesInOrder() const
    {
        Vector2 forward = LayoutOf(type).forward;
        SceneObject* contentObject = content->Owner();
        for (size_t k = 0; k < contentObject->ChildCount(); ++k) {
            // With StartIndex 3 and a step of 100, the first sibling belongs at 300 and the fifth
            // at 700. This holds only if a moved node also changes its place among its siblings.
            Vector2 expected = forward * (step * float(view->StartIndex() + int(k)));
            Vector2 actual = contentObject->Child(k)->Rect()->AnchoredPosition();
            EXPECT_NEAR(actual.x, expected.x, 1e-3) << "node " << k;
            EXPECT_NEAR(actual.y, expected.y, 1e-3) << "node " << k;
        }
    }

    // These three pointers belong to the scene; the fixture owns only the view.
    UIRect* scrollRect = nullptr;
    UIRect* content = nullptr;
    ScrollArea* area = nullptr;
    std::unique_ptr<ScrollView> view;
    std::vector<int> calls;
    float step = 0;
    // The default is what ScrollViewDownwards uses; the parameterised fixtures replace it.
    ScrollType type = ScrollType::BottomToTop;
};

class ScrollViewTest : public ScrollListFixture, public ::testing::WithParamInterface<ScrollType> {
protected:
    void SetUp() override
    {
        ScrollListFixture::SetUp();
        type = GetParam();
    }
};

TEST_P(ScrollViewTest, StepOfOneHundredWithFiveNodesStartsSixHundredLongWithMarginTen)
{
    Build(100, 5, 40);
    // One step more than the nodes need: (5 + 1) × 100.
    EXPECT_FLOAT_EQ(view->InitHeight(), 600);
    EXPECT_FLOAT_EQ(Length(), 600);
    EXPECT_FLOAT_EQ(view->PaddingValue(), 10);
    // The items that have no node at the start, 40 − 5, which is how many moves forward the list
    // can make.
    EXPECT_EQ(view->TotalCount(), 35);
    EXPECT_EQ(calls, (std::vector<int>{0})) << "the constructor tells the owner once, with index 0";
}

TEST_P(ScrollViewTest, TotalNotAboveTheNodeCountNeverMovesForward)
{
    for (int total : {5, 3}) {
        SCOPED_TRACE(total);
        // The second round builds a new canvas within the same test, so the scene and the recorded
        // calls of the first are dropped.
        Scene::Clear();
        calls.clear();
        Build(100, 5, total);
        Scroll(2000);
        view->UpdateListView();
        EXPECT_EQ(view->StartIndex(), 0);
        EXPECT_FLOAT_EQ(Length(), 600);
        EXPECT_EQ(calls, (std::vector<int>{0}));
        ExpectNodesInOrder();
    }
}

TEST_P(ScrollViewTest, EachStepForwardLengthensTheContentAndTellsTheOwner)
{
    Build(100, 5, 40);
    for (int n = 1; n <= 4; ++n) {
        // Node n − 1 ends at n × 100, so this puts its end 11 past the viewport's edge, one more
        // than the margin of 10. For n = 1 the content is at 111 and node 0 ends at 100.
        Scroll(float(n) * 100 + 10 + 1);
        EXPECT_EQ(view->StartIndex(), n);
        EXPECT_FLOAT_EQ(Length(), 600 + float(n) * 100);
        ASSERT_EQ(calls.size(), size_t(n + 1));
        EXPECT_EQ(calls.back(), n);
        ExpectNodesInOrder();
    }
}

TEST_P(ScrollViewTest, MovingBackStopsAtTheInitialLengthWithIndexZero)
{
    Build(100, 5, 40);
    for (int n = 1; n <= 3; ++n)
        Scroll(float(n) * 100 + 11);
    ASSERT_EQ(view->StartIndex(), 3);
    // Going back, the gap in front of the first node counts. At index 3 that node starts at 300,
    // and scrolling to 289 leaves a gap of 11, just over the margin, so the last node comes round
    // to the front.
    for (int n = 2; n >= 0; --n)
        Scroll(float(n) * 100 + 100 - 11);
    EXPECT_EQ(view->StartIndex(), 0);
    EXPECT_FLOAT_EQ(Length(), 600);
    size_t told = calls.size();
    Scroll(-300);   // a gap before the first node, with nothing left to bring round
    // Scroll has already caused an update; the extra one shows that repeating it changes nothing.
    view->UpdateListView();
    EXPECT_EQ(view->StartIndex(), 0);
    EXPECT_FLOAT_EQ(Length(), 600);
    EXPECT_EQ(calls.size(), told);
    EXPECT_EQ(calls.back(), 0);
    ExpectNodesInOrder();
}

TEST_P(ScrollViewTest, ABackwardScrollAfterTheContentGrewKeepsTheIndexAtZero)
{
    Build(100, 5, 40);
    // Something else lengthened the content: the length alone would allow a move back.
    content->SetSizeWithCurrentAnchors(IsVertical(type) ? 1 : 0, 900);
    // The gap asks for a move back and the length of 900 would permit one, so the index being 0 is
    // what has to stop it.
    Scroll(-300);
    view->UpdateListView();
    EXPECT_EQ(view->StartIndex(), 0);
    EXPECT_FLOAT_EQ(Length(), 900);
    EXPECT_EQ(calls, (std::vector<int>{0}));
    ExpectNodesInOrder();
}

TEST_P(ScrollViewTest, LengthThatDriftedBelowTheStepStillReturnsToIndexZero)
{
    Build(100, 5, 40);
    Scroll(111);
    ASSERT_EQ(view->StartIndex(), 1);
    // A hair short, as repeated float sums leave it.
    content->SetSizeWithCurrentAnchors(IsVertical(type) ? 1 : 0, 700 - 0.01f);
    // The first node starts at 100, so a gap of 50 calls for one move back. Taking off a step
    // leaves 599.99, a little under the initial 600, and that must not block the move.
    Scroll(50);
    EXPECT_EQ(view->StartIndex(), 0);
    EXPECT_EQ(calls.back(), 0);
    ExpectNodesInOrder();
}

TEST_P(ScrollViewTest, EmptyContentDoesNothing)
{
    Build(100, 0, 40);
    Scroll(500);
    view->UpdateListView();
    EXPECT_EQ(view->StartIndex(), 0);
    // (0 + 1) × 100: the length is set even without nodes, but there is no first or last child to
    // move.
    EXPECT_FLOAT_EQ(Length(), 100);
    EXPECT_EQ(calls, (std::vector<int>{0}));
}

TEST_P(ScrollViewTest, NodesPastTheTotalAreHiddenByTheOwner)
{
    Build(100, 5, 3, /*ownerHidesPastTotal=*/true);
    SceneObject* contentObject = content->Owner();
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(contentObject->Child(k)->ActiveSelf(), k < 3) << "node " << k;
    // Far enough to push out several nodes, but 3 − 5 leaves no items to move forward to.
    Scroll(400);
    EXPECT_EQ(view->StartIndex(), 0) << "three items on five nodes never move";
}

struct PushCase {
    const char* name;
    float distance;    // how far the content is scrolled in one go
    int startIndex;    // after the one update that follows
};

// Step 100, margin 10, five nodes over forty items, scrolled once from the start.
const PushCase PushCases[] = {
    {"NodeExactlyAtTheMarginStays", 100 + 10, 0},
    {"NodeJustPastTheMarginMoves", 100 + 10 + 0.5f, 1},
    {"JumpOfThreeStepsCatchesUpAtOnce", 300 + 11, 3},
    {"JumpBeyondEveryNodeMovesEachNodeOnce", 2000, 5},
    {"GapBeforeTheStartMovesNothing", -300, 0},
};

// Each test above runs once per direction.
INSTANTIATE_TEST_SUITE_P(Directions, ScrollViewTest,
                         ::testing::Values(ScrollType::BottomToTop, ScrollType::TopToBottom, ScrollType::LeftToRight,
                                           ScrollType::RightToLeft),
                         DirectionName);

class ScrollViewPushTest : public ScrollListFixture,
                           public ::testing::WithParamInterface<std::tuple<ScrollType, PushCase>> {
protected:
    void SetUp() override
    {
        ScrollListFixture::SetUp();
        type = std::get<0>(GetParam());
    }
};

TEST_P(ScrollViewPushTest, OneUpdateMovesAsTheEdgesSay)
{
    const PushCase& push = std::get<1>(GetParam());
    Build(100, 5, 40);
    Scroll(push.distance);
    EXPECT_EQ(view->StartIndex(), push.startIndex);
    EXPECT_FLOAT_EQ(Length(), 600 + 100 * float(push.startIndex));
    EXPECT_EQ(calls.size(), size_t(1 + push.startIndex)) << "one call per move";
    ExpectNodesInOrder();
}

// Combine pairs all four directions with all five cases, making 20 tests.
INSTANTIATE_TEST_SUITE_P(Pushes, ScrollViewPushTest,
                         ::testing::Combine(::testing::Values(ScrollType::BottomToTop, ScrollType::TopToBottom,
                                                              ScrollType::LeftToRight, ScrollType::RightToLeft),
                                            ::testing::ValuesIn(PushCases)),
                         [](const ::testing::TestParamInfo<std::tuple<ScrollType, PushCase>>& info) {
                             return EnumName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// A list running downwards, driven through the scroll area itself.
class ScrollViewDownwards : public ScrollListFixture {};

TEST_F(ScrollViewDownwards, BeyondEveryNodeTheNextUpdatesCatchUp)
{
    Build(100, 5, 40);
    Scroll(2000);
    ASSERT_EQ(view->StartIndex(), 5) << "one update moves each node at most once";
    // The index goes from 5 to 10, then 15. The next update moves only four nodes, because node 19
    // ends at 2000, right at the viewport's edge, and so the fourth changes nothing.
    for (int i = 0; i < 4; ++i)
        view->UpdateListView();
    EXPECT_EQ(view->StartIndex(), 19) << "the first node is the one that covers the top again";
    ExpectNodesInOrder();
}

TEST_F(ScrollViewDownwards, DraggingTheScrollAreaDrivesTheList)
{
    Build(100, 5, 40);
    // Pointer state is shared by the whole program, so anything an earlier test left pressed is
    // dropped first.
    PointerEvents::Reset();
    Vector2 centre = scrollRect->LocalToWorld({0, 0});
    PointerEvents::PointerDown(centre);
    PointerEvents::PointerMove(centre + Vector2{0, 60});
    PointerEvents::PointerMove(centre + Vector2{0, 130});
    // Node 0 moves once the content has gone past 110, and node 1 would need more than 210, so a
    // drag of 130 gives exactly one move.
    EXPECT_EQ(view->StartIndex(), 1) << "dragged up by 130 the first node has left over the top";
    PointerEvents::PointerUp(centre + Vector2{0, 130});
    ExpectNodesInOrder();
}
