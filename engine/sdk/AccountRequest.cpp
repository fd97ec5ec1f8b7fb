/*
 * Copies of a request share one State, so completing one copy is seen through the others.
 */
#include "engine/sdk/AccountRequest.h"

#include <cassert>

namespace engine {

AccountRequest AccountRequest::Create(AccountCallback onComplete)
{
    AccountRequest request;
    request.state_ = std::make_shared<State>();
    request.state_->onComplete = std::move(onComplete);
    return request;
}

const AccountResult& AccountRequest::Result() const
{
    // The assert vanishes in builds with NDEBUG, so callers must check IsDone themselves.
    assert(IsDone() && "an account request's result is read only once it is done");
    return state_->result;
}

void AccountRequest::Complete(AccountResult result) const
{
    if (!state_ || state_->done)
        return;
    // Set before the callback runs, so the callback can already read Result, and a nested Complete
    // returns at once.
    state_->done = true;
    state_->result = std::move(result);
    // The callback may drop the last other copy of this request.
    auto keep = state_;
    if (auto onComplete = std::move(keep->onComplete))
        onComplete(keep->result);
}

} // namespace engine
