#include "engine/sdk/AccountService.h"

#include "engine/sdk/LocalAccountService.h"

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
        service = std::make_unique<LocalAccountService>();
    return *service;
}

void AccountService::Install(std::unique_ptr<AccountService> service) { Installed() = std::move(service); }

} // namespace engine
