#pragma once
// Click handlers by button group. Each panel's logic registers one handler for
// its PanelBtnType; a view may report a button code (201, 202, ...) and the
// code reaches the handler whose group has the same hundreds, called with the
// code itself so the handler can tell its buttons apart.
#include "app/core/CallBack.h"
#include "app/core/Singleton.h"
#include "app/ui/PanelBtnType.h"

#include <utility>
#include <vector>

class EventCallBack : public Singleton<EventCallBack> {
public:
    using OnHandleClick = MulticastCallBack<EventCallBack, PanelBtnType>;

    void RegisterEventCallBack(PanelBtnType panelBtnType, OnHandleClick callBack);
    void RemoveEventCallBack(PanelBtnType panelBtnType);
    void OnHandleBtnClick(PanelBtnType panelBtnType);
    void Dispose() override {}

private:
    friend class Singleton<EventCallBack>;
    EventCallBack() = default;

    // The first registered group whose hundreds equal the code's; None if none.
    PanelBtnType GetPanelBtnType(PanelBtnType panelBtnType) const;
    bool IsSameType(PanelBtnType panelType, PanelBtnType otherType) const;

    // In registration order, which decides between groups of equal hundreds.
    std::vector<std::pair<PanelBtnType, OnHandleClick>> btnCallBackDic;
    int STEP = 100;
};
