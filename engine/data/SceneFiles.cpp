/*
 * Connects scene names, JSON files and live scenes. Loading runs from a name to its path, then to
 * parsed JSON, then through a SceneReader that builds, reads fields and finally commits; writing
 * hands root objects to a SceneWriter. A failed load returns false with a located message in
 * `error`.
 */
#include "engine/data/SceneFiles.h"

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneReader.h"
#include "engine/data/SceneWriter.h"

namespace engine {

std::string SceneFilePath(const std::string& sceneName) {
  return AssetDatabase::contentRoot() + "/scenes/" + sceneName + ".json";
}

namespace {
void UnloadWhatTheSceneUsed(Scene*) { AssetDatabase::Get().UnloadUnusedAssets(); }
}  // namespace

void InstallSceneFiles() {
  // Once per engine, however often it is installed.
  SceneManager::sceneUnloaded().Remove(&UnloadWhatTheSceneUsed);
  SceneManager::sceneUnloaded().Add(&UnloadWhatTheSceneUsed);
  SceneManager::SetSceneLoader(
      [](const std::string& name, Scene& scene, std::string& error) {
        return LoadSceneFile(SceneFilePath(name), scene, error);
      },
      [](const std::string& name) {
        // The error_code overload reports a file system failure as false, so asking about a scene
        // does not throw.
        std::error_code ec;
        return std::filesystem::is_regular_file(SceneFilePath(name), ec);
      });
}

bool ReadScene(const nlohmann::json& data, Scene& scene, std::string& error, const std::string& fileLabel) {
  SceneReader reader(fileLabel);
  try {
    if (reader.CheckHeader(data, {"objects"})) {
      auto objects = data.find("objects");
      if (objects != data.end() && !objects->is_array()) {
        error = fileLabel + ", field 'objects': expected an array of objects";
        return false;
      }
      // A file without "objects" is valid and gives an empty scene.
      if (objects != data.end())
        for (auto& o : *objects)
          if (!reader.Build(o)) break;
      if (!reader.failed()) reader.ReadFields();
    }
  } catch (const std::exception& e) {
    error = fileLabel + ": " + e.what();
    return false;
  }
  if (reader.failed()) {
    error = reader.error();
    return false;
  }
  // The target scene is first touched here, so each earlier return leaves it as it was.
  reader.Commit(scene);
  return true;
}

bool LoadSceneFile(const std::string& file, Scene& scene, std::string& error) {
  std::string label = file;
  const std::string& root = AssetDatabase::contentRoot();
  // With root "content", "content/scenes/a.json" is labelled "scenes/a.json", while
  // "content2/a.json" keeps its full path because the character after the root is not '/'.
  if (label.size() > root.size() + 1 && label.compare(0, root.size(), root) == 0 && label[root.size()] == '/')
    label = label.substr(root.size() + 1);
  nlohmann::json data;
  std::string reason;
  if (!ReadJsonFile(file, data, reason)) {
    error = label + ": " + reason;
    return false;
  }
  return ReadScene(data, scene, error, label);
}

nlohmann::json WriteScene(const Scene& scene) {
  std::vector<SceneObject*> roots;
  for (auto& r : scene.roots()) roots.push_back(r.get());
  return {{"version", kSceneFileVersion}, {"objects", SceneWriter(std::move(roots)).Write()}};
}

nlohmann::json WriteObject(SceneObject* object) {
  if (!object) return nullptr;
  // One root goes in, so the array's first entry is that object.
  return SceneWriter({object}).Write().front();
}

}  // namespace engine
