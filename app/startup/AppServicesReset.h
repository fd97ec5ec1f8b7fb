#pragma once
// Drops every app service so that the next use builds a fresh one, as in a new
// process: the panel, table, asset, audio, pool, timer and player-data
// services, the message bus, the per-frame hub's chains and the start-up
// flags. Tests call it before and after each case, before
// engine::ResetEngineStateForTests(), so that services let go of what they
// hold in the engine before the engine's state goes.
//
// NOTE: Sits with the start-up wiring because, like it, it names every service
// of every subsystem; nothing in the app includes it.

void ResetAppServicesForTests();
