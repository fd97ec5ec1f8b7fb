/*
 * Follows the loading screen from opening to hand-over and counts what it asks of the account
 * service on the way. The account query leads either to the login button or, for a remembered
 * account, straight to the bar and the compliance check; a pass fills the bar and opens the main
 * screen. Answers and failures are set on the service before the step that meets them. RunUntil
 * waits for a state that must come within a limit, while a plain Seconds gives unwanted repeats
 * time to show up in the counters.
 */
#include "LoadingFixture.h"

#include "app/screens/tip/TipPanel.h"
#include "engine/sdk/house/SignInSheet.h"

#include <chrono>
#include <filesystem>

#include <sys/stat.h>

namespace {

class LoadingPanelTest : public LoadingFixture {
protected:
    // The loading screen must be open: without its view Node returns null. Only x is read, so the
    // pulse is measured on one axis.
    static float LoginScale() { return Node("LoginBtn")->LocalScale().x; }
};

} // namespace

TEST_F(LoadingPanelTest, OpensOnTheThirdLayerAndInitialisesTheAccountServiceFromTheSettings)
{
    OpenLoading();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->PanelObj()->Parent(), Common::ThirdLayerObj());
    ASSERT_EQ(service->initOptions.size(), 1u);
    const engine::AccountInitOptions& options = service->initOptions[0];
    EXPECT_EQ(options.core.clientId, engine::Settings::String("account.client_id", "?"));
    EXPECT_EQ(options.core.clientToken, engine::Settings::String("account.client_token", "?"));
    EXPECT_TRUE(options.core.enableLog);
    EXPECT_FALSE(options.compliance.showSwitchAccount);
    EXPECT_TRUE(options.compliance.ageRangeMode);
    EXPECT_EQ(service->callbackRegistrations, 1);
    EXPECT_EQ(service->accountQueries, 1);
    // The test has run no frame since OpenLoading, so these checks see the screen before the
    // account query is answered.
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(LoginShown()) << "nothing to press before the account is known";
    EXPECT_FALSE(BarShown());
    // The log is searched only after a second of frames, so that it also covers what is written
    // once the query has been answered.
    Seconds(1);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(options.core.clientToken), std::string::npos) << "the token is a secret";
}

TEST_F(LoadingPanelTest, FirstRunShowsThePulsingLoginButtonAndNoBar)
{
    OpenLoading();
    ASSERT_TRUE(RunUntil(LoginShown, 2));
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(service->logouts, 1) << "nobody remembered: the service is signed out";
    EXPECT_TRUE(service->complianceStarts.empty());
    // Scale 1 → 1.2 in one second, then back, without end.
    float start = engine::Time::GameTime();
    // Both start outside the expected range of 1 to 1.2, so the first frame replaces them and
    // neither can pass without a reading.
    float smallest = 2, largest = 0;
    // One pulse up and back takes two seconds, so five seconds hold two whole pulses and both
    // extremes are reached more than once.
    while (engine::Time::GameTime() < start + 5) {
        Frame();
        smallest = std::min(smallest, LoginScale());
        largest = std::max(largest, LoginScale());
    }
    EXPECT_NEAR(largest, LoadingPanel::PulseScale, 0.01f);
    EXPECT_NEAR(smallest, 1.0f, 0.01f);
    EXPECT_TRUE(LoginShown());
    EXPECT_EQ(service->accountQueries, 1);
    EXPECT_FALSE(MainOpen());
}

TEST_F(LoadingPanelTest, SignInShowsTheBarFillingToOneHundredPercentThenTheMainScreen)
{
    OpenLoading();
    ASSERT_TRUE(RunUntil(LoginShown, 2));
    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    ASSERT_TRUE(ConfirmSignIn());
    ASSERT_TRUE(RunUntil(BarShown, 2));
    EXPECT_FALSE(LoginShown());
    ASSERT_EQ(service->loginScopes.size(), 1u);
    EXPECT_EQ(service->loginScopes[0], std::vector<std::string>{"public_profile"});
    ASSERT_TRUE(SignedIn());
    ASSERT_TRUE(RunUntil([&] { return !service->complianceStarts.empty(); }, 2));
    // The id is taken from the recorded check because the sign-in creates it; the view must then
    // report the same one.
    std::string unionId = service->complianceStarts[0];
    EXPECT_EQ(unionId.size(), 32u);
    EXPECT_EQ(View()->UserIdentifier(), unionId);

    // The pass (0.4 s later) starts the fill, which takes two seconds.
    ASSERT_TRUE(RunUntil([] { return Fill() > 0; }, 2));
    // Taken at the first frame that shows some fill, slightly after the fill began, which is why
    // the duration below is compared with a tolerance of 0.05 s.
    float fillStart = engine::Time::GameTime();
    Seconds(1);
    // Half of the two seconds has passed; the wide bounds prove a fill under way without fixing
    // its exact curve.
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 1.0f);
    EXPECT_EQ(ProgressShown(), LoadingPanel::FormatPercent(Fill()));
    EXPECT_FALSE(MainOpen());
    EXPECT_FALSE(LoadingPanel::GameStart);
    ASSERT_TRUE(RunUntil(MainOpen, 2));
    EXPECT_NEAR(engine::Time::GameTime() - fillStart, LoadingPanel::FillSeconds, 0.05f);
    EXPECT_EQ(mainOpenings, 1);
    // MainProbe noted this text while the main screen was opening. Read now, ProgressShown would
    // give "<no loading screen>", as the view is gone.
    EXPECT_EQ(progressWhenMainOpened, "100%");
    EXPECT_TRUE(LoadingPanel::GameStart);
    EXPECT_EQ(View(), nullptr) << "the loading screen closes for good";
    Seconds(1);
    EXPECT_EQ(Common::ThirdLayerObj()->Children().size(), 0u) << "and its objects are gone";
    EXPECT_EQ(mainOpenings, 1);
    EXPECT_EQ(service->complianceStarts.size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LoadingPanelTest, RememberedAccountSkipsTheLoginButton)
{
    RememberAccount("remembered-union-id");
    OpenLoading();
    bool loginEverShown = false;
    bool barShownBeforeCheck = false;
    // The condition also serves as an observer: it keeps any sight of the login button on the way,
    // which a look at the end would miss, and notes the bar once a check has been recorded.
    ASSERT_TRUE(RunUntil(
        [&] {
            loginEverShown |= LoginShown();
            if (!service->complianceStarts.empty() && !barShownBeforeCheck)
                barShownBeforeCheck = BarShown();
            return MainOpen();
        },
        5));
    EXPECT_FALSE(loginEverShown);
    EXPECT_TRUE(barShownBeforeCheck) << "the bar shows as soon as the account is found";
    EXPECT_EQ(service->complianceStarts, std::vector<std::string>{"remembered-union-id"});
    EXPECT_TRUE(service->loginScopes.empty()) << "no sign-in asked for";
    EXPECT_EQ(service->logouts, 0);
    EXPECT_EQ(progressWhenMainOpened, "100%");
}

TEST_F(LoadingPanelTest, ARememberedAccountThatCannotBeReadIsWaitedForNotAskedToSignIn)
{
    RememberAccount("remembered-union-id");
    // The account had to be written while the store still worked. Closing it makes the next read
    // open the database again and meet the pipe put in place below.
    engine::KeyValueStore::Close();
    // The journal's shared memory cannot be made, as on a full disk: a pipe
    // takes its place, which opens but cannot be sized.
    const std::string sharedMemory = engine::KeyValueStore::DatabasePath() + "-shm";
    // mkfifo fails if the path already exists, so a file left from the earlier use has to go
    // first.
    std::filesystem::remove(sharedMemory);
    ASSERT_EQ(mkfifo(sharedMemory.c_str(), 0600), 0);

    OpenLoading();
    // At one query a second, three seconds leave room for at least the two asked for below.
    Seconds(3);
    EXPECT_GE(service->accountQueries, 2) << "asked again while it cannot be read";
    EXPECT_FALSE(LoginShown());
    EXPECT_EQ(service->logouts, 0) << "nobody was signed out";
    EXPECT_TRUE(service->loginScopes.empty());

    // With the pipe gone a later retry can open the store; nothing is pressed, so the screen has
    // to carry on by itself.
    std::filesystem::remove(sharedMemory);
    ASSERT_TRUE(RunUntil([this] { return MainOpen(); }, 5)) << "the start goes on once the store reads";
    EXPECT_EQ(service->complianceStarts, std::vector<std::string>{"remembered-union-id"});
    EXPECT_EQ(progressWhenMainOpened, "100%");
}

TEST_F(LoadingPanelTest, NetworkTipRisesAndTheLoginButtonReplacesTheEmptyBar)
{
    RememberAccount("u-7");
    service->local.SetComplianceAnswer(1200);
    OpenLoading();
    ASSERT_TRUE(RunUntil([] { return TipState() == "网络连接异常!"; }, 2));
    // The wait is the tip's whole rise plus a small margin, so the tip must have hidden itself by
    // then.
    Seconds(TipPanel::RiseSeconds + 0.1f);
    EXPECT_EQ(TipState(), "<tip hidden>");
    // A longer wait shows that the login button stays and that no new check or main screen follows
    // unasked.
    Seconds(5);
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(MainOpen());
    EXPECT_EQ(service->complianceStarts.size(), 1u) << "no check starts again by itself";
}

TEST_F(LoadingPanelTest, SignedOutByTheCheckTheLoginButtonSignsInAgain)
{
    RememberAccount("minor-account");
    service->local.SetComplianceAnswer(1100);
    OpenLoading();
    ASSERT_TRUE(RunUntil(LoginShown, 3));
    EXPECT_FALSE(SignedIn());
    // The answer has to change before the press, or the second check would sign the new account
    // out as well.
    service->local.SetComplianceAnswer(500);
    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    ASSERT_TRUE(ConfirmSignIn());
    ASSERT_TRUE(RunUntil(MainOpen, 5));
    ASSERT_EQ(service->complianceStarts.size(), 2u);
    // Code 1100 removed the stored account, so confirming the sheet cannot bring the old id back.
    EXPECT_NE(service->complianceStarts[1], "minor-account") << "a new account was created";
    EXPECT_EQ(progressWhenMainOpened, "100%");
}

TEST_F(LoadingPanelTest, ExitedCheckSignsInWithTheSameAccountWithoutTheSheet)
{
    RememberAccount("u-1000");
    service->local.SetComplianceAnswer(1000);
    OpenLoading();
    ASSERT_TRUE(RunUntil(LoginShown, 3));
    // Code 1000 leaves the account stored, unlike 1100, so the press leads to a second check of
    // the same id. ConfirmSignIn is not called here: a sheet waiting for an answer would keep the
    // main screen from opening in time.
    service->local.SetComplianceAnswer(500);
    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    Frame();
    EXPECT_EQ(service->local.OpenSheet(), nullptr) << "still signed in: no sheet";
    ASSERT_TRUE(RunUntil(MainOpen, 5));
    EXPECT_EQ(service->complianceStarts, (std::vector<std::string>{"u-1000", "u-1000"}));
}

TEST_F(LoadingPanelTest, FailingAccountQueryIsRetriedOnceASecondUntilItWorks)
{
    OpenLoading();
    // Init has read the settings; from now on the service fails, and at once.
    service->local.SetResponseSeconds(0);
    service->local.SetAccountQueryFails(true);
    Seconds(10);
    // One query on opening and one a second after it make 10 or 11 in ten seconds, depending on
    // whether the last falls inside the wait. With no response delay, the spacing comes from the
    // screen's own pause.
    EXPECT_GE(service->accountQueries, 10);
    EXPECT_LE(service->accountQueries, 11) << "a service that fails at once is not asked every frame";
    EXPECT_FALSE(LoginShown());
    EXPECT_FALSE(BarShown());
    service->local.SetAccountQueryFails(false);
    // One retry pause plus a little slack: the next query after the service recovers must be
    // enough.
    ASSERT_TRUE(RunUntil(LoginShown, 1.1f));
    int queries = service->accountQueries;
    // Three seconds would hold about three more retries if the loop had not stopped.
    Seconds(3);
    EXPECT_EQ(service->accountQueries, queries) << "no more queries once one worked";
}

TEST_F(LoadingPanelTest, UnusableSettingsKeepTheQueryRetryingSlowly)
{
    std::string error;
    // Loaded before the screen opens, because opening is when the account service is initialised
    // from the settings.
    ASSERT_TRUE(engine::Settings::LoadText("[account]\nclient_id = \"short\"\nclient_token = \"x\"\n", error)) << error;
    OpenLoading();
    Seconds(5);
    // Five seconds at one query a second, counting the one on opening, give 5 or 6.
    EXPECT_GE(service->accountQueries, 5);
    EXPECT_LE(service->accountQueries, 6);
    EXPECT_FALSE(LoginShown());
}

TEST_F(LoadingPanelTest, SignInFailingAtOnceIsOfferedAgainOnceASecond)
{
    service->loginsFailAtOnce = true;
    OpenLoading();
    ASSERT_TRUE(RunUntil(LoginShown, 2));
    ASSERT_TRUE(PointerInput::Press("LoginBtn"));
    Seconds(5);
    // Each recorded scope list is one sign-in attempt. The single press makes the first and the
    // screen repeats it about once a second, so 5 or 6 fit in five seconds.
    EXPECT_GE(service->loginScopes.size(), 5u);
    EXPECT_LE(service->loginScopes.size(), 6u);
    service->loginsFailAtOnce = false;
    // There is no second press: the next repeat brings up the sheet, and ConfirmSignIn waits up to
    // two seconds for it.
    ASSERT_TRUE(ConfirmSignIn());
    ASSERT_TRUE(RunUntil(MainOpen, 5));
}

TEST_F(LoadingPanelTest, ASecondPassDoesNotFillTheBarTwice)
{
    RememberAccount("u-2");
    OpenLoading();
    ASSERT_TRUE(RunUntil([] { return Fill() > 0; }, 3));
    Seconds(1);
    float halfWay = Fill();
    // Sends a second pass straight to the screen with the fill about one second in.
    service->Report(500);
    Frame();
    EXPECT_GE(Fill(), halfWay) << "the fill goes on, it does not start again";
    // About one second of the two is left, so 1.2 s is enough for a fill that goes on and too
    // short for one begun again at 0.
    ASSERT_TRUE(RunUntil(MainOpen, 1.2f));
    Seconds(3);
    EXPECT_EQ(mainOpenings, 1);
}

TEST_F(LoadingPanelTest, OutcomesAfterTheHandOverAreIgnored)
{
    RememberAccount("u-3");
    OpenLoading();
    ASSERT_TRUE(RunUntil(MainOpen, 5));
    Seconds(1);
    // Each code would leave its own trace if it were still handled: 500 a second opening, 1100 a
    // signed-out account, 1200 a tip.
    for (int code : {500, 1100, 1200})
        service->Report(code);
    Seconds(1);
    EXPECT_EQ(mainOpenings, 1);
    EXPECT_TRUE(SignedIn()) << "the closed screen signs nobody out";
    // A tip that had risen and gone would read "<tip hidden>", so this also rules out one that
    // came up during the wait.
    EXPECT_EQ(TipState(), "<no tip>");
}

TEST_F(LoadingPanelTest, AgeNoticeOpensAndClosesInAnyState)
{
    OpenLoading();
    EXPECT_FALSE(Shown("TipAnchor"));
    // Pressed before the account query is answered, so the notice cannot depend on a login button
    // or bar being there.
    ASSERT_TRUE(PointerInput::Press("AgeBtn"));
    EXPECT_TRUE(Shown("TipAnchor"));
    EXPECT_FALSE(Node("TipAnchor/Notice/Body")->GetComponent<engine::Text>()->GetText().empty());
    ASSERT_TRUE(RunUntil(LoginShown, 2));
    EXPECT_TRUE(Shown("TipAnchor")) << "the account check leaves the notice up";
    ASSERT_TRUE(PointerInput::Press("Notice"));
    EXPECT_TRUE(Shown("TipAnchor")) << "only its button closes it";
    ASSERT_TRUE(PointerInput::Press("CloseBtn"));
    EXPECT_FALSE(Shown("TipAnchor"));
    // Neither the presses on the notice nor those on its buttons reached the sign-in.
    EXPECT_TRUE(service->loginScopes.empty());
    ASSERT_TRUE(PointerInput::Press("AgeBtn"));
    EXPECT_TRUE(Shown("TipAnchor"));
}

TEST_F(LoadingPanelTest, ThePassStartsANewDayBeforeTheMainScreenOpens)
{
    // A fixed zone makes the day and hour below mean the same instants on every machine.
    engine::TimeZone::Use("UTC");
    auto at = [](int day, int hour) {
        engine::LocalDateTime local{2026, 5, day, hour, 0, 0};
        return engine::Clock::TimePoint(std::chrono::seconds(engine::TimeZone::FromLocal(local)));
    };
    // The order matters: 12 is stored under the evening clock, the reset drops the loaded record
    // so that it is read again, and only then does the clock move on. From 22:00 to 07:00 is just
    // nine hours, so it is the change of calendar day that counts, not a full day gone by.
    engine::Clock::SetFixed(at(5, 22));
    UserDataManager::Instance().UpdateDayValue(12);
    UserDataManager::ResetForTests();
    engine::Clock::SetFixed(at(6, 7));
    RememberAccount("u-day");
    OpenLoading();
    // Looks as soon as the fill begins, while the main screen is still about two seconds away. The
    // day's count is back at 0 by then, and the total keeps the 12.
    ASSERT_TRUE(RunUntil([] { return Fill() > 0; }, 3));
    EXPECT_EQ(UserDataManager::Instance().DayValue(), 0);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), 12);
}

TEST(LoadingPanelPercent, FormatsWholePercentages)
{
    // The percentage is rounded, not cut: 0.126 is 12.6 and gives 13%, 0.004 is 0.4 and gives 0%.
    // So 0.996 already reads 100% before the bar is full.
    struct Case {
        float fill;
        const char* text;
    } cases[] = {{0, "0%"}, {0.004f, "0%"}, {0.126f, "13%"}, {0.49f, "49%"}, {0.996f, "100%"}, {1, "100%"}};
    for (const Case& c : cases)
        EXPECT_EQ(LoadingPanel::FormatPercent(c.fill), c.text) << c.fill;
}
