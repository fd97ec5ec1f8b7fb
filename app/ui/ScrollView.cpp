/*
 * Keeps a few item nodes in view of a long list by moving them from one end to the other. Each
 * value change of the scroll area runs UpdateListView, which repeats MoveOnce; that compares the
 * first node's edges with the area's and picks a forward or backward move. A move changes the
 * start index, the sibling order, the node's position and the content length together, and only
 * then tells the owner. The first child must therefore always be the node that shows startIndex.
 */
#include "app/ui/ScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"
#include "engine/widgets/ScrollArea.h"

#include <cassert>

ScrollView::ScrollView(engine::UIRect* _trans, float _itemPadding, int _initCount, int _totalCount,
                       ScrollType _scrollType, MoveCallBack _callBack)
{
    assert(_trans && "a scroll list needs the scroll area's rectangle");
    scrollTrans = _trans;
    engine::ScrollArea* area = _trans->Owner()->GetComponent<engine::ScrollArea>();
    assert(area && "a scroll list needs a scroll area on its rectangle");
    // The null checks on `area` count only where asserts are compiled out; the list then makes its
    // first callback with a null content and never moves.
    scrollRect = area;
    contentTrans = area ? area->Content() : nullptr;

    itemPadding = _itemPadding;
    // With 8 nodes and a step of 200 the content starts at 9 × 200 = 1800, and the margin is 20.
    initHeight = float(_initCount + 1) * _itemPadding;
    paddingValue = _itemPadding * 0.1f;
    scrollType = _scrollType;
    // For 50 items and 8 nodes this is 42, so the last window shows items 42 to 49. With fewer
    // items than nodes it is negative and no forward move is made.
    totalCount = _totalCount - _initCount;

    // Needs scrollType to be set already, since the type decides which axis is resized.
    SetContentLength(initHeight);
    if (area)
        listenerId = area->AddValueChangedListener([this](engine::Vector2 vec) { OnHandleValueChange(vec); });
    moveCallBack = std::move(_callBack);
    if (!moveCallBack.Empty())
        moveCallBack(contentTrans.Get(), 0);
}

ScrollView::~ScrollView()
{
    // The area may have been destroyed first; otherwise the listener, which holds `this`, has to
    // go before the list does.
    if (engine::ScrollArea* area = scrollRect.Get())
        area->RemoveValueChangedListener(listenerId);
}

void ScrollView::OnHandleValueChange(engine::Vector2) { UpdateListView(); }

void ScrollView::UpdateListView()
{
    engine::UIRect* content = contentTrans.Get();
    if (!scrollTrans || !content || content->Owner()->ChildCount() == 0)
        return; // no item nodes: nothing to recycle
    // A jump of several steps is caught up at once, each node moving at most once.
    size_t moves = content->Owner()->ChildCount();
    for (size_t i = 0; i < moves && MoveOnce(); ++i) {
    }
}

bool ScrollView::MoveOnce()
{
    engine::UIRect* scroll = scrollTrans.Get();
    engine::UIRect* first = contentTrans->Owner()->Child(0)->Rect();
    if (!first)
        return false;
    // Both rectangles must be in the same space to be compared, so the node's corners go through
    // world space into the area's local one.
    scroll->GetLocalCorners(rectCorners.data());
    first->GetWorldCorners(childCorners.data());
    for (engine::Vector2& corner : childCorners)
        corner = scroll->WorldToLocal(corner);
    float p = paddingValue;
    float nodeBottom = childCorners[0].y, nodeTop = childCorners[1].y;
    float nodeLeft = childCorners[1].x, nodeRight = childCorners[2].x;
    float areaBottom = rectCorners[0].y, areaTop = rectCorners[1].y;
    float areaLeft = rectCorners[1].x, areaRight = rectCorners[2].x;
    bool forward = false, backward = false;
    // Example for BottomToTop with step 200, margin 20 and the area's top at 300: a first node 180
    // high moves forward once its bottom passes 320. At 321 the next node becomes first with its
    // top at 301, and a backward move needs a top below 280, so the two tests do not undo each
    // other.
    switch (scrollType) {
    case ScrollType::BottomToTop:
        forward = nodeBottom > areaTop + p;
        backward = nodeTop + p < areaTop;
        break;
    case ScrollType::TopToBottom:
        forward = nodeTop + p < areaBottom;
        backward = nodeBottom > areaBottom + p;
        break;
    case ScrollType::LeftToRight:
        forward = nodeRight + p < areaLeft;
        backward = nodeLeft > areaLeft + p;
        break;
    case ScrollType::RightToLeft:
        forward = nodeLeft > areaRight + p;
        backward = nodeRight + p < areaRight;
        break;
    }
    // The forward test first; the backward one only when it fails.
    if (forward)
        return MoveForward();
    if (backward)
        return MoveBackward();
    return false;
}

bool ScrollView::MoveForward()
{
    if (startIndex >= totalCount)
        return false;
    startIndex += 1;
    engine::SceneObject* content = contentTrans->Owner();
    engine::SceneObject* first = content->Child(0);
    // Both nodes and the last position are fetched before the reorder, because child indices shift
    // once the first node becomes the last.
    engine::SceneObject* last = content->Child(content->ChildCount() - 1);
    engine::Vector2 lastPosition = last->Rect() ? last->Rect()->AnchoredPosition() : engine::Vector2{};
    first->SetAsLastSibling();
    if (first->Rect())
        first->Rect()->SetAnchoredPosition(lastPosition + ForwardOffset());
    SetContentLength(ContentLength() + itemPadding);
    Told();
    return true;
}

// The length test in numbers: from a start length of 1800 with step 200, one forward move gives
// 2000, and 2000 − 200 is not below 1700, so going back is allowed. At 1800 the result is 1600 and
// the move is refused.
bool ScrollView::MoveBackward()
{
    // The index says where the list starts; the length agrees unless something else resized the content.
    if (startIndex <= 0 || ContentLength() - itemPadding < initHeight - itemPadding * 0.5f)
        return false;
    startIndex -= 1;
    engine::SceneObject* content = contentTrans->Owner();
    engine::SceneObject* first = content->Child(0);
    engine::SceneObject* last = content->Child(content->ChildCount() - 1);
    engine::Vector2 firstPosition = first->Rect() ? first->Rect()->AnchoredPosition() : engine::Vector2{};
    last->SetAsFirstSibling();
    if (last->Rect())
        last->Rect()->SetAnchoredPosition(firstPosition - ForwardOffset());
    // Takes back the step that the matching forward move added, so the length stays the start
    // length plus startIndex steps.
    SetContentLength(ContentLength() - itemPadding);
    Told();
    return true;
}

void ScrollView::Told()
{
    if (!moveCallBack.Empty())
        moveCallBack(contentTrans.Get(), startIndex);
}

// Y grows upwards, so a list that runs down has a negative offset: after a last node at (0, -1400)
// the moved one goes to (0, -1600). MoveBackward subtracts the same offset, which keeps both
// directions on one grid.
engine::Vector2 ScrollView::ForwardOffset() const
{
    float s = itemPadding;
    switch (scrollType) {
    case ScrollType::BottomToTop: return {0, -s};
    case ScrollType::TopToBottom: return {0, s};
    case ScrollType::LeftToRight: return {s, 0};
    case ScrollType::RightToLeft: return {-s, 0};
    }
    return {};
}

float ScrollView::ContentLength() const
{
    engine::UIRect* content = contentTrans.Get();
    if (!content)
        return 0;
    return Vertical() ? content->Size().y : content->Size().x;
}

void ScrollView::SetContentLength(float length)
{
    // Axis 1 is the height and 0 the width; without a content nothing is resized.
    if (engine::UIRect* content = contentTrans.Get())
        content->SetSizeWithCurrentAnchors(Vertical() ? 1 : 0, length);
}
