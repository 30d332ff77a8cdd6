#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Reports the object layers that no active object has used since it started: a JSON array of
// layer numbers, rewritten every few seconds to `path` (relative paths lie in the data folder).
class LayerDebugger : public engine::Behaviour {
  ENGINE_TYPE(LayerDebugger, engine::Behaviour)

  static void Reflect(engine::Reflector& r);
  static constexpr const char* kAllUserLayers =
      "[8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31]";

  std::string path = "layers.txt";
  std::vector<int> layers;
  float last = 0.0f;
  float writeEvery = 3.0f;

  // `path` as a file: relative to the data folder.
  std::string FilePath() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ReadLayers();
  void WriteLayers() const;
  void LogLayers() const;
};

}  // namespace Tolvan
