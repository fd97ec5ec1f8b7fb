// Each outcome of the compliance check: what the loading screen shows, whether
// the account stays signed in and the main screen opens, and the way on.
#include "app/screens/loading/LoadingFixture.h"

#include <string>

namespace {

struct ComplianceCase {
    int code;
    bool loginShown;     // after the outcome
    bool signedIn;       // the account still remembered
    int exits;           // compliance service told to exit
    bool mainOpens;
    const char* tip;     // the tip then shown
};

class LoadingComplianceTest : public LoadingFixture, public ::testing::WithParamInterface<ComplianceCase> {};

TEST_P(LoadingComplianceTest, OutcomeOfTheCheck)
{
    const ComplianceCase& c = GetParam();
    RememberAccount("u-42");
    service->local.SetComplianceAnswer(c.code);
    OpenLoading();
    ASSERT_TRUE(RunUntil([&] { return !service->complianceStarts.empty(); }, 2));
    ASSERT_TRUE(BarShown());
    int logoutsBefore = service->logouts;
    // The outcome (0.4 s) and, after a pass, the whole fill; a tip is seen on its way.
    std::string seenTip = "<no tip>";
    RunUntil([&] {
        if (std::string tip = TipState(); tip != "<no tip>" && tip != "<tip hidden>")
            seenTip = tip;
        return false;
    }, 3);
    EXPECT_EQ(LoginShown(), c.loginShown);
    EXPECT_EQ(MainOpen(), c.mainOpens);
    if (!c.mainOpens) {
        EXPECT_EQ(BarShown(), !c.loginShown) << "the bar shows exactly when the login button does not";
        EXPECT_EQ(Fill(), 0);
        EXPECT_EQ(ProgressShown(), "0%");
        EXPECT_FALSE(LoadingPanel::GameStart);
    }
    EXPECT_EQ(SignedIn(), c.signedIn);
    EXPECT_EQ(service->logouts - logoutsBefore, c.signedIn ? 0 : 1);
    EXPECT_EQ(service->complianceExits, c.exits);
    EXPECT_EQ(service->complianceStarts.size(), 1u) << "no outcome starts another check by itself";
    EXPECT_EQ(seenTip, c.tip);
    EXPECT_EQ(service->accountQueries, 1);
    if (c.mainOpens)
        return;

    // Every outcome short of a pass leaves a way on: the login button checks again.
    Seconds(60);
    ASSERT_TRUE(LoginShown()) << "still there a minute later";
    service->local.SetComplianceAnswer(500);
    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    if (!c.signedIn)
        ASSERT_TRUE(ConfirmSignIn());
    EXPECT_TRUE(RunUntil(MainOpen, 5));
    EXPECT_EQ(service->complianceStarts.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LoadingComplianceTest,
    ::testing::Values(ComplianceCase{500, false, true, 0, true, "<no tip>"},
                      ComplianceCase{1000, true, true, 1, false, "<no tip>"},
                      ComplianceCase{1001, true, false, 0, false, "<no tip>"},
                      ComplianceCase{1050, true, false, 0, false, "<no tip>"},
                      ComplianceCase{1100, true, false, 0, false, "<no tip>"},
                      ComplianceCase{9002, true, false, 0, false, "<no tip>"},
                      ComplianceCase{1200, true, true, 0, false, LoadingPanel::NetworkTip},
                      ComplianceCase{0, true, true, 0, false, LoadingPanel::UnknownOutcomeTip},
                      ComplianceCase{501, true, true, 0, false, LoadingPanel::UnknownOutcomeTip},
                      ComplianceCase{777, true, true, 0, false, LoadingPanel::UnknownOutcomeTip},
                      ComplianceCase{4321, true, true, 0, false, LoadingPanel::UnknownOutcomeTip}),
    [](const ::testing::TestParamInfo<ComplianceCase>& info) { return "Code" + std::to_string(info.param.code); });

} // namespace
