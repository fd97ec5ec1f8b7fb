/*
 * Keeps the one installed network in a function-local static; Instance() fills an empty slot with
 * the platform's own, so Install(nullptr) makes the next Instance() build afresh.
 */
#include "engine/sdk/AdNetwork.h"

#include "engine/core/StateResets.h"

namespace engine {
namespace {

std::unique_ptr<AdNetwork>& Installed()
{
    static std::unique_ptr<AdNetwork> network;
    static KeptReset reset;
    reset.Keep([] { AdNetwork::Install(nullptr); });
    return network;
}

} // namespace

AdNetwork& AdNetwork::Instance()
{
    auto& network = Installed();
    if (!network)
        network = MakePlatformNetwork();
    return *network;
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

} // namespace engine
