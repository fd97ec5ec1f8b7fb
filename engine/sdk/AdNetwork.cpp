/*
 * Holds the single ad network, set by Install() or on demand by Instance().
 */
#include "engine/sdk/AdNetwork.h"

namespace engine {
namespace {

std::unique_ptr<AdNetwork>& Installed()
{
    static std::unique_ptr<AdNetwork> network;
    return network;
}

} // namespace

AdNetwork& AdNetwork::Instance()
{
    auto& network = Installed();
    // Also true after Install(nullptr), which makes the next call build the platform's network.
    if (!network)
        network = MakePlatformNetwork();
    return *network;
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

} // namespace engine
