#pragma once
// The desktop stand-in for the store's account service. The signed-in account
// is kept in the key-value store, so it is still there after a restart; a
// sign-in shows the service's own small sheet (SignInSheet) and, on confirm,
// creates a local account with a random union identifier. The compliance check
// answers from a policy in the settings ([account]), and can be made to answer
// any code, by the setting compliance_code or by SetComplianceAnswer. A kept
// account that cannot be read (the store does not open on a full disk) fails
// the current-account query instead of saying nobody is signed in, so the
// user is not sent to sign in anew.
#include "engine/sdk/AccountService.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class SignInSheet;

// Error codes of failed account requests.
namespace AccountErrorCode {
constexpr int NotInitialised = -1;   // Init has not run (or failed)
constexpr int Unreachable = -2;      // the service could not be reached
constexpr int Cancelled = -3;        // the user declined the sign-in
constexpr int Unreadable = -4;       // the kept account cannot be read now (a full disk)
} // namespace AccountErrorCode

class LocalAccountService : public AccountService {
public:
    // The key under which the signed-in account is kept.
    static constexpr const char* StoreKey = "sdk.account.current";

    LocalAccountService() = default;
    ~LocalAccountService() override;

    bool Init(const AccountInitOptions& options) override;
    void RegisterComplianceCallback(ComplianceCallback callback) override;
    AccountRequest GetCurrentAccount(AccountCallback onComplete = {}) override;
    AccountRequest LoginWithScopes(const std::vector<std::string>& scopes, AccountCallback onComplete = {}) override;
    void Logout() override;
    void ComplianceStartup(const std::string& unionId) override;
    void ComplianceExit() override;

    // Test hooks. A set answer replaces the policy (and the account check) for
    // every later compliance check; std::nullopt returns to the policy.
    void SetComplianceAnswer(std::optional<int> code) { answerOverride_ = code; }
    // The current-account query fails as if the service could not be reached.
    void SetAccountQueryFails(bool fails) { queryFails_ = fails; }
    // Seconds the service takes to answer a query or a check.
    void SetResponseSeconds(float seconds) { responseSeconds_ = seconds; }

    // The sign-in sheet while it is shown, else nullptr.
    SignInSheet* OpenSheet() const { return sheet_.Get(); }
    // The message text that comes with a compliance code.
    static std::string ComplianceMessage(int code);

private:
    std::optional<Account> RememberedAccount() const;
    // The kept account into `account` (none: nobody is signed in); false when
    // the store cannot be read.
    bool ReadRemembered(std::optional<Account>& account) const;
    void Remember(const Account& account);
    int PolicyAnswer() const;
    void DeliverLogins(AccountResult result);
    void LogInfo(const std::string& message) const;

    bool initialised_ = false;
    AccountInitOptions options_;           // holds the client token: never logged
    ComplianceCallback complianceCallback_;
    std::vector<AccountRequest> pendingLogins_;  // callers waiting on the open sheet
    Handle<SignInSheet> sheet_;
    std::optional<Account> session_;       // the signed-in account of this run, even when the store cannot keep it
    int complianceRun_ = 0;                // bumped by ComplianceExit: pending outcomes of older runs are dropped
    std::string policy_ = "adult";         // account.compliance_policy
    int policyCode_ = 0;                   // account.compliance_code; 0: follow the policy
    float responseSeconds_ = 0.4f;         // account.response_seconds
    bool queryFails_ = false;              // account.query_fails
    std::optional<int> answerOverride_;
};

} // namespace engine
