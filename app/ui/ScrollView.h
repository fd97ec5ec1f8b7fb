#pragma once
// A recycling list over a scroll area: a fixed set of item nodes under the
// area's content stands for a longer list of data items. When the first node
// has left the area behind the list's start it moves to the far end, one step
// on, the content grows by a step, and the owner hears the new first index to
// rebind the nodes (node k shows item startIndex + k); a gap opening before
// the first node brings the last node round to the front and shrinks the
// content again. A plain object built over an existing scroll area; it hears
// the area's value changes while it lives.
//
// Beyond the plain rules: an empty content does nothing; backward moves stop
// at index 0, with the length test kept as a cross-check that allows half a
// step of drift; one update repeats moves until neither edge test holds (at
// most once per node), so a jump of several steps leaves no blank rows. With
// more nodes than items, the owner hides the nodes whose index reaches the
// total in its callback.
#include "app/core/CallBack.h"
#include "app/ui/ScrollType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {
class ScrollArea;
class UIRect;
} // namespace engine

class ScrollView {
public:
    // Told after every move (and once at the start) with the content and the first node's data index.
    using MoveCallBack = MulticastCallBack<AppCallBackFamily, engine::UIRect*, int>;

    // _trans: the scroll area's rectangle; _itemPadding: the step between nodes;
    // _initCount: the item nodes already under the content, one step apart from
    // its leading edge; _totalCount: the data items.
    ScrollView(engine::UIRect* _trans, float _itemPadding, int _initCount, int _totalCount, ScrollType _scrollType,
               MoveCallBack _callBack);
    ~ScrollView();
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

    // Bound to the scroll area's value change; the value itself is not needed.
    void OnHandleValueChange(engine::Vector2 vec);
    void UpdateListView();

    int StartIndex() const { return startIndex; }
    float ItemPadding() const { return itemPadding; }
    float InitHeight() const { return initHeight; }
    float PaddingValue() const { return paddingValue; }
    int TotalCount() const { return totalCount; }
    ScrollType GetScrollType() const { return scrollType; }

private:
    // One move by the edge tests; false when none was made.
    bool MoveOnce();
    bool MoveForward();
    bool MoveBackward();
    bool Vertical() const { return scrollType == ScrollType::BottomToTop || scrollType == ScrollType::TopToBottom; }
    float ContentLength() const;
    void SetContentLength(float length);
    // Where a moved node goes, from the last node (forward) or the first (backward).
    engine::Vector2 ForwardOffset() const;
    void Told();

    engine::Handle<engine::UIRect> scrollTrans;     // the viewport whose edges decide visibility
    engine::Handle<engine::UIRect> contentTrans;    // the scrolled content; its children are the item nodes
    engine::Handle<engine::ScrollArea> scrollRect;  // the scroll area on scrollTrans
    std::array<engine::Vector2, 4> rectCorners{};   // scratch: the area's local corners (bottom-left first, clockwise)
    std::array<engine::Vector2, 4> childCorners{};  // scratch: the first node's corners, in the area's space
    float itemPadding = 200;                        // the step along the axis, design units
    float initHeight = 0;                           // (_initCount + 1) × step; the shortest content
    int startIndex = 0;                             // data index of the first node
    float paddingValue = 0;                         // hysteresis margin: 0.1 × step
    MoveCallBack moveCallBack;                      // may be empty
    ScrollType scrollType = ScrollType::BottomToTop;
    int totalCount = 0;                             // forward moves allowed: _totalCount − _initCount
    int listenerId = 0;                             // our place among the area's listeners
};
