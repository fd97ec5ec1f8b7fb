/*
 * Stands in for an Android device: it logs calls and answers them from a table filled beforehand.
 * FindClass hands out class handles, whose calls go back to the bridge through Record and then,
 * where an object is wanted, ObjectFor. Objects are known only by a label, which becomes the
 * target of their own calls, so a chain such as class, activity, vibrator is set up as linked
 * table entries.
 */
#include "engine/platform/RecordingAndroidBridge.h"

#include <algorithm>

namespace engine {
namespace {

class RecordingObject : public JavaObject {
public:
    RecordingObject(RecordingAndroidBridge& bridge, std::string label) : bridge_(bridge), label_(std::move(label)) {}

    void Call(const std::string& method, const std::vector<JavaArg>& args) override
    {
        bridge_.Record({label_, method, args});
    }
    std::shared_ptr<JavaObject> CallObject(const std::string& method, const std::vector<JavaArg>& args) override
    {
        bridge_.Record({label_, method, args});
        return bridge_.ObjectFor(label_, method, args);
    }

private:
    // A plain reference: the bridge must outlive every object and class handle it gave out, so
    // replacing the installed bridge leaves older handles unusable.
    RecordingAndroidBridge& bridge_;
    std::string label_;
};

class RecordingClass : public JavaClass {
public:
    RecordingClass(RecordingAndroidBridge& bridge, std::string name) : bridge_(bridge), name_(std::move(name)) {}

    std::shared_ptr<JavaObject> GetStaticObject(const std::string& field) override
    {
        bridge_.Record({name_, "GetStatic", {field}});
        // The field name travels as the first argument, which is how ObjectFor tells one static
        // field from another.
        return bridge_.ObjectFor(name_, "GetStatic", {field});
    }
    void CallStatic(const std::string& method, const std::vector<JavaArg>& args) override
    {
        bridge_.Record({name_, method, args});
    }
    std::shared_ptr<JavaObject> CallStaticObject(const std::string& method, const std::vector<JavaArg>& args) override
    {
        bridge_.Record({name_, method, args});
        return bridge_.ObjectFor(name_, method, args);
    }

private:
    RecordingAndroidBridge& bridge_;
    std::string name_;
};

} // namespace

std::unique_ptr<RecordingAndroidBridge> RecordingAndroidBridge::AndroidDevice()
{
    auto bridge = std::make_unique<RecordingAndroidBridge>();
    bridge->SetStaticField(PlayerClassName, "currentActivity", "activity");
    // Only the argument "vibrator" gets an object; getSystemService with another name answers
    // nullptr, as no general answer is set.
    bridge->SetResult("activity", "getSystemService", std::string("vibrator"), "vibrator");
    return bridge;
}

std::string RecordingAndroidBridge::Key(const std::string& target, const std::string& member, const std::string& firstArg)
{
    // The line breaks keep the parts apart, so "ab" with "c" and "a" with "bc" give different
    // keys.
    return target + '\n' + member + '\n' + firstArg;
}

void RecordingAndroidBridge::SetStaticField(const std::string& className, const std::string& field,
                                            const std::string& label)
{
    answers_[Key(className, "GetStatic", field)] = label;
}

void RecordingAndroidBridge::SetResult(const std::string& target, const std::string& method,
                                       std::optional<std::string> firstArg, const std::string& label)
{
    // The \x01 prefix marks an answer tied to a first argument. Without it, one for the empty
    // string would share its key with the general answer, which applies whatever the arguments
    // are.
    answers_[Key(target, method, firstArg ? "\x01" + *firstArg : std::string())] = label;
}

std::vector<RecordingAndroidBridge::Call> RecordingAndroidBridge::CallsTo(const std::string& target,
                                                                          const std::string& member) const
{
    std::vector<Call> found;
    for (const auto& call : calls_)
        if (call.target == target && call.member == member)
            found.push_back(call);
    return found;
}

std::shared_ptr<JavaClass> RecordingAndroidBridge::FindClass(const std::string& className)
{
    // Logged before the hidden check, so a failed lookup shows up in the calls too.
    Record({className, "FindClass", {}});
    if (std::find(hidden_.begin(), hidden_.end(), className) != hidden_.end())
        return nullptr;
    return std::make_shared<RecordingClass>(*this, className);
}

std::shared_ptr<JavaObject> RecordingAndroidBridge::ObjectFor(const std::string& target, const std::string& member,
                                                              const std::vector<JavaArg>& args)
{
    // Only a leading string can select an answer; with a number first, or no arguments, just the
    // general answer is tried.
    const std::string* first = !args.empty() ? std::get_if<std::string>(&args.front()) : nullptr;
    std::string label;
    if (member == "GetStatic") {
        // Static fields use the bare name, without the \x01 prefix, to match the keys
        // SetStaticField writes.
        if (auto it = answers_.find(Key(target, member, first ? *first : std::string())); it != answers_.end())
            label = it->second;
    } else {
        if (first)
            if (auto it = answers_.find(Key(target, member, "\x01" + *first)); it != answers_.end())
                label = it->second;
        // The answer for the exact argument wins; the general one is tried only when that gave no
        // label.
        if (label.empty())
            if (auto it = answers_.find(Key(target, member, "")); it != answers_.end())
                label = it->second;
    }
    // An empty label counts as no answer, so setting one makes the call answer nullptr.
    if (label.empty())
        return nullptr;
    return std::make_shared<RecordingObject>(*this, label);
}

} // namespace engine
