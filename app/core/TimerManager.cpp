/*
 * Advances the engine's timers once per hub update, from the moment the singleton is created and
 * Init registers OnUpdaten.
 */
#include "app/core/TimerManager.h"

#include "app/core/MonoUpdateManager.h"
#include "engine/time/Timers.h"

void TimerManager::Init() { MonoUpdateManager::RegisterUpdate(Action(this, &TimerManager::OnUpdaten)); }

void TimerManager::OnUpdaten() { engine::Timers::Update(); }
