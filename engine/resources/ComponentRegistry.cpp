/*
 * Keeps one process-wide map from type name to component factory, where registering a name again
 * replaces its factory.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ComponentRegistry::Factory>& Factories()
{
    // Built on first use, so registering during static initialisation works too.
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}

} // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory)
{
    Factories()[typeName] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& typeName)
{
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : &it->second;
}

} // namespace engine
