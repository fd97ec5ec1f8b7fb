#pragma once
// Where the app's read-only data is. An installed binary reads only what lies
// beside it (<prefix>/share/woodenfish for <prefix>/bin/woodenfish), so an
// installation never reaches into the tree it was built from. The binary in
// the build folder reads the source tree's assets and the installation data
// the build assembled. --assets names any other folder.
#include <optional>
#include <string>

struct DataLayout {
    std::string assets;        // holds resources/ and settings.toml
    std::string installData;   // the installation data (Configs/*.bytes, ...)

    // None, with what was looked for in `error`, when the binary is neither
    // installed beside its data nor the one in the build folder.
    static std::optional<DataLayout> Find(const std::string& requestedAssets, std::string& error);
};
