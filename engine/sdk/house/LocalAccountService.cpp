/*
 * Keeps one signed-in account, in memory for this run and in the key-value store across runs, and
 * answers queries, sign-ins and compliance checks from it. Init has to succeed first; until then
 * queries and sign-ins fail, and Logout and ComplianceStartup just log an error. Answers travel
 * through SdkDispatch::Later, and the delayed lambdas that use the service hold a Handle to it, so
 * they do nothing once it is gone. Sign-ins that arrive while the sheet is up wait in
 * pendingLogins_ and share one result.
 */
#include "engine/sdk/house/LocalAccountService.h"

#include "engine/core/Log.h"
#include "engine/json/JsonNesting.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/house/SdkDispatch.h"
#include "engine/sdk/house/SignInSheet.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace engine {
namespace {

// Length is counted in bytes. The loop reads unsigned char because the cctype functions are
// undefined for negative values, which a plain char can hold for non-ASCII text.
bool AllOf(const std::string& text, size_t length, int (*accept)(int))
{
    if (text.size() != length)
        return false;
    for (unsigned char c : text)
        if (!accept(c))
            return false;
    return true;
}

int LowerOrDigit(int c) { return std::islower(c) || std::isdigit(c); }
int LetterOrDigit(int c) { return std::isalnum(c); }

// `length` counts hex digits of 4 bits each, so 32 of them carry 128 bits. RandomRange's upper
// bound has to be exclusive here: index 16 would be the literal's terminating zero.
std::string RandomHex(int length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < length; ++i)
        out += digits[Platform::RandomRange(0, 16)];
    return out;
}

// Day of the week of a calendar date, 0 = Sunday (1970-01-01 was a Thursday).
int Weekday(int year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the end. For 1970-01-01 the year becomes 1969, giving era 4, year 369 of the
    // era and day 306 of the year.
    year -= month <= 2;
    int era = (year >= 0 ? year : year - 399) / 400;
    int yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May.
    int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 shifts the count so that 1970-01-01 is day
    // 0: 4 * 146097 + 135080 - 719468 = 0.
    long days = long(era) * 146097 + dayOfEra - 719468;
    // The remainder can be as low as -6 for dates before 1970; adding 11 (4 for Thursday plus a
    // whole week) keeps it positive. Day 0 gives 11 % 7 = 4.
    return int(((days % 7) + 11) % 7);
}

// Minors may play on Fridays, Saturdays and Sundays from 20:00 to 21:00.
bool MinorMayPlayNow()
{
    // Uses the device's local time. Hour 20 covers 20:00 to 20:59, so at 21:00 playing is already
    // over.
    LocalDateTime now = Clock::LocalNow();
    int weekday = Weekday(now.year, now.month, now.day);
    bool playDay = weekday == 5 || weekday == 6 || weekday == 0;
    return playDay && now.hour == 20;
}

// A declined sign-in gets a status of its own, so callers can tell it from a real failure without
// looking at the code.
AccountResult Failure(int code, std::string message)
{
    AccountResult result;
    result.status = code == AccountErrorCode::Cancelled ? AccountStatus::Cancelled : AccountStatus::Failed;
    result.errorCode = code;
    result.message = std::move(message);
    return result;
}

// An empty account is a valid success: it says the query worked and nobody is signed in.
AccountResult Success(std::optional<Account> account)
{
    AccountResult result;
    result.status = AccountStatus::Success;
    result.account = std::move(account);
    return result;
}

} // namespace

// The sheet is a separate object known here only by its Handle, so it has to be closed explicitly.
LocalAccountService::~LocalAccountService()
{
    if (SignInSheet* sheet = sheet_.Get())
        sheet->Close();
}

// Both ids are checked before anything is stored, so a refused Init leaves the earlier state as it
// was. A repeated Init reads the settings again and overwrites what SetResponseSeconds and
// SetAccountQueryFails had set, but keeps the compliance answer override.
bool LocalAccountService::Init(const AccountInitOptions& options)
{
    if (!AllOf(options.core.clientId, 18, LowerOrDigit)) {
        Log::Error("account service: the client id is not 18 lower-case letters and digits");
        return false;
    }
    if (!AllOf(options.core.clientToken, 40, LetterOrDigit)) {
        Log::Error("account service: the client token is not 40 letters and digits");
        return false;
    }
    // Has to be stored before the LogInfo call below, which looks up enableLog in options_.
    options_ = options;
    policy_ = Settings::String("account.compliance_policy", "adult");
    if (policy_ != "adult" && policy_ != "minor" && policy_ != "unverified" && policy_ != "offline") {
        Log::Warning("account service: unknown compliance policy " + policy_ + "; using adult");
        policy_ = "adult";
    }
    policyCode_ = int(Settings::Int("account.compliance_code", 0));
    responseSeconds_ = float(Settings::Float("account.response_seconds", 0.4));
    queryFails_ = Settings::Bool("account.query_fails", false);
    initialised_ = true;
    LogInfo("account service: initialised for client " + options.core.clientId);
    return true;
}

void LocalAccountService::RegisterComplianceCallback(ComplianceCallback callback)
{
    complianceCallback_ = std::move(callback);
}

AccountRequest LocalAccountService::GetCurrentAccount(AccountCallback onComplete)
{
    AccountRequest request = AccountRequest::Create(std::move(onComplete));
    Handle<LocalAccountService> self(this);
    if (!initialised_) {
        Log::Error("account service: GetCurrentAccount before Init");
        SdkDispatch::Later(0, [request] {
            request.Complete(Failure(AccountErrorCode::NotInitialised, "the account service is not initialised"));
        });
        return request;
    }
    // The delay is fixed at the call, but the account and queryFails_ are read when the answer is
    // due, so a sign-in or logout during the wait shows in the result.
    SdkDispatch::Later(responseSeconds_, [self, request] {
        if (!self)
            return;
        std::optional<Account> account;
        if (self->queryFails_)
            request.Complete(Failure(AccountErrorCode::Unreachable, "the account service cannot be reached"));
        else if (!self->ReadRemembered(account))
            request.Complete(Failure(AccountErrorCode::Unreadable, "the signed-in account cannot be read"));
        else
            request.Complete(Success(account));
    });
    return request;
}

// There are three ways through: an account already signed in is returned without a sheet, an open
// sheet is joined, or a new one is opened. The sheet shows the scopes of the caller that opened
// it; those of callers that join are not added.
AccountRequest LocalAccountService::LoginWithScopes(const std::vector<std::string>& scopes, AccountCallback onComplete)
{
    AccountRequest request = AccountRequest::Create(std::move(onComplete));
    if (!initialised_) {
        Log::Error("account service: LoginWithScopes before Init");
        SdkDispatch::Later(0, [request] {
            request.Complete(Failure(AccountErrorCode::NotInitialised, "the account service is not initialised"));
        });
        return request;
    }
    if (auto signedIn = RememberedAccount()) {
        SdkDispatch::Later(0, [request, account = *signedIn] { request.Complete(Success(account)); });
        return request;
    }
    // Queued before the sheet is checked, so the opener and those who join are answered from the
    // same list.
    pendingLogins_.push_back(request);
    if (sheet_)
        return request; // joins the sign-in already on screen
    SignInSheet::Content content;
    content.nickName = "用户" + std::to_string(Platform::RandomRange(1000, 10000));
    content.scopes = scopes;
    Handle<LocalAccountService> self(this);
    sheet_ = SignInSheet::Open(
        content,
        [self, nickName = content.nickName] {
            if (!self)
                return;
            // The account is remembered before the callers are answered, so a query made from
            // their callbacks already finds it.
            Account account{RandomHex(32), RandomHex(28), nickName};
            self->Remember(account);
            self->LogInfo("account service: signed in as " + nickName);
            self->DeliverLogins(Success(account));
        },
        [self] {
            if (!self)
                return;
            self->LogInfo("account service: sign-in cancelled");
            self->DeliverLogins(Failure(AccountErrorCode::Cancelled, "the user cancelled the sign-in"));
        });
    return request;
}

// The list is emptied before the answers go out, so a sign-in started from a callback joins a
// fresh list instead of this round. The lambda owns its copies and needs no Handle to the service.
void LocalAccountService::DeliverLogins(AccountResult result)
{
    auto waiting = std::move(pendingLogins_);
    pendingLogins_.clear();
    SdkDispatch::Later(0, [waiting, result] {
        for (const AccountRequest& request : waiting)
            request.Complete(result);
    });
}

void LocalAccountService::Logout()
{
    if (!initialised_) {
        Log::Error("account service: Logout before Init");
        return;
    }
    // Cleared first because ReadRemembered prefers session_ to the store. HasKey keeps a missing
    // key from being logged as a failed deletion.
    session_.reset();
    if (KeyValueStore::HasKey(StoreKey) && !KeyValueStore::DeleteKey(StoreKey))
        Log::Error("account service: the signed-in account could not be forgotten");
    LogInfo("account service: signed out");
}

void LocalAccountService::ComplianceStartup(const std::string& unionId)
{
    if (!initialised_) {
        Log::Error("account service: ComplianceStartup before Init");
        return;
    }
    Handle<LocalAccountService> self(this);
    // A check started in run 0 is dropped once ComplianceExit has made the run 1. Checks started
    // without an exit between them share a run and are both answered.
    int run = complianceRun_;
    SdkDispatch::Later(responseSeconds_, [self, run, unionId] {
        if (!self || run != self->complianceRun_)
            return;
        int code;
        // The override comes before the account check. Otherwise the given id must match the
        // account remembered at this moment, so a logout during the wait gives AccountInvalid.
        if (self->answerOverride_) {
            code = *self->answerOverride_;
        } else {
            auto account = self->RememberedAccount();
            code = account && !unionId.empty() && account->unionId == unionId ? self->PolicyAnswer()
                                                                              : ComplianceCode::AccountInvalid;
        }
        self->LogInfo("account service: compliance answered " + std::to_string(code));
        if (self->complianceCallback_)
            self->complianceCallback_(code, ComplianceMessage(code));
        else
            Log::Warning("account service: a compliance outcome arrived but no callback is registered");
    });
}

void LocalAccountService::ComplianceExit()
{
    ++complianceRun_;
    LogInfo("account service: compliance exited");
}

// A non-zero policyCode_ beats the named policy. "adult" has no branch of its own and falls
// through to Passed.
int LocalAccountService::PolicyAnswer() const
{
    if (policyCode_ != 0)
        return policyCode_;
    if (policy_ == "minor")
        return MinorMayPlayNow() ? ComplianceCode::Passed : ComplianceCode::PlayTimeLimit;
    if (policy_ == "unverified")
        return ComplianceCode::VerificationFailed;
    if (policy_ == "offline")
        return ComplianceCode::NetworkError;
    return ComplianceCode::Passed;
}

std::string LocalAccountService::ComplianceMessage(int code)
{
    // The default is reachable: the setting and SetComplianceAnswer accept any number.
    switch (code) {
    case ComplianceCode::Passed: return "认证通过";
    case ComplianceCode::ExitRequested: return "用户退出了防沉迷流程";
    case ComplianceCode::SwitchAccount: return "用户选择切换账号";
    case ComplianceCode::PlayTimeLimit: return "未成年人当前时段不可使用";
    case ComplianceCode::VerificationFailed: return "实名认证未通过";
    case ComplianceCode::NetworkError: return "网络连接异常";
    case ComplianceCode::AccountInvalid: return "账号未登录或已失效";
    default: return "未知结果";
    }
}

// Drops ReadRemembered's result, so an unreadable store and nobody being signed in both come out
// as nullopt.
std::optional<Account> LocalAccountService::RememberedAccount() const
{
    std::optional<Account> account;
    ReadRemembered(account);
    return account;
}

// False means just that the store could not be read. An empty or malformed entry counts as nobody
// signed in and returns true.
bool LocalAccountService::ReadRemembered(std::optional<Account>& account) const
{
    account.reset();
    if (session_) {
        account = session_;
        return true;
    }
    std::string stored;
    if (KeyValueStore::ReadString(StoreKey, stored) == KeyValueStore::Found::Unreadable)
        return false;
    if (stored.empty())
        return true;
    auto json = JsonNesting::Parse<nlohmann::json>(stored);
    // The order matters: contains and the type check guard the lookups after them. A usable entry
    // needs a non-empty unionId, while a missing openId or nickName becomes an empty string.
    if (json.is_discarded() || !json.is_object() || !json.contains("unionId") || !json["unionId"].is_string() ||
        json["unionId"].get<std::string>().empty()) {
        Log::Warning("account service: the remembered account is unreadable; nobody is signed in");
        return true;
    }
    Account kept;
    kept.unionId = json["unionId"].get<std::string>();
    kept.openId = json.value("openId", "");
    kept.nickName = json.value("nickName", "");
    account = kept;
    return true;
}

void LocalAccountService::Remember(const Account& account)
{
    // Set before the store is tried, so a failed write still leaves the user signed in for this
    // run.
    session_ = account;
    nlohmann::json json{{"unionId", account.unionId}, {"openId", account.openId}, {"nickName", account.nickName}};
    if (!KeyValueStore::SetString(StoreKey, json.dump()))
        Log::Error("account service: the signed-in account could not be stored; it is forgotten at exit");
}

void LocalAccountService::LogInfo(const std::string& message) const
{
    // enableLog silences just these informational lines; warnings and errors go to Log directly.
    if (options_.core.enableLog)
        Log::Info(message);
}

} // namespace engine
