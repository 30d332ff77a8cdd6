#include "framework/core/Layers.h"

#include <array>
#include <span>
#include <string>

#include "engine/physics/LayerMask.h"
#include "framework/core/HDebug.h"

namespace Tolvan {

namespace {
// The game's own layers, beside the engine's built-in ones.
constexpr std::array<engine::NamedLayer, 6> kGameLayers{{
    {8, "Blorin"},
    {9, "BlorinArms"},
    {10, "CharacterGhost"},
    {11, "Virus"},
    {12, "VirusGhost"},
    {13, "Overall3D"},
}};

template <class Pred>
const engine::NamedLayer* Find(Pred pred) {
  using Table = std::span<const engine::NamedLayer>;
  for (Table table : {Table(engine::kBuiltInLayers), Table(kGameLayers)})
    for (const engine::NamedLayer& layer : table)
      if (pred(layer)) return &layer;
  return nullptr;
}
}  // namespace

int Layers::NameToLayer(std::string_view layerName) {
  if (const engine::NamedLayer* entry = Find([&](const engine::NamedLayer& l) { return l.name == layerName; }))
    return entry->layer;
  HDebug::LogError("Layer '" + std::string(layerName) +
                   "' does not exist. Plase check for layer inconsistencies between projects.");
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  const engine::NamedLayer* entry = Find([&](const engine::NamedLayer& l) { return l.layer == layer; });
  return entry ? entry->name : std::string_view();
}

void Layers::RegisterPhysicsLayers() {
  // The built-in layers carry their names already.
  for (const auto& entry : kGameLayers)
    if (engine::LayerMask::LayerToName(entry.layer) != entry.name)
      engine::LayerMask::SetLayerName(entry.layer, std::string(entry.name));
}

}  // namespace Tolvan
