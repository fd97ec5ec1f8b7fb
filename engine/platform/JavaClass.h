#pragma once
// A handle to an Android Java class reached through the bridge: its static
// object fields and static methods.
#include "engine/platform/JavaObject.h"

namespace engine {

class JavaClass {
public:
    virtual ~JavaClass() = default;
    virtual std::shared_ptr<JavaObject> GetStaticObject(const std::string& field) = 0;
    virtual void CallStatic(const std::string& method, const std::vector<JavaArg>& args = {}) = 0;
    virtual std::shared_ptr<JavaObject> CallStaticObject(const std::string& method,
                                                         const std::vector<JavaArg>& args = {}) = 0;
};

} // namespace engine
