/*
 * Drives the local account service as an app would: sign-in through its sheet, the remembered
 * account, and the compliance codes. Requests return at once and are answered in later frames, so
 * each test makes a call, steps frames of 0.1 s and then looks at the request or at the codes
 * collected by the callback. The account lives in the key-value store, which is why a restart is
 * played by destroying the service and closing the store. Settings are read by Init and must be in
 * place before it.
 */
#include "SdkFixture.h"

#include "support/LogCapture.h"

#include "engine/sdk/house/LocalAccountService.h"
#include "engine/sdk/house/SignInSheet.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

#include <filesystem>

#include <sys/stat.h>
#include <memory>
#include <optional>

using namespace engine;

namespace {

const char* const ClientId = "j4qq7uqgfff7s7sz43";
// A long, recognisable text that the last test can search for in log lines and on the sheet.
const char* const ClientToken = "Secr3tT0kenSecr3tT0kenSecr3tT0kenSecr3tX";

// The options shared by the tests. Logging is off unless asked for, which only the token test
// does, since it needs log lines to search.
AccountInitOptions Options(bool enableLog = false)
{
    AccountInitOptions options;
    options.core.clientId = ClientId;
    options.core.clientToken = ClientToken;
    options.core.enableLog = enableLog;
    options.compliance.showSwitchAccount = false;
    options.compliance.ageRangeMode = true;
    return options;
}

class AccountServiceTest : public SdkFixture {
protected:
    // Answers with a service that is initialised and reports into codes. Call UseSettings first if
    // the test needs settings, since Init runs in here. The callback holds a pointer to the
    // fixture, so the service must not be stepped after the fixture is gone.
    std::unique_ptr<LocalAccountService> StartService()
    {
        auto service = std::make_unique<LocalAccountService>();
        EXPECT_TRUE(service->Init(Options()));
        service->RegisterComplianceCallback([this](int code, const std::string& message) {
            codes.push_back(code);
            EXPECT_FALSE(message.empty());
        });
        return service;
    }

    // Signs in through the sheet and answers with the account.
    Account SignIn(LocalAccountService& service)
    {
        // This needs a signed-out user; with an account already kept, no sheet would open and
        // there would be no button to press.
        AccountRequest login = service.LoginWithScopes({"public_profile"});
        Frames(4); // the sheet rises
        EXPECT_TRUE(PointerInput::Press("SignInConfirmBtn"));
        // The press records the choice, and the request is answered in the frame after it.
        Frame();
        EXPECT_TRUE(login.IsDone());
        // On a failed sign-in the caller gets an account with an empty unionId in place of a crash
        // on a missing result.
        return login.IsDone() && login.Result().account ? *login.Result().account : Account{};
    }

    // Asks for the account and waits half a second. An empty answer means signed out; a query that
    // failed or is still open is reported here, so that it cannot pass for a signed-out user.
    std::optional<Account> CurrentAccount(LocalAccountService& service)
    {
        AccountRequest query = service.GetCurrentAccount();
        Frames(5);
        EXPECT_TRUE(query.IsDone());
        EXPECT_TRUE(query.IsDone() && query.Result().Succeeded());
        return query.IsDone() ? query.Result().account : std::nullopt;
    }

    // The compliance codes in order of arrival. Tests clear it before each startup, so that a
    // second or a late answer shows as an extra entry.
    std::vector<int> codes;
};

TEST_F(AccountServiceTest, SheetButtonsConfirmOrCancelTheSignIn)
{
    // Cancel has to come first: after a confirmed sign-in the next login would be answered without
    // a sheet, and the check for an open sheet would fail.
    struct Case {
        const char* button;
        AccountStatus status;
    } cases[] = {{"SignInCancelBtn", AccountStatus::Cancelled}, {"SignInConfirmBtn", AccountStatus::Success}};
    auto service = StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Stays empty until the callback runs, which lets the test tell no answer yet from any
        // answer.
        std::optional<AccountResult> called;
        AccountRequest login = service->LoginWithScopes({"public_profile"}, [&](const AccountResult& r) { called = r; });
        ASSERT_NE(service->OpenSheet(), nullptr);
        ASSERT_NE(Find("SignInConfirmBtn"), nullptr);
        ASSERT_NE(Find("SignInCancelBtn"), nullptr);
        Frames(4);
        // A press on the dimmed screen beside the sheet does nothing.
        PointerEvents::PointerDown({360, 1500});
        PointerEvents::PointerUp({360, 1500});
        ASSERT_TRUE(PointerInput::Press(c.button));
        EXPECT_FALSE(called) << "the answer comes in a later frame, not inside the press";
        Frame();
        ASSERT_TRUE(called);
        EXPECT_EQ(called->status, c.status);
        EXPECT_TRUE(login.IsDone());
        EXPECT_EQ(Find("AccountSignIn"), nullptr) << "the sheet is gone";
        if (c.status == AccountStatus::Cancelled) {
            EXPECT_EQ(called->errorCode, AccountErrorCode::Cancelled);
            EXPECT_FALSE(called->account);
            // A cancel must leave nothing in the store, so a later query succeeds with no account.
            EXPECT_FALSE(CurrentAccount(*service));
        } else {
            ASSERT_TRUE(called->account);
            EXPECT_EQ(called->account->unionId.size(), 32u);
            // The account handed to the callback and the one kept for later queries must be the
            // same.
            auto current = CurrentAccount(*service);
            ASSERT_TRUE(current);
            EXPECT_EQ(current->unionId, called->account->unionId);
        }
    }
}

TEST_F(AccountServiceTest, AccountIsRememberedAcrossRestartsUntilLogout)
{
    std::string unionId;
    {
        // The inner scope destroys the first service before the store is closed, as when an app
        // quits.
        auto first = StartService();
        unionId = SignIn(*first).unionId;
        ASSERT_FALSE(unionId.empty());
    }
    KeyValueStore::Close(); // a new process opens the same file afresh
    auto second = StartService();
    auto remembered = CurrentAccount(*second);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->unionId, unionId);

    // Signed in already: a sign-in answers with the account and shows no sheet.
    AccountRequest again = second->LoginWithScopes({"public_profile"});
    EXPECT_EQ(second->OpenSheet(), nullptr);
    Frame();
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result().account->unionId, unionId);

    // The store is closed after the logout as well, so the third service can be signed out only if
    // the logout reached the file and not just memory.
    second->Logout();
    second.reset();
    KeyValueStore::Close();
    auto third = StartService();
    EXPECT_FALSE(CurrentAccount(*third));
    std::string next = SignIn(*third).unionId;
    EXPECT_NE(next, unionId) << "every confirmed sign-in creates a new account";
}

TEST_F(AccountServiceTest, EveryComplianceCodeCanBeProduced)
{
    auto service = StartService();
    std::string unionId = SignIn(*service).unionId;
    // The list ends with 4321, a number no other test expects; it must arrive unchanged, so the
    // answer set is passed on as it is.
    for (int code : {500, 1000, 1001, 1050, 1100, 1200, 9002, 4321}) {
        SCOPED_TRACE(code);
        codes.clear();
        service->SetComplianceAnswer(code);
        service->ComplianceStartup(unionId);
        Frames(5);
        EXPECT_EQ(codes, std::vector<int>{code});
    }
    // The same through the setting, read by Init.
    service->SetComplianceAnswer(std::nullopt);
    // With the set answer taken back, the code can come only from the settings.
    for (int code : {1000, 1001, 9002}) {
        SCOPED_TRACE(code);
        UseSettings("[account]\ncompliance_code = " + std::to_string(code) + "\n");
        // Init runs again on the same service. The callback registered before and the signed-in
        // account must both survive it, or no code, or the wrong one, would arrive.
        ASSERT_TRUE(service->Init(Options()));
        codes.clear();
        service->ComplianceStartup(unionId);
        Frames(5);
        EXPECT_EQ(codes, std::vector<int>{code});
    }
}

TEST_F(AccountServiceTest, ComplianceAnswersFromThePolicy)
{
    // The policy looks at the local hour and weekday, so the zone is fixed to get the same result
    // on any machine.
    TimeZone::Use("UTC");
    // 2026-12-26 is a Saturday, 2026-12-28 a Monday.
    auto at = [](int day, int hour) {
        // Day 26 and hour 20 give 20:30 on Saturday, 26 December 2026.
        return std::chrono::sys_days{std::chrono::year{2026} / 12 / day} + std::chrono::hours{hour} + std::chrono::minutes{30};
    };
    // The minor rows try the allowed time from three sides: Saturday 20:30 passes with 500, while
    // Saturday 21:30 and Monday 20:30 give 1050. The last row pairs the adult policy, which passes
    // in the first row, with a foreign account, so its 9002 comes from the account alone.
    struct Case {
        const char* policy;
        int day, hour;
        bool sameAccount;
        int expected;
    } cases[] = {
        {"adult", 28, 10, true, 500},
        {"minor", 26, 20, true, 500},
        {"minor", 26, 21, true, 1050},
        {"minor", 28, 20, true, 1050},
        {"unverified", 28, 10, true, 1100},
        {"offline", 28, 10, true, 1200},
        {"adult", 28, 10, false, 9002},
    };
    auto service = StartService();
    std::string unionId = SignIn(*service).unionId;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.policy) + " " + std::to_string(c.day) + " " + std::to_string(c.hour));
        UseSettings(std::string("[account]\ncompliance_policy = \"") + c.policy + "\"\n");
        ASSERT_TRUE(service->Init(Options()));
        // The clock is set before the startup call, because the answer depends on the time it
        // shows.
        Clock::SetFixed(at(c.day, c.hour));
        codes.clear();
        service->ComplianceStartup(c.sameAccount ? unionId : "someone-else");
        Frames(5);
        EXPECT_EQ(codes, std::vector<int>{c.expected});
    }
    // Clock and zone belong to the whole process and would otherwise stay fixed for the tests that
    // follow.
    Clock::SetSource({});
    TimeZone::Use("");
}

TEST_F(AccountServiceTest, OutcomesArriveOnlyInLaterFramesAfterTheResponseTime)
{
    UseSettings("[account]\nresponse_seconds = 0.4\n");
    auto service = StartService();
    std::string unionId = SignIn(*service).unionId;
    bool queried = false;
    service->GetCurrentAccount([&](const AccountResult&) { queried = true; });
    service->ComplianceStartup(unionId);
    // Both outcomes are still open straight after the calls, so an app may finish its own work
    // before a callback runs.
    EXPECT_FALSE(queried);
    EXPECT_TRUE(codes.empty());
    Frames(3);
    EXPECT_FALSE(queried) << "0.3 s of 0.4 s";
    EXPECT_TRUE(codes.empty());
    // The fourth frame brings the time to 0.4 s, and both outcomes arrive in it.
    Frame();
    EXPECT_TRUE(queried);
    EXPECT_EQ(codes, std::vector<int>{500});

    // Even with no response time the answer waits for the next frame.
    service->SetResponseSeconds(0);
    queried = false;
    service->GetCurrentAccount([&](const AccountResult&) { queried = true; });
    EXPECT_FALSE(queried);
    Frame();
    EXPECT_TRUE(queried);

    // An exit drops the outcome still pending.
    codes.clear();
    service->ComplianceStartup(unionId);
    // The startup has no delay left, so without the exit its code would arrive in the very next
    // frame.
    service->ComplianceExit();
    Frames(5);
    EXPECT_TRUE(codes.empty());
}

TEST_F(AccountServiceTest, AKeptAccountThatCannotBeReadIsNoSignedOutUser)
{
    // The failure is expected to be logged; the capture keeps those lines out of the test's
    // output.
    LogCapture log{LogEcho::Off};
    std::string unionId;
    {
        auto first = StartService();
        unionId = SignIn(*first).unionId;
    }
    // The store must be opened anew for the blocked file to matter; an open one would go on using
    // what it has.
    KeyValueStore::Close();
    // The journal's shared memory cannot be made, as on a full disk: a pipe
    // takes its place, which opens but cannot be sized.
    const std::string sharedMemory = KeyValueStore::DatabasePath() + "-shm";
    // A leftover file of that name would make mkfifo fail, as it does not replace what exists.
    std::filesystem::remove(sharedMemory);
    ASSERT_EQ(mkfifo(sharedMemory.c_str(), 0600), 0);

    // Starting still works with the store blocked; the trouble shows at the query. It must come
    // back as Failed and Unreadable, because a success without an account would send a signed-in
    // user to the sign-in sheet.
    auto service = StartService();
    AccountRequest query = service->GetCurrentAccount();
    Frames(5);
    ASSERT_TRUE(query.IsDone());
    EXPECT_EQ(query.Result().status, AccountStatus::Failed);
    EXPECT_EQ(query.Result().errorCode, AccountErrorCode::Unreadable);

    std::filesystem::remove(sharedMemory);
    // The same service asks again without a restart, so the earlier failure must not have been
    // remembered as the answer.
    auto kept = CurrentAccount(*service);
    ASSERT_TRUE(kept) << "still signed in once the store reads again";
    EXPECT_EQ(kept->unionId, unionId);
}

TEST_F(AccountServiceTest, FailuresOfTheServiceAreReported)
{
    LogCapture log{LogEcho::Off};
    // Init is left out on purpose. Even this refusal comes through the request in a later frame,
    // so callers need one way of handling answers.
    LocalAccountService notStarted;
    AccountRequest early = notStarted.GetCurrentAccount();
    Frame();
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result().errorCode, AccountErrorCode::NotInitialised);

    // This setting makes account queries fail with Unreachable; the sign-ins further down still go
    // through the sheet.
    UseSettings("[account]\nquery_fails = true\n");
    auto service = StartService();
    AccountRequest query = service->GetCurrentAccount();
    Frames(5);
    ASSERT_TRUE(query.IsDone());
    EXPECT_EQ(query.Result().status, AccountStatus::Failed);
    EXPECT_EQ(query.Result().errorCode, AccountErrorCode::Unreachable);

    // Two sign-ins at once share the one sheet and its answer.
    AccountRequest first = service->LoginWithScopes({"public_profile"});
    AccountRequest second = service->LoginWithScopes({"public_profile"});
    Frames(4);
    // One press must finish both requests, and with one account: two sheets or two accounts would
    // leave the callers disagreeing about who is signed in.
    ASSERT_TRUE(PointerInput::Press("SignInConfirmBtn"));
    Frame();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Result().account->unionId, second.Result().account->unionId);

    // A sheet removed from outside answers as a cancel.
    service->Logout();
    AccountRequest third = service->LoginWithScopes({"public_profile"});
    // Destroying the sheet takes both buttons away, so the request has to be answered by the
    // removal itself or it would stay open for good.
    Scene::Destroy(Find("AccountSignIn"));
    Frame();
    ASSERT_TRUE(third.IsDone());
    EXPECT_EQ(third.Result().status, AccountStatus::Cancelled);
}

TEST_F(AccountServiceTest, TheClientTokenIsNeverLoggedNorShown)
{
    LogCapture log{LogEcho::Off};
    LocalAccountService service;
    AccountInitOptions badId = Options();
    badId.core.clientId = "NOT-A-CLIENT-ID";
    EXPECT_FALSE(service.Init(badId));
    AccountInitOptions badToken = Options();
    // The wrong token contains the whole right one, so a message that quoted the refused value
    // would be caught by the search at the end.
    badToken.core.clientToken = std::string(ClientToken) + "!";
    EXPECT_FALSE(service.Init(badToken));
    ASSERT_TRUE(service.Init(Options(true)));
    service.RegisterComplianceCallback([](int, const std::string&) {});
    AccountRequest login = service.LoginWithScopes({"public_profile"});
    Frames(4);
    // Looks through the texts on screen while the sheet is still up; after the press it would be
    // gone.
    Scene::ForEachActiveComponent([](Component& component) {
        if (auto* text = dynamic_cast<Text*>(&component)) {
            EXPECT_EQ(text->GetText().find(ClientToken), std::string::npos) << "shown on the sheet";
        }
    });
    ASSERT_TRUE(PointerInput::Press("SignInConfirmBtn"));
    Frame();
    service.ComplianceStartup(login.Result().account->unionId);
    service.ComplianceExit();
    service.Logout();
    Frames(5);
    // Two refused Init calls give at least two errors. This count and the next one make sure there
    // are lines to search, since an empty log would pass the last check without proving anything.
    EXPECT_GE(log.Count(LogType::Error), 2) << "the bad options are reported";
    EXPECT_GT(log.Entries().size(), 3u) << "the service's own log is on";
    for (const auto& line : log.Entries())
        EXPECT_EQ(line.message.find(ClientToken), std::string::npos) << line.message;
}

} // namespace
