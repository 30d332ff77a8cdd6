#include "framework/core/LayerDebugger.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"

namespace Tolvan {

namespace {
void EraseUsedLayers(const engine::SceneObject& object, std::vector<int>& layers) {
  if (!object.activeInHierarchy()) return;
  std::erase(layers, object.layer());
  const engine::Transform* transform = object.transform();
  for (int i = 0; i < transform->childCount(); ++i) EraseUsedLayers(*transform->GetChild(i)->sceneObject(), layers);
}

void EraseUsedLayers(const engine::Scene* scene, std::vector<int>& layers) {
  if (scene == nullptr) return;
  // A template store lists no roots.
  for (int i = 0; i < scene->rootCount(); ++i) EraseUsedLayers(*scene->roots()[static_cast<std::size_t>(i)], layers);
}
}  // namespace

void LayerDebugger::Reflect(engine::Reflector& r) {
  r.Field("path", &LayerDebugger::path);
  r.Field("writeEvery", &LayerDebugger::writeEvery);
}

std::string LayerDebugger::FilePath() const {
  const std::filesystem::path file(path);
  if (file.is_absolute()) return file.string();
  return (std::filesystem::path(engine::Application::persistentDataPath()) / file).string();
}

void LayerDebugger::Awake() {
  engine::Behaviour::Awake();
  ReadLayers();
  last = static_cast<float>(engine::Time::time());
}

void LayerDebugger::ReadLayers() {
  std::string text = kAllUserLayers;
  const std::string file = FilePath();
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      if (nlohmann::json::parse(content).is_array()) text = std::move(content);
    } catch (const nlohmann::json::exception& e) {
      engine::Debug::LogWarning(std::string("[LayerDebugger] The layer report could not be read: ") + e.what());
    }
  }
  layers.clear();
  for (const auto& element : nlohmann::json::parse(text))
    if (element.is_number_integer()) layers.push_back(element.get<int>());
}

void LayerDebugger::Update() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) EraseUsedLayers(engine::SceneManager::GetSceneAt(i), layers);
  EraseUsedLayers(engine::SceneManager::dontDestroyOnLoadScene(), layers);

  const float now = static_cast<float>(engine::Time::time());
  if (now - last >= writeEvery) {
    last = now;
    WriteLayers();
  }
  if (engine::Input::GetKeyDown('z')) LogLayers();
}

void LayerDebugger::WriteLayers() const {
  const std::string file = FilePath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << nlohmann::json(layers).dump() << '\n';
  out.flush();
  // The report is only an aid: a failed write is told, with the system's reason, and play goes on.
  if (!out) {
    const std::string reason = errno != 0 ? std::generic_category().message(errno) : "the stream failed";
    engine::Debug::LogWarning("[LayerDebugger] Could not write the layer report " + file + ": " + reason);
  }
}

void LayerDebugger::LogLayers() const {
  const std::string dashes(66, '-');
  engine::Debug::Log(dashes);
  for (int layer : layers)
    engine::Debug::Log(engine::LayerMask::LayerToName(layer) + " :::::::::::::::::::::::::::::::::::::::::::::::::");
  engine::Debug::Log(dashes);
}

ENGINE_REGISTER(LayerDebugger)

}  // namespace Tolvan
