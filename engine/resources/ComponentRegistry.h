#pragma once
// How a template's "components" entries become components: a factory per type
// name. The engine registers its own (Canvas, Image, RawImage, Text, Button);
// the app registers its components the same way at start.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// What a factory may use while a template is being built.
class BuildContext {
public:
    explicit BuildContext(std::string source) : source_(std::move(source)) {}

    // Where the entry came from, for messages: "Panel/TipPanel.json: /children/0/components/1".
    std::string Where(const std::string& pointer) const { return source_ + ": " + pointer; }
    // Runs after the whole tree exists (to resolve references to other objects).
    void AfterBuild(std::function<bool()> step) { afterBuild_.push_back(std::move(step)); }
    // Records a problem; the build fails when any was recorded.
    void Fail(const std::string& pointer, const std::string& problem) { errors_.push_back(Where(pointer) + ": " + problem); }

    const std::vector<std::string>& Errors() const { return errors_; }
    bool RunAfterBuild();
    SceneObject* Root() const { return root_; }
    void SetRoot(SceneObject* root) { root_ = root; }

private:
    std::string source_;
    std::vector<std::function<bool()>> afterBuild_;
    std::vector<std::string> errors_;
    SceneObject* root_ = nullptr;
};

class ComponentRegistry {
public:
    // Adds the component described by `data` to `object`; reports problems through
    // context.Fail(pointer, ...) and returns false.
    using Factory = std::function<bool(SceneObject& object, const nlohmann::ordered_json& data,
                                       const std::string& pointer, BuildContext& context)>;

    static void Register(const std::string& typeName, Factory factory);
    static const Factory* Find(const std::string& typeName);
};

} // namespace engine
