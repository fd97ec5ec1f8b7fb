/*
 * Holds the single account service and makes the platform's own when Instance() finds none.
 */
#include "engine/sdk/AccountService.h"

namespace engine {
namespace {

std::unique_ptr<AccountService>& Installed()
{
    static std::unique_ptr<AccountService> service;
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

// Destroys the service held before; references from Instance() end with it.
void AccountService::Install(std::unique_ptr<AccountService> service) { Installed() = std::move(service); }

} // namespace engine
