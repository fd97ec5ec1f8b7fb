/*
 * Looks the text up in the settings on each call, without caching.
 */
#include "app/ads/MediationLocalConfig.h"

#include "engine/platform/Settings.h"

std::string MediationLocalConfig::CONFIG_JSON_STR() { return engine::Settings::String("ads.mediation_config", ""); }
