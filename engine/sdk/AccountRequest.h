#pragma once
// One asynchronous call of the account service (current account, sign-in): the
// caller may pass a callback, keep the request and poll it from a task, or both.
// The request completes once, on the main thread, in a later frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The signed-in user as the account service knows it.
struct Account {
    std::string unionId;   // the user across the store's apps; what compliance checks are run for
    std::string openId;    // the user within this app
    std::string nickName;  // shown name
};

enum class AccountStatus { Success, Failed, Cancelled };

struct AccountResult {
    AccountStatus status = AccountStatus::Failed;
    std::optional<Account> account;   // Success: the account (a current-account query: empty when nobody is signed in)
    int errorCode = 0;                // Failed or Cancelled: the service's code
    std::string message;              // Failed or Cancelled: why, in English

    bool Succeeded() const { return status == AccountStatus::Success; }
};

using AccountCallback = std::function<void(const AccountResult& result)>;

class AccountRequest {
public:
    // An empty request refers to no call.
    AccountRequest() = default;
    // For implementations of the service: a pending request that runs `onComplete` when completed.
    static AccountRequest Create(AccountCallback onComplete);

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    // The outcome; only once done.
    const AccountResult& Result() const;

    // For implementations: completes the request (the first completion counts).
    void Complete(AccountResult result) const;

private:
    struct State {
        bool done = false;
        AccountResult result;
        AccountCallback onComplete;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
