/*
 * Exercises callbacks that hold a list of targets: object methods, plain functions and lambdas.
 * Targets are combined with +, removed with -= and run in the order they were added. Each target
 * appends a line to a shared log, and the tests compare that log to see who ran and in what order.
 * Removal and equality depend on a target's identity, which is the object with its method, the
 * function, or the particular callback value that wraps a lambda.
 */
#include "app/core/CallBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the targets and cleared in SetUp, so a test sees its own calls alone.
std::vector<std::string> calls;

struct Recorder {
    std::string name;
    void OnInt(int id) { calls.push_back(name + ":" + std::to_string(id)); }
    void OnOther(int id) { calls.push_back(name + "/other:" + std::to_string(id)); }
    void OnText(const std::string& s) const { calls.push_back(name + ":" + s); }
};

// Destroy ends the tracked life while the memory stays valid, so a test can call the callback
// afterwards without touching a freed object.
struct TrackedRecorder : engine::Tracked {
    void OnInt(int id) { calls.push_back("tracked:" + std::to_string(id)); }
    void Destroy() { EndLife(); }
};

void FreeOnInt(int id) { calls.push_back("free:" + std::to_string(id)); }
void OtherFreeOnInt(int id) { calls.push_back("other free:" + std::to_string(id)); }

class CallBackTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Recorder a{"a"}, b{"b"};
};

} // namespace

TEST_F(CallBackTest, CallsEveryTargetInCombinationOrder)
{
    IntCallBack cb;
    EXPECT_TRUE(cb.Empty());
    cb(1); // an empty callback calls nothing
    cb += IntCallBack(&b, &Recorder::OnInt);
    cb += IntCallBack(&FreeOnInt);
    cb += IntCallBack(&a, &Recorder::OnInt);
    cb += [](int id) { calls.push_back("lambda:" + std::to_string(id)); };
    EXPECT_FALSE(cb.Empty());
    EXPECT_EQ(cb.Count(), 4u);
    cb(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "free:7", "a:7", "lambda:7"}));
}

TEST_F(CallBackTest, RemovalFindsTheLastTargetWithTheSameObjectAndMethod)
{
    struct Case {
        const char* what;
        IntCallBack removed;
        std::vector<std::string> expected;
    };
    // Before removal: a.OnInt, b.OnInt, a.OnInt, FreeOnInt.
    std::vector<Case> cases = {
        {"same object and method, last occurrence", IntCallBack(&a, &Recorder::OnInt), {"a:1", "b:1", "free:1"}},
        {"other object", IntCallBack(&b, &Recorder::OnInt), {"a:1", "a:1", "free:1"}},
        {"same object, other method", IntCallBack(&a, &Recorder::OnOther), {"a:1", "b:1", "a:1", "free:1"}},
        {"plain function", IntCallBack(&FreeOnInt), {"a:1", "b:1", "a:1"}},
        {"other plain function", IntCallBack(&OtherFreeOnInt), {"a:1", "b:1", "a:1", "free:1"}},
        {"a run of two", IntCallBack(&b, &Recorder::OnInt) + IntCallBack(&a, &Recorder::OnInt), {"a:1", "free:1"}},
        {"a run not present", IntCallBack(&a, &Recorder::OnInt) + IntCallBack(&a, &Recorder::OnInt),
         {"a:1", "b:1", "a:1", "free:1"}},
        {"empty", IntCallBack(), {"a:1", "b:1", "a:1", "free:1"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // Built anew for each case, as the removal changes it. A removed callback with two targets
        // must match two neighbours: b, a is found at the second and third place and leaves a,
        // free. The pair a, a is not found, because b stands between the two, so nothing is
        // removed.
        IntCallBack cb = IntCallBack(&a, &Recorder::OnInt) + IntCallBack(&b, &Recorder::OnInt)
                       + IntCallBack(&a, &Recorder::OnInt) + IntCallBack(&FreeOnInt);
        cb -= c.removed;
        cb(1);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(CallBackTest, RemovingTheLastTargetLeavesItEmpty)
{
    StringCallBack cb(&a, &Recorder::OnText);
    cb -= StringCallBack(&a, &Recorder::OnText);
    EXPECT_TRUE(cb.Empty());
    EXPECT_FALSE(cb);
    cb("x");
    EXPECT_TRUE(calls.empty());
}

TEST_F(CallBackTest, LambdaIsRemovedOnlyThroughItsOwnValue)
{
    auto body = [](int) { calls.push_back("lambda"); };
    // Wrapping a lambda creates a new identity, even for the same body. Copies of the callback
    // share it, so whoever wants to remove a lambda later must keep this value or a copy.
    IntCallBack token(body);
    IntCallBack cb = token;
    cb -= IntCallBack(body); // same code, another identity
    EXPECT_EQ(cb.Count(), 1u);
    IntCallBack copy = token;
    cb -= copy;
    EXPECT_TRUE(cb.Empty());
}

TEST_F(CallBackTest, EqualityComparesTargetsInOrder)
{
    IntCallBack ab = IntCallBack(&a, &Recorder::OnInt) + IntCallBack(&b, &Recorder::OnInt);
    EXPECT_TRUE(ab == IntCallBack(&a, &Recorder::OnInt) + IntCallBack(&b, &Recorder::OnInt));
    EXPECT_FALSE(ab == IntCallBack(&b, &Recorder::OnInt) + IntCallBack(&a, &Recorder::OnInt));
    // A callback made from a null pointer has no targets and so equals an empty one.
    EXPECT_TRUE(IntCallBack() == IntCallBack(nullptr));
}

TEST_F(CallBackTest, DestroyedTrackedTargetIsSkipped)
{
    auto tracked = std::make_unique<TrackedRecorder>();
    IntCallBack cb = IntCallBack(tracked.get(), &TrackedRecorder::OnInt) + IntCallBack(&a, &Recorder::OnInt);
    cb(1);
    // The callback still holds this target, but the second call passes over it and goes on to the
    // next.
    tracked->Destroy();
    cb(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"tracked:1", "a:1", "a:2"}));
}

TEST_F(CallBackTest, ACallRunsTheTargetsItStartedWith)
{
    CallBack cb;
    CallBack second([] { calls.push_back("second"); });
    // Changes the list while it is running. The removed second target still runs in this call and
    // the added one does not, because a call works on the targets it started with. Afterwards the
    // list is first and added, so removing first leaves the added one alone.
    CallBack first([&] {
        calls.push_back("first");
        cb -= second;
        cb += [] { calls.push_back("added"); };
    });
    cb += first;
    cb += second;
    cb();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    cb -= first;
    cb();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(CallBackTest, ObjectAndTwoIntCallBacksPassTheirValues)
{
    std::vector<unsigned char> received;
    // any_cast needs the exact stored type, so sender and receiver must agree on a vector of
    // unsigned char.
    ObjectCallBack onObject([&](const std::any& o) { received = std::any_cast<std::vector<unsigned char>>(o); });
    onObject(std::any(std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(received, (std::vector<unsigned char>{1, 2, 3}));

    int first = 0, second = 0;
    TwoIntCallBack onTwo([&](int parm1, int param2) {
        first = parm1;
        second = param2;
    });
    // Two different values, so that swapped arguments would be noticed.
    onTwo(4, 9);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 9);
}
