#pragma once
// The ad mediation layer's local configuration: a JSON object with a numeric
// "cypher" and an enciphered "message", opaque to the app and handed to the
// network unchanged. It is a build setting (ads.mediation_config).
#include <string>

class MediationLocalConfig {
public:
    // The configuration text; empty when the build sets none.
    static std::string CONFIG_JSON_STR();
};
