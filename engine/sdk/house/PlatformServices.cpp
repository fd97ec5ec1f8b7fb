// The desktop's answers to "which account service and ad network does this
// platform have": the local account service and the house ad network.
#include "engine/sdk/AccountService.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/house/HouseAdNetwork.h"
#include "engine/sdk/house/LocalAccountService.h"

namespace engine {

std::unique_ptr<AccountService> AccountService::MakePlatformService() { return std::make_unique<LocalAccountService>(); }

std::unique_ptr<AdNetwork> AdNetwork::MakePlatformNetwork() { return std::make_unique<HouseAdNetwork>(); }

} // namespace engine
