#pragma once
#include <string>

namespace engine {
class Reflector;
}

// A scene named in scene data: {"_path": "Menu"}. The name is what the engine's scene loading
// accepts, the file content/scenes/<name>.json.
struct ScenePath {
  std::string _path;

  static void Reflect(engine::Reflector& r);
};
