/*
 * Parses template files and turns the JSON into a tree of scene objects. Build opens a build on
 * SceneObject, lets BuildNode create the nodes from parent to child, then runs the steps the
 * context has collected for after the build. Problems gather in the BuildContext instead of
 * stopping the walk, so one attempt can report several. If there is a problem, the whole tree is
 * destroyed and the messages are joined into one error text.
 */
#include "engine/resources/TemplateBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonNesting.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/UIRect.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using namespace TemplateFields;

// Line and column of a byte offset, for parse errors.
std::string Position(const std::string& text, size_t offset)
{
    // Both counts start at 1, and columns count bytes, so a multi-byte UTF-8 character advances
    // more than one. For a "{", a line break, two spaces and "x", offset 4 gives "2:3".
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

void ReadRect(SceneObject& object, const Json& rect, const std::string& pointer, BuildContext& context)
{
    if (!rect.is_object()) {
        context.Fail(pointer, "an object was expected");
        return;
    }
    auto* ui = object.AddComponent<UIRect>();
    // A missing key leaves the value the new UIRect started with.
    if (auto v = Vec2(rect, "anchorMin", pointer, context))
        ui->SetAnchorMin(*v);
    if (auto v = Vec2(rect, "anchorMax", pointer, context))
        ui->SetAnchorMax(*v);
    if (auto v = Vec2(rect, "pivot", pointer, context))
        ui->SetPivot(*v);
    if (auto v = Vec2(rect, "anchoredPosition", pointer, context))
        ui->SetAnchoredPosition(*v);
    if (auto v = Vec2(rect, "sizeDelta", pointer, context))
        ui->SetSizeDelta(*v);
}

// Creates the object before its components and children, since both need it to attach to. The
// pointer grows with each level, such as "/children/0/components/2", and names the entry in
// messages. Only a node that is not an object returns nullptr; other problems are recorded and the
// object is still returned.
SceneObject* BuildNode(const Json& node, const std::string& pointer, SceneObject* parent, BuildContext& context)
{
    if (!node.is_object()) {
        context.Fail(pointer, "a scene object was expected");
        return nullptr;
    }
    auto name = String(node, "name", pointer, context);
    SceneObject* object = parent ? parent->CreateChild(name.value_or("SceneObject")) : Scene::Create(name.value_or("SceneObject"));
    if (auto active = Boolean(node, "active", pointer, context))
        object->SetActive(*active);
    if (auto layer = Number(node, "layer", pointer, context))
        object->SetLayer(static_cast<int>(*layer));
    // Comes before the components, so a factory already finds the UIRect on an object whose rect
    // is valid.
    if (auto it = node.find("rect"); it != node.end())
        ReadRect(*object, *it, pointer + "/rect", context);
    if (auto position = Vec3(node, "position", pointer, context))
        object->SetLocalPosition(*position);
    if (auto it = node.find("rotation"); it != node.end()) {
        // A single number turns about z: 90 becomes (0, 0, 90).
        if (it->is_number())
            object->SetLocalEulerAngles({0, 0, it->get<float>()});
        else if (auto euler = Vec3(node, "rotation", pointer, context))
            object->SetLocalEulerAngles(*euler);
    }
    if (auto scale = Vec3(node, "scale", pointer, context))
        object->SetLocalScale(*scale);

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            context.Fail(pointer + "/components", "a list was expected");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& entry = (*it)[i];
                std::string at = pointer + "/components/" + std::to_string(i);
                auto type = entry.is_object() ? String(entry, "type", at, context) : std::nullopt;
                if (!type) {
                    context.Fail(at, "a component with a \"type\" was expected");
                    // Moves on to the next entry, so later components are still checked; the
                    // recorded problem makes Build fail in the end.
                    continue;
                }
                const ComponentRegistry::Factory* factory = ComponentRegistry::Find(*type);
                if (!factory) {
                    context.Fail(at, "unknown component type \"" + *type + "\"");
                    continue;
                }
                (*factory)(*object, entry, at, context);
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            context.Fail(pointer + "/children", "a list was expected");
        } else {
            // The result can be ignored: a bad child has already recorded its failure in the
            // context.
            for (size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], pointer + "/children/" + std::to_string(i), object, context);
        }
    }
    return object;
}

} // namespace

bool BuildContext::RunAfterBuild()
{
    bool ok = true;
    // The step stands before "&& ok" so that it runs even after an earlier one failed; the other
    // way round, the first failure would skip the rest and their messages.
    for (auto& step : afterBuild_)
        ok = step() && ok;
    afterBuild_.clear();
    return ok && errors_.empty();
}

bool TemplateBuilder::ParseFile(const std::string& file, Json& out, std::string& error)
{
    // Binary mode keeps offsets in the text equal to offsets in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Checked on the raw text before parsing, which also bounds BuildNode, as it recurses once per
    // level of children.
    if (!JsonNesting::Within(text)) {
        error = file + ": nests deeper than " + std::to_string(JsonNesting::MostLevels) + " levels";
        return false;
    }
    try {
        out = Json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& failure) {
        // The parser counts bytes from 1 and Position wants an offset from 0; a byte of 0 stays 0
        // instead of wrapping round.
        error = file + ":" + Position(text, failure.byte > 0 ? failure.byte - 1 : 0) + ": " + failure.what();
        return false;
    }
}

SceneObject* TemplateBuilder::Build(const Json& root, const std::string& source, SceneObject* parent, std::string& error)
{
    // Must come before BuildNode, which looks component types up in the registry.
    RegisterEngineComponents();
    BuildContext context(source);
    SceneObject::BeginBuild();
    SceneObject* object = BuildNode(root, "", parent, context);
    if (object)
        context.SetRoot(object);
    // The after-build steps run only when the walk recorded no problem, and after SetRoot, so they
    // work on a complete tree.
    bool ok = object && context.Errors().empty() && context.RunAfterBuild();
    if (!ok) {
        // Leave nothing half-built behind; nothing was awoken yet.
        if (object)
            Scene::Destroy(object);
        // Both ways out must call EndBuild to match BeginBuild; here it follows the destruction of
        // the failed tree.
        SceneObject::EndBuild();
        error.clear();
        for (auto& problem : context.Errors())
            error += (error.empty() ? "" : "\n") + problem;
        // Reached when an after-build step returns false without recording a message.
        if (error.empty())
            error = source + ": the template could not be built";
        return nullptr;
    }
    SceneObject::EndBuild();
    return object;
}

} // namespace engine
