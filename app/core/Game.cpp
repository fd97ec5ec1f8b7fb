/*
 * Lets the first Game to awake claim InitState and run the start-up, then passes the later hooks
 * on to Common.
 */
#include "app/core/Game.h"

#include "app/core/Common.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"

void Game::Awake()
{
    if (InitState) {
        engine::Scene::Destroy(Owner());
        // Leaves before Common::OnAwaken, which would look up and replace the shared nodes a
        // second time.
        return;
    }
    engine::Log::SetEnabled(DebugShow);
    InitState = true;
    engine::StateResets::Add(&InitState, [] { InitState = false; });
    Owner()->SetPersistent(true);
    Common::OnAwaken();
}

void Game::Start()
{
    Common::OnStarten();
}

void Game::Update() { Common::FollowScreen(); }

void Game::OnDestroy() { Common::OnDestroyen(); }

void Game::OnApplicationPause(bool state) { Common::OnApplicationPausen(state); }
