/*
 * Connects the names listed in a panel template to the objects built from it. MakeFromTemplate
 * checks the entries while the tree is being built and leaves a callback that resolves their paths
 * into configArr afterwards. PackDic then turns configArr into the map that Find, and through it
 * Get, searches. The order matters: names are unknown to Find until PackDic has run on the filled
 * list.
 */
#include "app/ui/PanelContainer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

// "engine::UIRect" → "UIRect": the class's own name, as log messages show it.
std::string ShortTypeName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, so it is copied into `name` and then
    // released with free. When demangling fails the raw type name is used, and freeing the null
    // pointer does nothing.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (size_t colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

const std::vector<std::string>& Kinds()
{
    // ObjectOfKind compares against these spellings, so a new kind needs an entry here and a
    // branch there; without the branch it would yield the object itself.
    static const std::vector<std::string> kinds{"Text", "Image", "RawImage", "Button", "UIRect", "GameObject"};
    return kinds;
}

engine::Tracked* ObjectOfKind(engine::SceneObject& object, const std::string& kind)
{
    if (kind == "Text")
        return object.GetComponent<engine::Text>();
    if (kind == "Image")
        return object.GetComponent<engine::Image>();
    if (kind == "RawImage")
        return object.GetComponent<engine::RawImage>();
    if (kind == "Button")
        return object.GetComponent<engine::Button>();
    if (kind == "UIRect")
        return object.Rect();
    // Reached for "GameObject", which stands for the node itself and so cannot be missing, unlike
    // a component.
    return &object;
}

struct PendingItem {
    std::string itemName;
    std::string path;
    std::string kind;
    std::string pointer;
};

} // namespace

void PanelContainer::PackDic()
{
    // Clearing first lets the method run again after configArr changes without reporting its own
    // earlier entries as repeats.
    objDic.clear();
    for (const ContainerConfig& config : configArr) {
        if (objDic.contains(config.itemName)) {
            engine::Log::Error("the itemName is already Exist->" + config.itemName);
            continue;
        }
        objDic.emplace(config.itemName, config.itemObj);
    }
}

engine::Tracked* PanelContainer::Find(const std::string& str) const
{
    auto entry = objDic.find(str);
    // The handle gives null once its object is gone, so a listed but destroyed object is reported
    // just like an unknown name.
    engine::Tracked* found = entry == objDic.end() ? nullptr : entry->second.Get();
    if (!found)
        engine::Log::Error("the obj is not in dic ->" + str);
    return found;
}

void PanelContainer::LogWrongType(const std::string& str, const std::type_info& type)
{
    engine::Log::Error("the objName :" + str + " is not the type-> :" + ShortTypeName(type));
}

bool PanelContainer::MakeFromTemplate(engine::SceneObject& object, const Json& data, const std::string& pointer,
                                      engine::BuildContext& context)
{
    auto* container = object.AddComponent<PanelContainer>();
    auto list = data.find("configArr");
    if (list == data.end())
        return true;
    if (!list->is_array()) {
        context.Fail(pointer + "/configArr", "a list was expected");
        return false;
    }
    std::vector<PendingItem> items;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Says where in the template a problem lies: the third entry's position ends in
        // "/configArr/2". It is kept with the item for errors found after the build.
        std::string at = pointer + "/configArr/" + std::to_string(i);
        if (!entry.is_object()) {
            context.Fail(at, "an object with \"itemName\", \"path\" and \"kind\" was expected");
            continue;
        }
        auto itemName = engine::TemplateFields::String(entry, "itemName", at, context);
        auto path = engine::TemplateFields::String(entry, "path", at, context);
        auto kind = engine::TemplateFields::Choice(entry, "kind", Kinds(), at, context);
        if (!itemName || !path || !kind) {
            // A bad entry is reported and skipped, and the loop goes on so that the remaining
            // entries are checked too.
            context.Fail(at, "\"itemName\", \"path\" and \"kind\" are all needed");
            continue;
        }
        items.push_back({*itemName, *path, Kinds()[*kind], at});
    }
    // The children exist only once the whole tree is built.
    engine::Handle<PanelContainer> handle(container);
    engine::Handle<engine::SceneObject> owner(&object);
    // The items are copied into the callback because the local list is gone by the time it runs.
    // The context is held by reference, so it must still exist then. The handles detect a
    // container or owner destroyed in the meantime.
    context.AfterBuild([handle, owner, items, &context] {
        if (!handle || !owner)
            return false;
        bool ok = true;
        for (const PendingItem& item : items) {
            // An empty path means the object that carries the container.
            engine::SceneObject* target = item.path.empty() ? owner.Get() : owner->Find(item.path);
            if (!target) {
                context.Fail(item.pointer, "no object at \"" + item.path + "\"");
                // One unresolved item makes the callback answer false, yet the others are still
                // resolved and reported.
                ok = false;
                continue;
            }
            engine::Tracked* itemObj = ObjectOfKind(*target, item.kind);
            if (!itemObj) {
                context.Fail(item.pointer, "\"" + item.path + "\" has no " + item.kind);
                ok = false;
                continue;
            }
            handle->configArr.push_back({item.itemName, engine::Handle<engine::Tracked>(itemObj)});
        }
        return ok;
    });
    return true;
}
