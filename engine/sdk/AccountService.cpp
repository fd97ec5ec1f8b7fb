/*
 * Keeps the one account service in a static pointer. Instance makes the platform's service when
 * none is set. Install replaces and destroys the current one, so references from Instance must not
 * outlive it.
 */
#include "engine/sdk/AccountService.h"

#include "engine/core/StateResets.h"

namespace engine {
namespace {

std::unique_ptr<AccountService>& Installed()
{
    static std::unique_ptr<AccountService> service;
    static KeptReset reset;
    reset.Keep([] { AccountService::Install(nullptr); });
    return service;
}

} // namespace

AccountService& AccountService::Instance()
{
    auto& service = Installed();
    if (!service)
        service = MakePlatformService();
    return *service;
}

void AccountService::Install(std::unique_ptr<AccountService> service) { Installed() = std::move(service); }

} // namespace engine
