#pragma once
// The app's three places on disk: the read-only installation data, the
// persistent (private, writable) data and the application data folder, plus the
// root of the built-in resources. The app sets them once at start; the first
// change after the state resets last ran gives them a reset of their own
// (engine::StateResets) that puts all four back as they were.
#include "engine/core/StateResets.h"

#include <string>

namespace engine {

class Paths {
public:
    static const std::string& InstallDataPath() { return install_; }
    static const std::string& PersistentDataPath() { return persistent_; }
    static const std::string& ApplicationDataPath() { return application_; }
    static const std::string& ResourcesPath() { return resources_; }

    static void SetInstallDataPath(std::string path) { KeepForReset(), install_ = std::move(path); }
    static void SetPersistentDataPath(std::string path) { KeepForReset(), persistent_ = std::move(path); }
    static void SetApplicationDataPath(std::string path) { KeepForReset(), application_ = std::move(path); }
    static void SetResourcesPath(std::string path) { KeepForReset(), resources_ = std::move(path); }

private:
    static void KeepForReset()
    {
        StateResets::Add(&install_, [install = install_, persistent = persistent_, application = application_,
                                     resources = resources_] {
            install_ = install;
            persistent_ = persistent;
            application_ = application;
            resources_ = resources;
        });
    }

    static inline std::string install_;
    static inline std::string persistent_;
    static inline std::string application_;
    static inline std::string resources_;
};

} // namespace engine
