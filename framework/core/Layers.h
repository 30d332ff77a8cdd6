#pragma once
#include <string_view>

namespace Tolvan {

// Layer numbers by name. The names are the framework's own table of the game's layers until the
// physics layer owns them.
class Layers {
 public:
  // The layer's number; for an unknown name an error line and a negative number.
  static int NameToLayer(std::string_view layerName);
  // The name of a layer number, "" when it has none.
  static std::string_view LayerToName(int layer);
  // Gives the physics layers the game's names, as the project settings of every build do.
  static void RegisterPhysicsLayers();
};

}  // namespace Tolvan
