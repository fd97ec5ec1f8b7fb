/*
 * Checks how a button code finds the handler registered for its group. The group is the code with
 * its last two digits set to zero, so 205 goes to the handler of 200, which receives the full 205.
 * The fixture's GroupHandler objects record the codes they get, while the log capture holds the
 * errors for unrouted codes and refused registrations.
 */
#include "app/ui/EventCallBack.h"

#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the codes in the order they arrive, so a test sees whether the handler was called, how
// often and with what.
struct GroupHandler {
    std::vector<int> codes;
    void OnHandleCallBack(PanelBtnType panelBtnType) { codes.push_back(static_cast<int>(panelBtnType)); }
};

class EventCallBackTest : public AppFixture {
protected:

    // The callback refers to the handler by address, so the handler must live as long as clicks
    // may reach it; the fixture's members last for the whole test body.
    static void Register(PanelBtnType group, GroupHandler& handler)
    {
        EventCallBack::Instance().RegisterEventCallBack(group, EventCallBack::OnHandleClick(&handler, &GroupHandler::OnHandleCallBack));
    }

    LogCapture log;
    GroupHandler main, pray, scene;
};

using Errors = std::vector<std::string>;

} // namespace

TEST_F(EventCallBackTest, CodeReachesTheGroupWithTheSameHundreds)
{
    Register(PanelBtnType::MainPanel, main);
    Register(PanelBtnType::PrayPanel, pray);
    Register(PanelBtnType::ScenePanel, scene);
    struct Case {
        int code;
        GroupHandler* expected; // nullptr: nobody is called
        Errors errors;
    };
    // The codes 1000 and 1099 are the two ends of one group. The error text ends with the enum's
    // name for the code: 400 is the member TipPanel, which has no handler here, while 305 and 57
    // are no members and appear as numbers.
    const Case cases[] = {
        {205, &main, {}},
        {200, &main, {}},
        {650, &pray, {}},
        {1000, &scene, {}},
        {1099, &scene, {}},
        {305, nullptr, {"the panelBtnType is none305"}},
        {57, nullptr, {"the panelBtnType is none57"}},
        {0, nullptr, {"the panelBtnType is noneNone"}},
        {400, nullptr, {"the panelBtnType is noneTipPanel"}},
        {-50, nullptr, {"the panelBtnType is none-50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        main.codes.clear();
        pray.codes.clear();
        scene.codes.clear();
        log.Clear();
        EventCallBack::Instance().OnHandleBtnClick(PanelBtnType(c.code));
        // All three handlers are compared in every case, so a code that also reached a second
        // group would fail.
        for (GroupHandler* handler : {&main, &pray, &scene})
            EXPECT_EQ(handler->codes, handler == c.expected ? std::vector<int>{c.code} : std::vector<int>{});
        EXPECT_EQ(log.Errors(), c.errors);
    }
}

TEST_F(EventCallBackTest, GroupNoneIsNeverRegistered)
{
    Register(PanelBtnType::None, main);
    EXPECT_EQ(log.Errors(), (Errors{"the panelBtnType is none"}));
    log.Clear();
    // Code 5 belongs to group 0, which is None; since that registration was refused, the click
    // finds no handler and is reported.
    EventCallBack::Instance().OnHandleBtnClick(PanelBtnType(5));
    EXPECT_TRUE(main.codes.empty());
    EXPECT_EQ(log.Errors(), (Errors{"the panelBtnType is none5"}));
}

TEST_F(EventCallBackTest, SecondRegistrationOfAGroupKeepsTheFirstHandler)
{
    Register(PanelBtnType::MainPanel, main);
    Register(PanelBtnType::MainPanel, pray);
    EXPECT_EQ(log.Errors(), (Errors{"the panel type is already existMainPanel"}));
    // The second registration was refused, so 201 still goes to the first handler.
    EventCallBack::Instance().OnHandleBtnClick(PanelBtnType(201));
    EXPECT_EQ(main.codes, std::vector<int>{201});
    EXPECT_TRUE(pray.codes.empty());
}

TEST_F(EventCallBackTest, RemovalForgetsTheGroupAndIsSilentForUnknownGroups)
{
    Register(PanelBtnType::MainPanel, main);
    // SettingPanel was not registered in this test, and removing it must leave the log empty.
    EventCallBack::Instance().RemoveEventCallBack(PanelBtnType::SettingPanel);
    EXPECT_TRUE(log.Errors().empty());
    EventCallBack::Instance().RemoveEventCallBack(PanelBtnType::MainPanel);
    EventCallBack::Instance().OnHandleBtnClick(PanelBtnType(202));
    EXPECT_TRUE(main.codes.empty());
    EXPECT_EQ(log.Errors(), (Errors{"the panelBtnType is none202"}));
    // Free again for a new logic object.
    log.Clear();
    Register(PanelBtnType::MainPanel, pray);
    EventCallBack::Instance().OnHandleBtnClick(PanelBtnType(203));
    EXPECT_EQ(pray.codes, std::vector<int>{203});
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(EventCallBackTest, RegisteredEmptyHandlerIsRoutedButCallsNothing)
{
    // An empty handler still occupies its group: 401 finds TipPanel at 400, so no error about a
    // missing group is logged and the call simply has no effect.
    EventCallBack::Instance().RegisterEventCallBack(PanelBtnType::TipPanel, EventCallBack::OnHandleClick());
    EventCallBack::Instance().OnHandleBtnClick(PanelBtnType(401));
    EXPECT_TRUE(log.Errors().empty());
}
