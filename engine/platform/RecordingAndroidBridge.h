#pragma once
// A bridge that stands for an Android device in tests: every class lookup,
// field read and method call is recorded in order, and object results come
// from answers set beforehand. AndroidDevice() wires the usual ones: the
// player class's "currentActivity" is "activity", whose
// getSystemService("vibrator") is "vibrator".
#include "engine/platform/AndroidBridge.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RecordingAndroidBridge : public AndroidBridge {
public:
    struct Call {
        std::string target;           // class name or object label
        std::string member;           // "FindClass", "GetStatic", or the method's name
        std::vector<JavaArg> args;
    };

    static std::unique_ptr<RecordingAndroidBridge> AndroidDevice();

    // The object `label` answers when `field` of class `className` is read.
    void SetStaticField(const std::string& className, const std::string& field, const std::string& label);
    // The object `label` answers `method` on `target`, optionally only for a first string argument.
    void SetResult(const std::string& target, const std::string& method, std::optional<std::string> firstArg,
                   const std::string& label);
    // Classes that FindClass does not find.
    void HideClass(const std::string& className) { hidden_.push_back(className); }

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsTo(const std::string& target, const std::string& member) const;
    void ClearCalls() { calls_.clear(); }

    std::shared_ptr<JavaClass> FindClass(const std::string& className) override;

    // Used by the fake classes and objects.
    void Record(Call call) { calls_.push_back(std::move(call)); }
    std::shared_ptr<JavaObject> ObjectFor(const std::string& target, const std::string& member,
                                          const std::vector<JavaArg>& args);

private:
    static std::string Key(const std::string& target, const std::string& member, const std::string& firstArg);

    std::vector<Call> calls_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> hidden_;
};

} // namespace engine
