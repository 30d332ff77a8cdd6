#pragma once
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The first T of the active scene, inactive objects included; null without a scene or a T.
template <class T>
T* FindInActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  auto found = scene->FindComponents<T>(true);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
