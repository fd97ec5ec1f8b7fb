/*
 * Exercises a message bus that keeps a chain of typed callbacks under each name. Listeners write
 * what they hear to one shared list, and a log capture collects the errors, so a test can compare
 * both who was called and what was reported. The first callback added under a name fixes the
 * payload type; later additions and broadcasts have to match it. The name disappears with its last
 * listener, after which another type may take it.
 */
#include "app/core/MessageManager.h"

#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One list for all listeners shows the order of calls across objects. It outlives a single test,
// so SetUp empties it.
std::vector<std::string> heard;

struct Listener {
    std::string name;
    void OnHandleTotalMessage() { heard.push_back(name); }
    void OnHandleTipMessage(const std::string& text) { heard.push_back(name + ":" + text); }
    // std::to_string writes six decimals, so 0.25 is heard as "0.250000".
    void OnHandleDownLoad(float f) { heard.push_back(name + ":" + std::to_string(f)); }
};

class MessageManagerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        heard.clear();
    }

    // Being a member, it is already listening when SetUp runs, so an error logged there would be
    // captured too.
    LogCapture log;
    Listener main{"main"}, other{"other"};
};

using Errors = std::vector<std::string>;

} // namespace

TEST_F(MessageManagerTest, BroadcastOfAnUnknownNameLogsAndCallsNothing)
{
    MessageManager::AddListener("OnHandleTotalMessage", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    // The last letter is left off on purpose: a registered name that is nearly the same must not
    // match.
    MessageManager::BroadMessage("OnHandleTotalMessag");
    MessageManager::BroadMessage<float>("OnHandleDownLoad", 0.5f);
    // Adjacent literals join into one string, so the expected text has no space between "exist"
    // and the name.
    EXPECT_EQ(log.Errors(), (Errors{"the message name is not exist" "OnHandleTotalMessag",
                                    "the message name is not exist" "OnHandleDownLoad"}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(MessageManagerTest, ListenersRunInOrderWithinOneBroadcast)
{
    MessageManager::AddListener("OnHandleTipMessage", MessageManager::CallBack<std::string>(&main, &Listener::OnHandleTipMessage));
    MessageManager::AddListener("OnHandleTipMessage", MessageManager::CallBack<std::string>(&other, &Listener::OnHandleTipMessage));
    // The payload type is spelled out because it has to equal the listeners' std::string, which a
    // bare literal is not.
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", "功德已经用完");
    EXPECT_EQ(heard, (std::vector<std::string>{"main:功德已经用完", "other:功德已经用完"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MessageManagerTest, ListenerOfAnotherTypeIsRefusedAndTheOldOnesKeepWorking)
{
    MessageManager::AddListener("OnHandleSceneMessage", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    // The name already holds a callback without payload, so this one is refused with an error and
    // is not stored.
    MessageManager::AddListener("OnHandleSceneMessage", MessageManager::CallBack<std::string>(&other, &Listener::OnHandleTipMessage));
    EXPECT_EQ(log.Errors(), (Errors{"the messageName is exist" "OnHandleSceneMessage"}));
    log.Clear();
    MessageManager::BroadMessage("OnHandleSceneMessage");
    // The type was refused above, so this broadcast finds no matching callback: it logs an error
    // and "other" hears nothing.
    MessageManager::BroadMessage<std::string>("OnHandleSceneMessage", "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"main"}));
    EXPECT_EQ(log.Errors(), (Errors{"the call Back is null, the callBack type is not same" "OnHandleSceneMessage"}));
}

TEST_F(MessageManagerTest, BroadcastWhoseTypeDiffersFromTheListenersLogs)
{
    MessageManager::AddListener("Tip", MessageManager::CallBack<std::string>(&main, &Listener::OnHandleTipMessage));
    MessageManager::AddListener("Total", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    // Four ways to miss the type: another value type, no payload, one value too many, and a
    // payload for listeners that take none. Each logs one error and calls nobody.
    MessageManager::BroadMessage<float>("Tip", 1.0f);
    MessageManager::BroadMessage("Tip");
    MessageManager::BroadMessage<std::string, int>("Tip", "x", 1);
    MessageManager::BroadMessage<int>("Total", 3);
    const std::string text = "the call Back is null, the callBack type is not same";
    EXPECT_EQ(log.Errors(), (Errors{text + "Tip", text + "Tip", text + "Tip", text + "Total"}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(MessageManagerTest, RemovingTheOnlyListenerDeletesTheEntry)
{
    auto cb = MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage);
    MessageManager::AddListener("OnHandleTotalMessage", cb);
    EXPECT_TRUE(MessageManager::IsExist("OnHandleTotalMessage"));
    // A freshly built callback removes the stored one, because callbacks compare by object and
    // method and not by identity.
    MessageManager::RemoveListener("OnHandleTotalMessage", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    EXPECT_FALSE(MessageManager::IsExist("OnHandleTotalMessage"));
    MessageManager::BroadMessage("OnHandleTotalMessage");
    EXPECT_EQ(log.Errors(), (Errors{"the message name is not exist" "OnHandleTotalMessage"}));
    log.Clear();
    // Any callback type is admitted again.
    MessageManager::AddListener("OnHandleTotalMessage", MessageManager::CallBack<float>(&main, &Listener::OnHandleDownLoad));
    MessageManager::BroadMessage<float>("OnHandleTotalMessage", 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"main:0.250000"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MessageManagerTest, RemovingOneOfTwoListenersKeepsTheOther)
{
    MessageManager::AddListener("Total", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    MessageManager::AddListener("Total", MessageManager::CallBack<>(&other, &Listener::OnHandleTotalMessage));
    MessageManager::AddListener("Total", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    MessageManager::BroadMessage("Total");
    // The chain is main, other, main: the same callback may be registered more than once.
    EXPECT_EQ(heard, (std::vector<std::string>{"main", "other", "main"})); // added twice, called twice
    heard.clear();
    // Removal takes the last match and not the first, so main, other remains. Taking the first
    // would leave other, main.
    MessageManager::RemoveListener("Total", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    MessageManager::BroadMessage("Total");
    EXPECT_EQ(heard, (std::vector<std::string>{"main", "other"}));
    // Not registered, or of another type: nothing changes and nothing is logged.
    heard.clear();
    // Same method but another object, so it equals no stored callback.
    Listener stranger{"stranger"};
    MessageManager::RemoveListener("Total", MessageManager::CallBack<>(&stranger, &Listener::OnHandleTotalMessage));
    MessageManager::RemoveListener("Total", MessageManager::CallBack<float>(&main, &Listener::OnHandleDownLoad));
    MessageManager::BroadMessage("Total");
    EXPECT_EQ(heard, (std::vector<std::string>{"main", "other"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MessageManagerTest, RemovalFromAnUnknownNameLogsPerForm)
{
    struct Case {
        const char* form;
        // A plain function pointer suffices as the lambdas capture nothing, and it lets callbacks
        // of different template types share one table.
        void (*remove)();
        Errors expected;
    };
    // The expected texts differ by form: the one for two values has a space before the name, and
    // the form for three values logs nothing at all.
    const Case cases[] = {
        {"no payload", [] { MessageManager::RemoveListener("Gone", MessageManager::CallBack<>([] {})); },
         {"the message name is not exist" "Gone"}},
        {"one value", [] { MessageManager::RemoveListener("Gone", MessageManager::CallBack<int>([](int) {})); },
         {"the message name is not exist" "Gone"}},
        {"two values", [] { MessageManager::RemoveListener("Gone", MessageManager::CallBack<int, int>([](int, int) {})); },
         {"the message name is not exist " "Gone"}},
        {"three values",
         [] { MessageManager::RemoveListener("Gone", MessageManager::CallBack<int, int, int>([](int, int, int) {})); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // One capture serves the whole loop, so errors of the previous form have to go before the
        // next is counted.
        log.Clear();
        c.remove();
        EXPECT_EQ(log.Errors(), c.expected);
        EXPECT_FALSE(MessageManager::IsExist("Gone"));
    }
}

TEST_F(MessageManagerTest, PayloadValuesArePassedUnchanged)
{
    std::string gotT;
    int gotU = 0;
    double gotV = 0;
    // The lambda writes to locals by reference. The checks follow the broadcast directly, with no
    // frame in between, so the call has to happen inside BroadMessage.
    MessageManager::AddListener("Three", MessageManager::CallBack<std::string, int, double>(
                                             [&](const std::string& t, int u, double v) {
                                                 gotT = t;
                                                 gotU = u;
                                                 gotV = v;
                                             }));
    MessageManager::BroadMessage<std::string, int, double>("Three", "t", -4, 2.5);
    EXPECT_EQ(gotT, "t");
    EXPECT_EQ(gotU, -4);
    EXPECT_EQ(gotV, 2.5);
}

TEST_F(MessageManagerTest, IsExistFollowsListenersAndClearAllMessage)
{
    EXPECT_FALSE(MessageManager::IsExist("A"));
    MessageManager::AddListener("A", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    MessageManager::AddListener("B", MessageManager::CallBack<std::string>(&main, &Listener::OnHandleTipMessage));
    EXPECT_TRUE(MessageManager::IsExist("A"));
    EXPECT_FALSE(MessageManager::IsExist("a")); // names are case-sensitive
    // Clears names whatever their payload type: A has none, B takes a string.
    MessageManager::ClearAllMessage();
    EXPECT_FALSE(MessageManager::IsExist("A"));
    EXPECT_FALSE(MessageManager::IsExist("B"));
    // An empty callback adds no entry.
    MessageManager::AddListener("C", MessageManager::CallBack<>());
    EXPECT_FALSE(MessageManager::IsExist("C"));
}

TEST_F(MessageManagerTest, ListenerMayRemoveItselfWhileTheBroadcastRuns)
{
    // Declared before it is assigned, so that the lambda can capture it by reference and later
    // pass the very callback that was registered.
    MessageManager::CallBack<> self;
    self = MessageManager::CallBack<>([&] {
        heard.push_back("self");
        MessageManager::RemoveListener("Total", self);
    });
    MessageManager::AddListener("Total", self);
    MessageManager::AddListener("Total", MessageManager::CallBack<>(&main, &Listener::OnHandleTotalMessage));
    // The first broadcast still reaches main although self leaves the chain midway; the second
    // finds main alone. That gives self, main, main.
    MessageManager::BroadMessage("Total");
    MessageManager::BroadMessage("Total");
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "main", "main"}));
}

TEST_F(MessageManagerTest, BindTakesThePayloadTypesFromTheMethod)
{
    // The method takes a const std::string&, yet the callback type is that of the plain value:
    // const and reference are stripped, so it matches a std::string broadcast.
    static_assert(std::is_same_v<decltype(MessageManager::Bind(&main, &Listener::OnHandleTipMessage)),
                                 MessageManager::CallBack<std::string>>);
    static_assert(!std::is_same_v<MessageManager::CallBack<std::string>, StringCallBack>);
    MessageManager::AddListener("OnHandleTipMessage", MessageManager::Bind(&main, &Listener::OnHandleTipMessage));
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", "网络连接异常!");
    // A second Bind of the same object and method equals the first, so no copy has to be kept for
    // the removal.
    MessageManager::RemoveListener("OnHandleTipMessage", MessageManager::Bind(&main, &Listener::OnHandleTipMessage));
    EXPECT_EQ(heard, (std::vector<std::string>{"main:网络连接异常!"}));
    EXPECT_FALSE(MessageManager::IsExist("OnHandleTipMessage"));
}
