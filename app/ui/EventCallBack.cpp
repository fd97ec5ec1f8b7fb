/*
 * Routes a button code to the one handler registered for its group. The logic classes add and
 * remove groups, while views send codes through BasePanel::SendBtnClickMessage. A code is first
 * resolved to a registered group, then that group's handler is called with the original code.
 */
#include "app/ui/EventCallBack.h"

#include "engine/core/Log.h"

#include <algorithm>

void EventCallBack::RegisterEventCallBack(PanelBtnType panelBtnType, OnHandleClick callBack)
{
    if (panelBtnType == PanelBtnType::None) {
        engine::Log::Error("the panelBtnType is none");
        return;
    }
    auto registered = [&](const auto& entry) { return entry.first == panelBtnType; };
    // The first registration wins: a second one for the same group is logged and dropped, not
    // added to the handler.
    if (std::any_of(btnCallBackDic.begin(), btnCallBackDic.end(), registered)) {
        engine::Log::Error("the panel type is already exist" + EnumName(panelBtnType));
        return;
    }
    btnCallBackDic.emplace_back(panelBtnType, std::move(callBack));
}

void EventCallBack::RemoveEventCallBack(PanelBtnType panelBtnType)
{
    std::erase_if(btnCallBackDic, [&](const auto& entry) { return entry.first == panelBtnType; });
}

void EventCallBack::OnHandleBtnClick(PanelBtnType panelBtnType)
{
    PanelBtnType key = GetPanelBtnType(panelBtnType);
    if (key == PanelBtnType::None) {
        engine::Log::Error("the panelBtnType is none" + EnumName(panelBtnType));
        return;
    }
    for (const auto& [group, callBack] : btnCallBackDic) {
        if (group != key)
            continue;
        // A copy: the handler may register or remove groups while it runs.
        OnHandleClick handler = callBack;
        if (handler)
            handler(panelBtnType);
        // Leaves at once, because a handler that changed the list may have invalidated the loop's
        // iterator and references.
        return;
    }
}

PanelBtnType EventCallBack::GetPanelBtnType(PanelBtnType panelBtnType) const
{
    for (const auto& entry : btnCallBackDic)
        if (IsSameType(entry.first, panelBtnType))
            return entry.first;
    return PanelBtnType::None;
}

bool EventCallBack::IsSameType(PanelBtnType panelType, PanelBtnType otherType) const
{
    // Integer division drops the last two digits: 201 and 299 both give 2 and match, while 300
    // gives 3 and does not.
    return static_cast<int>(panelType) / STEP == static_cast<int>(otherType) / STEP;
}
