#pragma once
// The named-child lookup of a panel template. The template lists its children
// once (configArr, resolved when the template is built); views find them by
// name through Get<T> in OnAwaken. There is no search of the scene tree: only
// listed names can be found, so a renamed node breaks loudly, not silently.
//
// Template entry (paths are relative to the object carrying the container,
// kinds are Text, Image, RawImage, Button, UIRect or GameObject):
//   { "type": "PanelContainer",
//     "configArr": [ { "itemName": "Tip", "path": "TipMask/Tip", "kind": "Text" } ] }
#include "app/ui/ContainerConfig.h"
#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class PanelContainer : public engine::Component {
public:
    std::vector<ContainerConfig> configArr;

    // Rebuilds the lookup from configArr; a repeated name is reported and the first kept.
    void PackDic();

    // The object listed under `str` as a T; nullptr with a logged error when the
    // name is unknown, its object is gone, or it is no T.
    template <class T>
    T* Get(const std::string& str) const
    {
        engine::Tracked* found = Find(str);
        if (!found)
            return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (!typed)
            LogWrongType(str, typeid(T));
        return typed;
    }

    // Template factory of the "PanelContainer" component type.
    static bool MakeFromTemplate(engine::SceneObject& object, const nlohmann::ordered_json& data,
                                 const std::string& pointer, engine::BuildContext& context);

private:
    engine::Tracked* Find(const std::string& str) const;
    static void LogWrongType(const std::string& str, const std::type_info& type);

    std::unordered_map<std::string, engine::Handle<engine::Tracked>> objDic;
};
