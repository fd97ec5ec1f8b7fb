#pragma once
// Turns a template (JSON) into live scene objects. A node reads:
//   { "name": "TipMask", "active": true, "layer": 5,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//               "anchoredPosition": [0,0], "sizeDelta": [0,0] },
//     "position": [x,y,z], "rotation": z or [x,y,z], "scale": [x,y,z],
//     "components": [ { "type": "Image", ... } ],
//     "children": [ ... ] }
// Every problem is reported with the file and the JSON pointer of the entry.
#include "engine/resources/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Image;
class SceneObject;

class TemplateBuilder {
public:
    // Parses a template file; on failure returns false and says where in `error`
    // ("file:line:column: what").
    static bool ParseFile(const std::string& file, nlohmann::ordered_json& out, std::string& error);
    // Builds the tree as a root (parent nullptr) or the last child of `parent`.
    // Components are awoken together once the whole tree exists. On failure nothing
    // is left in the scene and `error` lists the problems.
    static SceneObject* Build(const nlohmann::ordered_json& root, const std::string& source,
                              SceneObject* parent, std::string& error);
};

// The engine's own component types; called once before the first build.
void RegisterEngineComponents();
// The fields of an "Image" entry read into an image, for an image of a kind of
// its own (one that builds its own mesh) registered by the app.
bool ReadImageFields(Image& image, const nlohmann::ordered_json& data, const std::string& pointer,
                     BuildContext& context);

} // namespace engine
