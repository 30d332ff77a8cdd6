#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// Scene files, content/scenes/NAME.json:
//   {"version": 1, "objects": [object, ...]}
// An object:
//   {"id": "door", "name": "Door", "active": true, "tag": "Untagged", "layer": 0, "static": false,
//    "position": [x, y, z], "rotation": [x, y, z, w] or "euler": [x, y, z] (degrees, z then x then y),
//    "scale": [x, y, z],
//    "components": [{"id": "mover", "type": "Mover", "enabled": true, "fields": {"speed": 2}}],
//    "children": [object, ...]}
// Every key but those of a component's "type" is optional. An instance of a template:
//   {"template": "asset:templates/x.json", ...}
// takes the template's copy and then applies the entry's own keys: its settings override the
// copy's root, the n-th component entry of a type overrides the fields of the n-th component of
// that type on the root (further entries add components), and children are added.
// References in fields: "@id" names an object or component of the same file, "asset:path" an
// asset (for a template, its root object; "asset:path@id" one of its parts); "#Type" after either
// names that component of the object, as in "@door#Transform".
inline constexpr int kSceneFileVersion = 1;

// Scene NAME's file: <content root>/scenes/NAME.json.
std::string SceneFilePath(const std::string& sceneName);

// Makes SceneManager load scenes from their files (a scene exists when its file does). A scene
// that goes lets go of the assets nothing else uses, as the engine the game was made for does
// after a load that replaces the scenes.
void InstallSceneFiles();

// Builds a scene from JSON in two passes: every object and component first (none awake), then
// every field, once everything that references may name exists. On a fault nothing is kept and
// `error` names the file (`fileLabel`), the object, the component and the field. The objects go
// into `scene` at the end; they wake only if it is live (SceneManager makes it live afterwards).
bool ReadScene(const nlohmann::json& data, Scene& scene, std::string& error, const std::string& fileLabel);
// The same from a file; the label is its path under the content root when it lies there.
bool LoadSceneFile(const std::string& file, Scene& scene, std::string& error);

// The scene-file form of a scene or of one object's hierarchy. Ids are made for the objects and
// components that references name; a reference to an asset is written as its path, one to
// anything else outside what is written as null.
nlohmann::json WriteScene(const Scene& scene);
nlohmann::json WriteObject(SceneObject* object);

}  // namespace engine
