/*
 * Appends to and removes from three static chains and runs each one from the matching engine hook
 * of the hub component. Registering first makes sure that a hub exists, since without one nothing
 * would run the chains; removing touches the chain alone.
 */
#include "app/core/MonoUpdateManager.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

namespace {

bool HubExists()
{
    // Instance() creates the hub when the scene has none, so this check is also what brings it to
    // life.
    if (MonoSingleton<MonoUpdateManager>::Instance()) {
        engine::StateResets::Add(&MonoUpdateManager::updateAction, [] {
            MonoUpdateManager::updateAction = nullptr;
            MonoUpdateManager::fixedUpdateAction = nullptr;
            MonoUpdateManager::lateUpdateAction = nullptr;
        });
        return true;
    }
    engine::Log::Error("the instance is null");
    return false;
}

} // namespace

void MonoUpdateManager::RegisterUpdate(const Action& updateCallBack)
{
    if (HubExists())
        updateAction += updateCallBack;
}

void MonoUpdateManager::RegisterFixedUpdate(const Action& fixedUpdateCallBack)
{
    if (HubExists())
        fixedUpdateAction += fixedUpdateCallBack;
}

void MonoUpdateManager::RegisterLateUpdate(const Action& lateUpdateCallBack)
{
    if (HubExists())
        lateUpdateAction += lateUpdateCallBack;
}

void MonoUpdateManager::RemoveUpdate(const Action& updateCallBack) { updateAction -= updateCallBack; }
void MonoUpdateManager::RemoveFixedUpdate(const Action& fixedUpdateCallBack) { fixedUpdateAction -= fixedUpdateCallBack; }
void MonoUpdateManager::RemoveLateUpdate(const Action& lateUpdateCallBack) { lateUpdateAction -= lateUpdateCallBack; }

void MonoUpdateManager::Update() { updateAction(); }
void MonoUpdateManager::LateUpdate() { lateUpdateAction(); }
void MonoUpdateManager::FixedUpdate() { fixedUpdateAction(); }

void MonoUpdateManager::OnDestroy()
{
    // The chains are static and would outlive the component, so they are emptied here; otherwise a
    // later hub would call the old listeners.
    updateAction = nullptr;
    fixedUpdateAction = nullptr;
    lateUpdateAction = nullptr;
}
