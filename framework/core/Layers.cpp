#include "framework/core/Layers.h"

#include <array>
#include <string>

#include "engine/physics/LayerMask.h"
#include "framework/core/HDebug.h"

namespace Tolvan {

namespace {
struct NamedLayer {
  int layer;
  std::string_view name;
};
constexpr std::array<NamedLayer, 11> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Blorin"},
    {9, "BlorinArms"},
    {10, "CharacterGhost"},
    {11, "Virus"},
    {12, "VirusGhost"},
    {13, "Overall3D"},
}};
}  // namespace

int Layers::NameToLayer(std::string_view layerName) {
  for (const auto& entry : kLayers)
    if (entry.name == layerName) return entry.layer;
  HDebug::LogError("Layer '" + std::string(layerName) +
                   "' does not exist. Plase check for layer inconsistencies between projects.");
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  for (const auto& entry : kLayers)
    if (entry.layer == layer) return entry.name;
  return {};
}

void Layers::RegisterPhysicsLayers() {
  // The built-in layers carry their names already.
  for (const auto& entry : kLayers)
    if (engine::LayerMask::LayerToName(entry.layer) != entry.name)
      engine::LayerMask::SetLayerName(entry.layer, std::string(entry.name));
}

}  // namespace Tolvan
