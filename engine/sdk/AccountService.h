#pragma once
// The app store's account-and-compliance service, as the app sees it: sign-in
// with scopes, the account signed in on this device, log-out, and the
// age-compliance check whose outcomes arrive through one callback.
//
// Every outcome arrives later, on the main thread, from the frame loop; never
// inside the call that asked for it. Instance() is the service of this
// platform: on a desktop the local stand-in (LocalAccountService), which keeps
// the account in the key-value store and shows its own sign-in sheet.
#include "engine/core/Handle.h"
#include "engine/sdk/AccountRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The codes the compliance callback reports. The service's message text comes
// with each; callers act on the code.
namespace ComplianceCode {
constexpr int Passed = 500;              // the user may go on
constexpr int ExitRequested = 1000;      // the user chose to leave the compliance flow
constexpr int SwitchAccount = 1001;      // the user chose another account
constexpr int PlayTimeLimit = 1050;      // a minor outside the allowed play time
constexpr int VerificationFailed = 1100; // real-name verification not passed
constexpr int NetworkError = 1200;       // the check could not reach the service
constexpr int AccountInvalid = 9002;     // no such signed-in account
} // namespace ComplianceCode

// Options of the service itself.
struct AccountCoreOptions {
    std::string clientId;      // the app's client id at the store: 18 lower-case letters and digits
    std::string clientToken;   // the app's client token: 40 letters and digits. A secret: never logged or shown
    bool enableLog = false;    // the service's own log lines
};

// Options of the compliance part.
struct ComplianceOptions {
    bool showSwitchAccount = true;   // the compliance dialogs offer to switch accounts
    bool ageRangeMode = false;       // the check answers for an age range rather than an exact age
};

struct AccountInitOptions {
    AccountCoreOptions core;
    ComplianceOptions compliance;
};

using ComplianceCallback = std::function<void(int code, const std::string& message)>;

class AccountService : public Tracked {
public:
    // The service of this platform (created on first use).
    static AccountService& Instance();
    // The platform's own service, made by the stand-in folder the build links
    // (engine/sdk/house on a desktop); a phone build links its own.
    static std::unique_ptr<AccountService> MakePlatformService();
    // Puts another implementation in place (a phone build, a test); nullptr: the local one again.
    static void Install(std::unique_ptr<AccountService> service);

    ~AccountService() override = default;

    // Must run before any other call. False (and logged) when the options are unusable.
    virtual bool Init(const AccountInitOptions& options) = 0;
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    // Completes with the account signed in on this device, or with none.
    virtual AccountRequest GetCurrentAccount(AccountCallback onComplete = {}) = 0;
    // Shows the store's sign-in; completes with the account, or fails (Cancelled when the user declines).
    virtual AccountRequest LoginWithScopes(const std::vector<std::string>& scopes, AccountCallback onComplete = {}) = 0;
    // Forgets the signed-in account.
    virtual void Logout() = 0;
    // Starts the compliance check for the user; the outcome arrives through the compliance callback.
    virtual void ComplianceStartup(const std::string& unionId) = 0;
    // Ends the compliance work for the user: an outcome still pending is dropped.
    virtual void ComplianceExit() = 0;
};

} // namespace engine
