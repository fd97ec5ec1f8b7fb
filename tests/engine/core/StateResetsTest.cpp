/*
 * Checks a global list of reset actions, each filed under the address of the state it restores.
 * Running the list calls the newest action first and empties it, including actions added while it
 * runs. A helper object keeps its own action from being filed twice until it has run.
 */
#include "engine/core/StateResets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class StateResetsTest : public ::testing::Test {
protected:
    // The list is shared by the whole process, so it is emptied before and after each test to keep
    // the counts exact. It also drops lambdas that refer to a finished test's locals.
    void SetUp() override { engine::StateResets::ResetAll(); }
    void TearDown() override { engine::StateResets::ResetAll(); }
};

} // namespace

TEST_F(StateResetsTest, RunNewestFirstAndOnlyOnce)
{
    std::string order;
    int first = 0, second = 0, third = 0;
    engine::StateResets::Add(&first, [&] { order += "first "; });
    engine::StateResets::Add(&second, [&] { order += "second "; });
    engine::StateResets::Add(&third, [&] { order += "third "; });
    EXPECT_EQ(engine::StateResets::Count(), 3u);
    engine::StateResets::ResetAll();
    EXPECT_EQ(order, "third second first ");
    EXPECT_EQ(engine::StateResets::Count(), 0u);
    engine::StateResets::ResetAll();
    EXPECT_EQ(order, "third second first ") << "a reset runs once, until its holder adds it again";
}

TEST_F(StateResetsTest, AKeyKeepsTheResetItGaveFirst)
{
    int value = 1;
    // The first round files a reset that captured 1, the second offers one that captured 2. The
    // second is ignored because the key is already present, so the value goes from 3 straight back
    // to 1.
    for (int changed : {2, 3}) {
        engine::StateResets::Add(&value, [&value, before = value] { value = before; });
        value = changed;
    }
    EXPECT_EQ(engine::StateResets::Count(), 1u);
    engine::StateResets::ResetAll();
    EXPECT_EQ(value, 1) << "back to the value before the first change";
}

TEST_F(StateResetsTest, AResetThatMakesStateAnewHasItsResetRunToo)
{
    int outer = 0, inner = 0;
    bool innerReset = false;
    // The inner reset is filed only while ResetAll is already running, so a single pass over a
    // copy of the list would miss it.
    engine::StateResets::Add(&outer, [&] { engine::StateResets::Add(&inner, [&] { innerReset = true; }); });
    engine::StateResets::ResetAll();
    EXPECT_TRUE(innerReset);
    EXPECT_EQ(engine::StateResets::Count(), 0u);
}

TEST_F(StateResetsTest, AKeptResetIsAddedOnceAndAgainOnlyAfterItRan)
{
    engine::KeptReset kept;
    int runs = 0;
    std::function<void()> touch;
    // The reset calls touch again from within itself, which is why touch is declared first and
    // captured by reference. That inner call must not file anything, or ResetAll would go on
    // without end.
    touch = [&] { kept.Keep([&] { ++runs, touch(); }); };
    touch();
    touch();
    EXPECT_EQ(engine::StateResets::Count(), 1u);
    engine::StateResets::ResetAll();
    EXPECT_EQ(runs, 1) << "touching the state while its reset runs adds none";
    EXPECT_EQ(engine::StateResets::Count(), 0u);
    touch();
    EXPECT_EQ(engine::StateResets::Count(), 1u) << "after it ran, the next touch adds it again";
    engine::StateResets::ResetAll();
    EXPECT_EQ(runs, 2);
}
