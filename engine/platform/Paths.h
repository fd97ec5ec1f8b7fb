#pragma once
// The app's three places on disk: the read-only installation data, the
// persistent (private, writable) data and the application data folder, plus the
// root of the built-in resources. The app sets them once at start.
#include <string>

namespace engine {

class Paths {
public:
    static const std::string& InstallDataPath() { return install_; }
    static const std::string& PersistentDataPath() { return persistent_; }
    static const std::string& ApplicationDataPath() { return application_; }
    static const std::string& ResourcesPath() { return resources_; }

    static void SetInstallDataPath(std::string path) { install_ = std::move(path); }
    static void SetPersistentDataPath(std::string path) { persistent_ = std::move(path); }
    static void SetApplicationDataPath(std::string path) { application_ = std::move(path); }
    static void SetResourcesPath(std::string path) { resources_ = std::move(path); }

private:
    static inline std::string install_;
    static inline std::string persistent_;
    static inline std::string application_;
    static inline std::string resources_;
};

} // namespace engine
