#pragma once
// A handle to an Android Java object reached through the bridge (see
// AndroidBridge): method calls with int, 64-bit and string arguments, with no
// result or an object result. A call that fails answers nullptr.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One argument of a Java call: int, long or String.
using JavaArg = std::variant<std::int32_t, std::int64_t, std::string>;

class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual void Call(const std::string& method, const std::vector<JavaArg>& args = {}) = 0;
    virtual std::shared_ptr<JavaObject> CallObject(const std::string& method, const std::vector<JavaArg>& args = {}) = 0;
};

} // namespace engine
